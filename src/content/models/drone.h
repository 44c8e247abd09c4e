#pragma once

#include "engine/graphics/mesh.h"

#include <array>

// The drone: a three-rotor craft whose origin is its lens. Nothing of it but the front of the two main rotors reaches
// into the picture of a camera there.
namespace lw::Models {

// The right-hand rotor's hub; the left one mirrors it.
inline constexpr Vec3 DRONE_ROTOR_HUB{5.1f, 2.35f, 4.3f};
inline constexpr std::array<Vec3, 4> DRONE_MISSILE_RAILS{
    {{-2.1f, 0.75f, -2.9f}, {2.1f, 0.75f, -2.9f}, {-3.2f, 0.75f, -3.1f}, {3.2f, 0.75f, -3.1f}}};

[[nodiscard]] MeshPtr droneBody();
[[nodiscard]] MeshPtr droneArmourMedium();
[[nodiscard]] MeshPtr droneArmourHeavy();
// Both ducts, in place on the body: whole, and as a crash leaves them.
[[nodiscard]] MeshPtr droneDucts();
[[nodiscard]] MeshPtr droneWreckedDucts();
// About a hub: blades at rest, and their blur at speed, which needs a transparent material.
[[nodiscard]] MeshPtr droneBlades();
[[nodiscard]] MeshPtr droneBladeBlur();
// Centred, and about four units long.
[[nodiscard]] MeshPtr droneMissile();

} // namespace lw::Models
