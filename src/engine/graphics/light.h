#pragma once

#include "engine/scene/component.h"

namespace lw {

// A light at its object; a sun or a spot shines along the object's forward axis. Lamps are cheap: any number of them
// throw pools on the ground, and each model takes the few that matter most to it.
class Light : public Listed<Light> {
public:
    enum Kind { Sun, Point, Spot };

    explicit Light(Kind kind = Point, Color color = {}, float intensity = 1, float range = 30)
        : kind(kind), color(color), intensity(intensity), range(range) {}

    Kind kind;
    Color color;
    // A sun of 1 is daylight; the brightest sun casts the shadows and further ones, such as lightning, add to the
    // ambient light. For a lamp 2 is a glimmer, 8 matches daylight and 15 is a searchlight.
    float intensity;
    float range;
    // The whole width of a spot's cone.
    float spotAngle = 50;
    // The radius of a glare drawn round the lamp itself.
    float halo = 0;
    // How plainly a spot's cone shows in the air, 0..1.
    float beam = 0;
};

} // namespace lw
