#pragma once

#include "engine/graphics/mesh.h"

// A nest is a spire of shell round a glowing heart. Its origin is the tip of its buried root.
namespace lw::Models {

// The lowest ground round any nest lies about this high above the nest's origin.
inline constexpr float NEST_GROUND = 22;
inline constexpr float NEST_HEIGHT = 82;

// What is left when it has been destroyed.
[[nodiscard]] MeshPtr nestStump();
[[nodiscard]] MeshPtr nestHeart();
// The 33 plates are numbered from the top down, and each has a glowing membrane behind it.
[[nodiscard]] MeshPtr nestPlate(int number);
[[nodiscard]] MeshPtr nestMembrane(int number);
// The middle of a plate.
[[nodiscard]] Vec3 nestPlatePosition(int number);

} // namespace lw::Models
