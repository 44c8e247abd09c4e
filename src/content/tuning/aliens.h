#pragma once

// What the aliens and their nests can do. Distances are in world units and times in seconds.
namespace lw::Tuning {

struct AlienKind {
    // 1 for an ordinary alien, which is 7 units long.
    float size;
    // Units a second.
    float speed;
    int biteDamage;
    float secondsBetweenBites;
    // How far off it notices a marine, a miner or a low drone.
    float sightRange;
};

inline constexpr AlienKind ALIEN{
    .size = 1, .speed = 12, .biteDamage = 1, .secondsBetweenBites = 0.5f, .sightRange = 45};
// A queen's bite is what tears down the defences late in the campaign, and it is as hard on a marine.
inline constexpr AlienKind QUEEN{
    .size = 3, .speed = 10, .biteDamage = 5, .secondsBetweenBites = 0.6f, .sightRange = 60};

inline constexpr int NEST_HEALTH = 1000;
// Until the spawn director takes over, a quarter of a minute into the wave.
inline constexpr float NEST_SPAWN_PERIOD = 2.5f;
// A nest that is being hit sends guards out this often, and has at most this many out or dead.
inline constexpr float NEST_GUARD_PERIOD = 4;
inline constexpr int NEST_GUARDS = 12;
// Marines this near ask to attack it.
inline constexpr float NEST_DETECTION_RANGE = 60;
// Each second, for each marine whose flame has touched it lately.
inline constexpr int NEST_BURN_DAMAGE = 3;

} // namespace lw::Tuning
