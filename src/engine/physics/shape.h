#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

#include <optional>

namespace lw {

// Where a ray or a sweep meets a shape.
struct ShapeHit {
    float distance = 0;
    Vec3 normal{};
};

// A solid placed in the world. A capsule is everything within `radius` of a line along its y axis that reaches
// `halfSize.y` both ways. The ground is everything below a terrain's surface.
struct Shape {
    enum class Kind { Sphere, Capsule, Box, Ground };

    Kind kind = Kind::Sphere;
    Vec3 centre{};
    float radius = 0;
    Vec3 halfSize{};
    Quat rotation = NO_ROTATION;
    const Terrain* terrain = nullptr;

    [[nodiscard]] static Shape sphere(Vec3 centre, float radius) { return {Kind::Sphere, centre, radius}; }
    [[nodiscard]] static Shape box(Vec3 centre, Vec3 halfSize, Quat rotation = NO_ROTATION) {
        return {Kind::Box, centre, 0, halfSize, rotation};
    }
    [[nodiscard]] static Shape capsule(Vec3 centre, float radius, float halfLine, Quat rotation = NO_ROTATION) {
        return {Kind::Capsule, centre, radius, {0, halfLine, 0}, rotation};
    }

    [[nodiscard]] Bounds bounds() const;
    // The point itself when it is inside.
    [[nodiscard]] Vec3 closestPoint(Vec3 point) const;
    [[nodiscard]] bool overlaps(const Shape& other) const;
    // Directions are unit vectors. A ray that starts inside misses; a sweep that starts in contact hits at 0.
    [[nodiscard]] std::optional<ShapeHit> castRay(Vec3 origin, Vec3 direction, float maxDistance) const;
    [[nodiscard]] std::optional<ShapeHit> sweepAgainst(const Shape& target, Vec3 direction, float maxDistance) const;
};

} // namespace lw
