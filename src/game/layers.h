#pragma once

#include "engine/core/math.h"

// Every object is on one layer. Cameras draw, triggers sense and rays hit the layers in their masks.
namespace lw::Layer {

// Drawn by every camera that looks at the battlefield. Those named after a kind of thing also hold its solid
// colliders, the ones that carry its tag.
inline constexpr int SCENERY = 0;
inline constexpr int EFFECTS = 2;
inline constexpr int TERRAIN = 4;
inline constexpr int INTERFACE = 5;
inline constexpr int MARINE = 10;
inline constexpr int ALIEN = 12;
inline constexpr int STRUCTURE = 14;
inline constexpr int VEHICLE = 21;
inline constexpr int MINER = 22;
inline constexpr int NEST = 24;
inline constexpr int BASE = 29;
inline constexpr int DRONE = 31;

// Drawn by some cameras only.
inline constexpr int MAP_ONLY = 8;
inline constexpr int SHOWROOM = 9;
inline constexpr int SCANNER = 15;
inline constexpr int SCANNER_SHOWN = 20;
inline constexpr int WORLD_LABEL = 26;
inline constexpr int HELMET_ONLY = 28;

// Colliders alone. Nothing senses a SENSOR: it is where the triggers themselves live.
inline constexpr int SENSOR = 1;
inline constexpr int ALIEN_SIGHT_PROBE = 3;
inline constexpr int VICTIM_SIGHT_PROBE = 6;
inline constexpr int SELECTABLE = 7;
inline constexpr int FIXED_OBSTACLE = 11;
inline constexpr int BASE_ENTRANCE = 16;
inline constexpr int MINE_ENTRANCE = 17;
inline constexpr int LANDMINE = 18;
inline constexpr int SUPPLY_POD = 19;
inline constexpr int PLACEMENT = 23;
inline constexpr int AVOIDANCE_BOUNDS = 25;
inline constexpr int SALVAGE = 27;
inline constexpr int NEST_SIGHT_PROBE = 30;

inline constexpr LayerMask DRONE_CAMERA_MASK = maskOf(SCENERY, EFFECTS, TERRAIN, INTERFACE, MARINE, ALIEN, STRUCTURE,
                                                      VEHICLE, MINER, NEST, WORLD_LABEL, BASE, DRONE);
static_assert(DRONE_CAMERA_MASK == 0xa5605435);

} // namespace lw::Layer
