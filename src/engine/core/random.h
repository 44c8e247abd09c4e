#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace lw {

// A small seeded generator (SplitMix64) that gives the same numbers with every compiler and standard library.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed) : state(seed) {}

    // Everything that can change how a game plays out draws from this one.
    static Random& play();
    // Flicker, sparks, sound variations: nothing that the game's logic reads back.
    static Random& decoration();
    static void seedAll(std::uint64_t seed);

    std::uint64_t next();
    // 0..1, both ends included.
    float value();
    // Both ends included.
    float range(float min, float max);
    // From `min` up to, but not including, `end`; `min` when there is nothing between them.
    int rangeInt(int min, int end);
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();

private:
    std::uint64_t state;
};

} // namespace lw
