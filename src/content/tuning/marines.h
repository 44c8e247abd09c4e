#pragma once

namespace lw::Tuning::Marines {

inline constexpr int MAX_HEALTH = 20;
// Units a second: about a minute to a nest.
inline constexpr float RUN_SPEED = 11.5f;
// World units for each unit of the targeting sphere's radius, which is 20 with the rifle and 25 with the flame thrower.
inline constexpr float SIGHT_SCALE = 3.5f;
inline constexpr float RIFLE_RANGE = 20 * SIGHT_SCALE;
inline constexpr float FLAME_RANGE = 25 * SIGHT_SCALE;
// Units. It outreaches the targeting sphere and a nest's detector, so that nothing is attacked in vain.
inline constexpr float FLAME_LENGTH = 95;
// World units for each unit of a grenade's blast radius, which is 60, 140 or 220.
inline constexpr float BLAST_SCALE = 0.1f;

} // namespace lw::Tuning::Marines
