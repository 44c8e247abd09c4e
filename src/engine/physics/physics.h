#pragma once

#include "engine/physics/collider.h"

#include <limits>

// Questions about the live colliders, triggers included, on the layers of a mask. They see everything where it is at
// this moment. A ray does not hit a collider that it starts inside, and its direction need not be a unit vector.
namespace lw::Physics {

inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

[[nodiscard]] std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask layers);
[[nodiscard]] std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask layers);
// One hit for each collider, nearest first.
[[nodiscard]] std::vector<RayHit> raycastAll(const Ray& ray, float maxDistance, LayerMask layers);

// Everything that a box meets while its centre moves along the ray, nearest first. What it touches from the outset is
// hit at distance 0.
[[nodiscard]] std::vector<RayHit> sweepBox(const Ray& ray, Vec3 halfSize, float maxDistance, LayerMask layers,
                                           Quat rotation = NO_ROTATION);

// For instance overlapping(Shape::sphere(point, 5), mask). In the order in which the colliders went live.
[[nodiscard]] std::vector<Ref<Collider>> overlapping(const Shape& shape, LayerMask layers);
[[nodiscard]] bool isOccupied(const Shape& shape, LayerMask layers);

// The engine calls this in every physics step: all exits, all entries, and then the stays in shuffled order.
void sendTriggerEvents();

} // namespace lw::Physics
