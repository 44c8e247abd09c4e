#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// The map: an orthographic camera that looks down on the battlefield.
class SchematicCameraScript : public Behaviour {
public:
    static constexpr Vec3 homePosition{487.6f, 250, 829.6f};

    // Set by the template.
    Ref<Camera> camera;
    // The limits of the orthographic size.
    float minCameraHeight = 25;
    float maxCameraHeight = 200;

    // A positive amount shows more of the map.
    void adjustZoom(float zoomAmount);
    void returnToHomePosition();
    // Marines count from 1.
    void flyToMarine(int marineNumber);
};

} // namespace lw
