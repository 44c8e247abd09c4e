/*
 * Reads the six planes off the matrix, facing inwards, as sums and differences of its rows.
 */
#include "engine/graphics/frustum.h"

namespace lw {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    // Unit normals make the plane's result a true distance, which `touches` compares with a
    // radius.
    for (Vec4& plane : planes)
        plane /= length(Vec3(plane));
}

} // namespace lw
