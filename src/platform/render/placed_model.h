#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "platform/render/view.h"

#include <vector>

namespace lw {

// A mesh renderer as one view finds it. Models are posed, culled and shaded on the processor and sent as one list of
// triangles: with flat shading that is one sum a face, half of the faces are never sent, and a pass is a single draw.
// Once it is made, it only reads the scene, so that passes may read it side by side.
class PlacedModel {
public:
    using Triangle = std::array<Vec3, 3>;

    PlacedModel(const MeshRenderer& renderer, const View& view);

    const MeshRenderer* renderer;
    Sphere sphere;
    // The height of the terrain below it.
    float ground;

    [[nodiscard]] bool isSolid() const;
    [[nodiscard]] bool castsShadow() const {
        return isSolid() && renderer->castsShadow && renderer->material.lit && !trail;
    }

    // Calls `use(piece, face, corners, normal)` for each face that looks `towards(point)`, in world space, leaving out
    // what is too small to see at that scale. The normal is not of unit length.
    template <class Towards, class Use>
    void forEachFace(float pixelsPerUnit, Towards towards, Use use) const {
        thread_local std::vector<Vec3> points;
        const float leastProminence = LEAST_PIXELS / (pixelsPerUnit * scale);
        Mat4 matrix{};
        float handedness = 0;
        int joint = Mesh::NO_JOINT;
        for (const Mesh::Piece& piece : meshFor(pixelsPerUnit).pieces) {
            if (piece.prominence < leastProminence)
                continue;
            if (handedness == 0 || piece.joint != joint) {
                joint = piece.joint;
                matrix = trail ? *trail * renderer->jointMatrix(joint) : renderer->jointMatrix(joint);
                handedness = glm::determinant(glm::mat3(matrix)) < 0 ? -1 : 1;
            }
            points.resize(std::max(points.size(), piece.points.size()));
            std::ranges::transform(piece.points, points.begin(),
                                   [&](Vec3 point) { return Vec3(matrix * Vec4(point, 1)); });
            for (const Mesh::Face& face : piece.faces) {
                const Triangle corners{points[face.corners[0]], points[face.corners[1]], points[face.corners[2]]};
                const Vec3 normal = cross(corners[1] - corners[0], corners[2] - corners[0]) * handedness;
                if (dot(normal, towards(corners[0])) > 0)
                    use(piece, face, corners, normal);
            }
        }
    }
    // The same for the faces that the view's camera sees.
    template <class Use>
    void forEachSeenFace(const View& view, Use use) const {
        forEachFace(
            detailIn(view), [&](Vec3 point) { return view.towardsEye(point); }, use);
    }
    // Pixels to a unit, weighted by the quality setting.
    [[nodiscard]] float detailIn(const View& view) const;

private:
    static constexpr float LEAST_PIXELS = 1;

    [[nodiscard]] const Mesh& meshFor(float pixelsPerUnit) const;

    const Mat4* trail;
    float scale;
};

} // namespace lw
