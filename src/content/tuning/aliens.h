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
// A queen makes for the base and notices only who comes near it, so that late in the campaign it is the defences
// that she tears down. Her bite is as hard on a marine who does come near.
inline constexpr AlienKind QUEEN{
    .size = 3, .speed = 10, .biteDamage = 7, .secondsBetweenBites = 0.6f, .sightRange = 30};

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
