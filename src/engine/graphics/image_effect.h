#pragma once

#include "engine/scene/component.h"

namespace lw {

// Treats the picture of the camera on its object while it is enabled: `object.add<ImageEffect>(ImageEffect::Noise)`.
// A camera may carry one of each kind.
class ImageEffect : public Component {
public:
    enum Kind { Noise, GreenScreen, Fog, Television, Glitch, Vignette, KIND_COUNT };

    explicit ImageEffect(Kind kind, float intensity = 1) : kind(kind), intensity(intensity) {}

    Kind kind;
    // 0..1. Noise at 1 is pure static.
    float intensity;
    // Glitch only: how often the picture jumps vertically, 0..1.
    float flipIntensity = 0;
};

} // namespace lw
