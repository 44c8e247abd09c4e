#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The balance of everything that can be placed. For scale: an alien has 30 health and bites for 1 every half second.
namespace lw::Tuning {

struct Structure {
    // The template's name, and the player's.
    std::string_view kind;
    std::string_view name;
    // Multiples of 4, so that every repair level is a whole number. A mine has none.
    int health;
    // Credits: for a hundredth of its health, for a hundredth of its ammunition, and for selling it undamaged. A
    // repair costs more than it adds to the resale value.
    float repairCost;
    float reloadCost;
    int resaleValue;
    // How much it deters the aliens from its side of the base. A marine counts for 15.
    int defensiveScore;
    // Seconds that building takes during a wave.
    float buildSeconds;
    bool needsPower;
};

// clang-format off
// The dumpster, which no shop sells, is as strong and as dear as the blue container, the steel barrier nearest to it.
inline constexpr std::array<Structure, 23> STRUCTURES{{
    {"palletBarrierL1",       "Pallet wall",       120, 1,    0,  60,  2, 10, false},
    {"containerBarrierBlue",  "Blue container",    200, 1.5f, 0,  80,  3, 15, false},
    {"containerBarrierRed",   "Red container",     280, 2,    0, 100,  4, 15, false},
    {"containerBarrierWhite", "White container",   360, 2.5f, 0, 120,  5, 15, false},
    {"pipeBarrierL1",         "Short pipe wall",   480, 3,    0, 200,  6, 20, false},
    {"pipeBarrierL2",         "Medium pipe wall",  560, 3.5f, 0, 240,  7, 20, false},
    {"pipeBarrierL3",         "Long pipe wall",    640, 4,    0, 280,  8, 20, false},
    {"wall1",                 "Small wall",        880, 5,    0, 400, 10, 30, false},
    {"wall2",                 "Medium wall",      1120, 6,    0, 480, 12, 30, false},
    {"wall3",                 "Large wall",       1400, 7,    0, 560, 14, 30, false},
    {"landmine1",             "Light mine",          0, 0,    0,   0,  0,  0, false},
    {"landmine2",             "Medium mine",         0, 0,    0,   0,  0,  0, false},
    {"landmine3",             "Heavy mine",          0, 0,    0,   0,  0,  0, false},
    {"firewall1",             "Long fire wall",    360, 2,    0, 100,  8, 10, false},
    {"firewall2",             "Jet fire wall",     360, 3,    0, 160, 14, 10, false},
    {"sentryGun1",            "Light sentry gun",  160, 8,    2, 700, 30, 30, true},
    {"sentryGun2",            "Heavy sentry gun",  260, 11,   3, 950, 50, 30, true},
    {"BogTrap",               "Bog trap",          360, 1.5f, 0, 100,  5, 10, false},
    {"mortarGun",             "Mortar",            200, 8,    8, 700, 25, 30, false},
    {"LightingModule1",       "Floodlight",         80, 1.5f, 0, 120,  0, 15, true},
    {"PowerSubstation",       "Power substation",  160, 2.5f, 0, 180,  0, 20, true},
    {"FixedScanner",          "Fixed scanner",      80, 2.5f, 0, 180,  0, 15, true},
    {"dumpsterBarrier",       "Dumpster",          200, 1.5f, 0,  80,  3, 15, false},
}};
// clang-format on

// The kind must be one of the table's.
[[nodiscard]] constexpr const Structure& structure(std::string_view kind) {
    return *std::ranges::find(STRUCTURES, kind, &Structure::kind);
}

// The tables below go by grade, the cheapest first. Ranges and radii are in world units.
// The guns reach little beyond a ring round the bunker, so that a late wave's crowd comes close enough to bite them:
// a heavy gun kills an ordinary alien with each shot, but needs seven for a queen, who crosses its reach in 4 s.
struct SentryGun {
    int damage;
    float secondsBetweenShots;
    float range;
};
inline constexpr std::array<SentryGun, 2> SENTRY_GUNS{{{30, 1, 35}, {45, 1, 40}}};
inline constexpr int SENTRY_GUN_SHOTS = 100;

struct Blast {
    int damage;
    float radius;
};
inline constexpr std::array<Blast, 3> LANDMINES{{{30, 3}, {120, 5}, {500, 7}}};
inline constexpr std::array<Blast, 3> BOMBLETS{{{30, 9}, {48, 12}, {72, 15}}};
inline constexpr int BOMBLETS_PER_SHELL = 8;
inline constexpr float MORTAR_SCANNER_RADIUS = 28;

// The fuel lasts for that many seconds of combat. Both burn alike (FireDamageScript::BURN_DAMAGE).
struct FireWall {
    int fuelSeconds;
};
inline constexpr std::array<FireWall, 2> FIRE_WALLS{{{360}, {540}}};

inline constexpr float BOG_RADIUS = 16;
inline constexpr int BOG_SECONDS = 180;

inline constexpr float POWER_RANGE = 120;
inline constexpr float FLOODLIGHT_RANGE = 80;

inline constexpr int BLAST_DOOR_HEALTH = 3000;
// Credits for a hundredth of its health.
inline constexpr float BLAST_DOOR_REPAIR_COST = 12;

} // namespace lw::Tuning
