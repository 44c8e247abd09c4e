/*
 * Takes what the passes need to know of a mesh renderer in one view: its bounding sphere, the
 * ground below, its largest scale, and how coarsely it may be drawn.
 */
#include "platform/render/placed_model.h"

#include "engine/graphics/quality.h"
#include "engine/scene/scene_object.h"
#include "engine/terrain/terrain.h"

namespace lw {
namespace {

// A model whose radius covers fewer pixels than this is drawn coarse.
constexpr float COARSE_PIXELS = 26;

} // namespace

PlacedModel::PlacedModel(const MeshRenderer& renderer, const View& view)
    : renderer(&renderer), sphere(renderer.boundingSphere()), ground(Terrain::groundHeight(sphere.centre)),
      trail(view.carries(renderer.object()) ? &view.trail : nullptr) {
    // The largest axis counts, so scales of 1, 3 and 2 give 3, and no stretched piece is dropped
    // as too small.
    const Vec3 scales = glm::abs(renderer.object().worldScale());
    scale = std::max({scales.x, scales.y, scales.z});
    if (trail)
        sphere.centre = *trail * Vec4(sphere.centre, 1);
    // A stale placement is worked out when it is first read.
    for (const Ref<SceneObject>& joint : renderer.joints)
        if (joint)
            static_cast<void>(joint->worldMatrix());
}

bool PlacedModel::isSolid() const {
    const Material& material = renderer->material;
    return material.blending == Blending::Opaque && material.color.a >= 1 && !material.onTop && !material.picture;
}

// Measured to the near side of the sphere, where detail shows most.
float PlacedModel::detailIn(const View& view) const {
    return view.pixelsPerUnit(distance(view.eye, sphere.centre) - sphere.radius) * Quality::current().detail;
}

// At 10 pixels a unit, a radius of 2 covers 20 and takes the coarse mesh, if there is one; a
// radius of 3 covers 30 and keeps the full one.
const Mesh& PlacedModel::meshFor(float pixelsPerUnit) const {
    const Mesh& mesh = *renderer->mesh;
    return mesh.coarse && sphere.radius * pixelsPerUnit < COARSE_PIXELS ? *mesh.coarse : mesh;
}

} // namespace lw
