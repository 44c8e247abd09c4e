#pragma once

#include "engine/scene/component.h"

namespace lw {

// The sky, the ambient light and the fog of one time of day. A scene may hold several: the live one counts.
class Atmosphere : public Listed<Atmosphere> {
public:
    enum Preset { Dawn, Day, Dusk, Night, Space };

    // The sky. Far things fade into the horizon's colour.
    Color zenith;
    Color horizon;
    Color cloudColor;
    // 0..1 each.
    float clouds = 0;
    float stars = 0;
    // The radius of the sun or moon, in degrees; it stands where the sun light comes from.
    float discSize = 2;

    // Ambient light on faces that look up and on faces that look down.
    Color skyLight;
    Color groundLight;
    // How much colour things lose under the sky and the sun, 0..1. Lamps bring it back.
    float pallor = 0;

    // Distances from the camera. There is no fog when they are equal.
    float fogStart = 0;
    float fogEnd = 0;

    // Gives the object a ready-made atmosphere, and a child "sun" with the Light that goes with it.
    static Atmosphere& addTo(SceneObject& object, Preset preset);
    // Null when none is live.
    [[nodiscard]] static const Atmosphere* current() { return live().empty() ? nullptr : live().back(); }
};

} // namespace lw
