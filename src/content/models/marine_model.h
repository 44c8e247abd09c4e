#pragma once

#include "engine/animation/animation_set.h"
#include "engine/graphics/mesh.h"

namespace lw::Models {

// On the skeleton of human_figure.h.
[[nodiscard]] MeshPtr marine();
[[nodiscard]] AnimationSetPtr marineAnimations();
// A marine takes aim with its chest turned this many degrees to the right of its weapon.
inline constexpr float AIMING_STANCE = 34;

// The vests are written about the waist, and the pads about the shoulder and the hip.
[[nodiscard]] MeshPtr mediumVest();
[[nodiscard]] MeshPtr heavyVest();
[[nodiscard]] MeshPtr armPad();
[[nodiscard]] MeshPtr thighPad();

// The right hand holds a weapon at its origin, and the left at the foregrip.
[[nodiscard]] MeshPtr pulseRifle();
[[nodiscard]] MeshPtr flameThrower();
inline constexpr Vec3 FOREGRIP{0, 0.05f, 0.8f};
inline constexpr Vec3 MUZZLE{0, 0.4f, 2.5f};

// Held at its origin. Its screen looks back along z.
[[nodiscard]] MeshPtr handHeldScanner();
inline constexpr Vec3 SCANNER_SCREEN{0, 0.62f, -0.13f};
inline constexpr Vec2 SCANNER_SCREEN_SIZE{0.62f, 0.52f};

// On the left shoulder of a marine at rest.
inline constexpr Vec3 SHOULDER_LAMP{-0.72f, 5.42f, 0.12f};

} // namespace lw::Models
