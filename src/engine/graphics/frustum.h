#pragma once

#include "engine/core/math.h"

#include <array>

namespace lw {

struct Sphere {
    Vec3 centre{};
    float radius = 0;
};

// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    // Errs on the side of yes near the corners.
    [[nodiscard]] bool touches(const Sphere& sphere) const {
        return std::ranges::all_of(
            planes, [&](const Vec4& plane) { return dot(Vec3(plane), sphere.centre) + plane.w >= -sphere.radius; });
    }

private:
    std::array<Vec4, 6> planes;
};

} // namespace lw
