/*
 * Places a mesh in the world: a sphere that encloses it for tests of sight and, for a jointed
 * figure, the matrix that carries each joint's pieces.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/scene/scene_object.h"

namespace lw {
namespace {

// Room for a figure to lunge or fall beyond its rest pose.
constexpr float POSE_MARGIN = 1.3f;

} // namespace

Sphere MeshRenderer::boundingSphere() const {
    if (!mesh)
        return {position(), 0};
    const float radius = length(mesh->bounds.size() * object().worldScale()) / 2;
    return {Vec3(object().worldMatrix() * Vec4(mesh->bounds.centre(), 1)),
            joints.empty() ? radius : radius * POSE_MARGIN};
}

Mat4 MeshRenderer::jointMatrix(int joint) const {
    const SceneObject* followed = joint >= 0 && joint < std::ssize(joints) ? joints[joint].get() : nullptr;
    if (!followed)
        return object().worldMatrix();
    Mat4 matrix = followed->worldMatrix();
    // Shifts the origin so that the joint's pivot in the model lands on the followed object's
    // position.
    matrix[3] = matrix * Vec4(-mesh->joints[joint].pivot, 1);
    return matrix;
}

} // namespace lw
