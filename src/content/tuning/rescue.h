#pragma once

#include "content/tuning/marines.h"

// The truck, the miners and the scanners.
namespace lw::Tuning {

// Units a second. The furthest mine is under half a minute away, and a charge lasts 250 s with a gun fitted.
inline constexpr float TRUCK_SPEED = 22;
// Radians a second.
inline constexpr float TRUCK_TURNING_SPEED = 3;

// Units a second: a little more than a marine's, so that a miner who was held up can catch his escort.
inline constexpr float MINER_SPEED = Marines::RUN_SPEED + 0.5f;
// Units. A miner sees a marine from this far, and loses him beyond it.
inline constexpr float MINER_SIGHT = 55;
// Units. He hears the truck before he sees who rides on it.
inline constexpr float MINER_HEARING = 65;
// Units.
inline constexpr float MINER_SIGHT_OF_BASE = 80;
inline constexpr float SECONDS_BETWEEN_MINERS = 1;

// Units.
inline constexpr float SCANNER_RANGE = 70;
// Degrees a second. A hand-held scanner sweeps at 0.4 of its figure.
inline constexpr float HAND_HELD_SWEEP_SPEED = 160;
inline constexpr float FIXED_SWEEP_SPEED = 90;

} // namespace lw::Tuning
