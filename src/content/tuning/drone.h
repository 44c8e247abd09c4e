#pragma once

// The drone's numbers that are a matter of balance.
namespace lw::Tuning {

// In world units. Everything within it takes the missile's damage, friend or foe.
inline constexpr float MISSILE_BLAST_RADIUS = 24;

} // namespace lw::Tuning
