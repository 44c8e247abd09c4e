#pragma once

#include "engine/core/math.h"

// The few colours that everything in the world is painted with.
namespace lw::Paint {

// The colony's buildings and machines.
inline constexpr Color CONCRETE = Color::hex(0x9b968c);
inline constexpr Color HULL = Color::hex(0xcfcbbd);
inline constexpr Color STEEL = Color::hex(0x6c757c);
inline constexpr Color GUNMETAL = Color::hex(0x3a4148);
inline constexpr Color SOOT = Color::hex(0x1f2226);
inline constexpr Color RUST = Color::hex(0x8a4a2e);
inline constexpr Color TEAL = Color::hex(0x2f6f73);
inline constexpr Color HAZARD = Color::hex(0xe0a62e);
inline constexpr Color ROCK = Color::hex(0x4f4a4d);

// Those who live there, and what comes for them.
inline constexpr Color OLIVE = Color::hex(0x66733f);
inline constexpr Color BONE = Color::hex(0xd9d2b6);
inline constexpr Color SAFETY_ORANGE = Color::hex(0xf2711c);
inline constexpr Color CHITIN = Color::hex(0x434860);
inline constexpr Color PLATING = Color::hex(0xc9c4cf);

// Things that glow.
inline constexpr Color LAMP = Color::hex(0xffe2ae);
inline constexpr Color COLD_LAMP = Color::hex(0xcfe6ff);
inline constexpr Color SCREEN = Color::hex(0x4fd6c8);
inline constexpr Color AMBER = Color::hex(0xffb547);
inline constexpr Color WARNING = Color::hex(0xff5c57);
inline constexpr Color FLAME = Color::hex(0xff8a2b);
inline constexpr Color VIOLET = Color::hex(0xb45cff);
inline constexpr Color ACID = Color::hex(0xb6f23c);

} // namespace lw::Paint
