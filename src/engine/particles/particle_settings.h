#pragma once

#include "engine/core/math.h"

#include <vector>

namespace lw {

// A value drawn for each particle: `2` or `{1, 3}`.
struct Spread {
    float min = 0;
    float max = 0;

    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}
};

// Round is a soft disc; a Streak is drawn out along its velocity; a Flake is a hard, tumbling chip; a Ring lies flat.
enum class ParticleLook { Round, Streak, Flake, Ring };

// Where particles are born and which way they fly, in the emitter's space.
struct EmitterShape {
    enum class Kind { Cone, Sphere, Box };

    Kind kind = Kind::Cone;
    float angle = 0;
    float radius = 0;
    Vec3 size{};
    Vec3 direction = WORLD_FORWARD;

    // From a disc, up to `angle` degrees off `direction`. 90 makes a hemisphere.
    [[nodiscard]] static constexpr EmitterShape cone(float angle, float radius = 0, Vec3 direction = WORLD_FORWARD) {
        return {Kind::Cone, angle, radius, {}, direction};
    }
    // From within a ball, outwards.
    [[nodiscard]] static constexpr EmitterShape sphere(float radius = 0) { return {Kind::Sphere, 0, radius}; }
    // From within a box, all along `direction`.
    [[nodiscard]] static constexpr EmitterShape box(Vec3 size, Vec3 direction = WORLD_FORWARD) {
        return {Kind::Box, 0, 0, size, direction};
    }
};

struct Burst {
    // Seconds into each run of `duration`.
    float time = 0;
    int count = 0;
};

// What a particle system emits, written with designated initialisers. Times are in seconds and lengths in world
// units, multiplied by the emitter's scale.
struct ParticleSettings {
    // Emission. `rate` is particles a second.
    float duration = 1;
    bool looping = false;
    bool playOnEnable = true;
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 500;
    EmitterShape shape;

    // Motion. `gravity` is units a second squared, downwards; `drag` is the rate, per second, at which speed decays.
    Spread lifetime = 1;
    Spread speed = 0;
    float gravity = 0;
    float drag = 0;
    // Particles move with the emitter instead of staying where they were born.
    bool localSpace = false;

    // Look. `size` is the width at birth, and `growth` what it has been multiplied by at death. The colours are spread
    // evenly over a particle's life. `spin` is degrees a second; a streak is `streakSeconds` of its travel long.
    Spread size = 1;
    float growth = 1;
    std::vector<Color> colors{Color{}};
    Spread spin = 0;
    ParticleLook look = ParticleLook::Round;
    float streakSeconds = 0.05f;
    bool additive = false;

    // Colliders of these layers that particles pass through get onParticleHit, at most once a physics step for each
    // system. Such a system is part of play and always simulated; any other costs nothing until it is drawn.
    LayerMask hitLayers = 0;
    bool dieOnHit = false;
};

} // namespace lw
