#pragma once

#include "engine/graphics/mesh.h"

// What the intro shows from orbit.
namespace lw::Models {

// One unit in radius. The storms wrap the planet, and are drawn transparent.
[[nodiscard]] MeshPtr planet();
[[nodiscard]] MeshPtr planetStorms();
[[nodiscard]] MeshPtr moon();
// The glow of air round a disc of radius 1 in x and y, seen along +z and brightest towards +y. It is drawn additive.
[[nodiscard]] MeshPtr airglow();

// The Meridian, 150 units long, with its nozzles at BASE_SHIP_STERN. Its joint "wheel" turns about z.
inline constexpr float BASE_SHIP_STERN = -76;
[[nodiscard]] MeshPtr baseShip();

} // namespace lw::Models
