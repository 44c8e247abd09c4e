#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

#include <vector>

namespace lw {

// Draws a mesh at its object. All meshes are batched together, so a model may be split over as many objects as its
// moving parts need. Content adds one with addModel (model.h).
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = {}) : Renderer(Kind::Mesh), mesh(std::move(mesh)) {}

    MeshPtr mesh;
    // For a jointed figure, the object that each of the mesh's joints follows.
    std::vector<Ref<SceneObject>> joints;
    // The sun's shadow, and a soft blob on the ground below.
    bool castsShadow = true;

    [[nodiscard]] Sphere boundingSphere() const override;
    // From the model's space to the world's, for the pieces on that joint.
    [[nodiscard]] Mat4 jointMatrix(int joint) const;
};

} // namespace lw
