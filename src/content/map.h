#pragma once

#include "engine/core/math.h"

#include <array>

// Where things stand on the battlefield. Heights are left at 0: everything is put on the ground.
namespace lw::Map {

struct Site {
    Vec3 position;
    float yaw = 0;
};

// The terrain's first sample, and its extent. The size's y is the greatest height that it can hold.
inline constexpr Vec3 TERRAIN_CORNER{-500, 0, -220};
inline constexpr Vec3 TERRAIN_SIZE{2048, 256, 2048};

// The middle of the ring of barriers, and of the bunker inside it.
inline constexpr Vec3 COMPOUND{486, 0, 831};
inline constexpr Vec3 BUNKER{486, 0, 808};
inline constexpr float BUNKER_RADIUS = 11;
inline constexpr Vec3 HELIPAD{563.06f, 0, 849.09f};

// These lie between the straight lines that the aliens run along from their nests. The mines face the base.
inline constexpr Site CRASHED_DROP_SHIP{{598, 0, 700}, 62};
inline constexpr std::array<Site, 2> CRASHED_TRUCKS{{{{478, 0, 560}, 115}, {{290, 0, 985}, 20}}};
inline constexpr std::array<Site, 6> MINE_ENTRANCES{{{{790, 0, 1100}, 226},
                                                     {{770, 0, 535}, 314},
                                                     {{490, 0, 420}, 359},
                                                     {{200, 0, 550}, 48},
                                                     {{105, 0, 790}, 87},
                                                     {{480, 0, 1195}, 179}}};

// The game fixes these; the ground is shaped around them.
inline constexpr std::array<Vec3, 8> NESTS{{{757, 0, 1540},
                                            {1174, 0, 1053},
                                            {1084, 0, 579},
                                            {772, 0, 171},
                                            {230, 0, 232},
                                            {-50, 0, 633},
                                            {-85, 0, 963},
                                            {251, 0, 1411}}};

// How far the origin of a start barrier lies above the ground that it was placed on.
inline constexpr float CONTAINER_ORIGIN_HEIGHT = 3.3f;
inline constexpr float PALLET_ORIGIN_HEIGHT = 0.4f;

} // namespace lw::Map
