#include "engine/graphics/renderer.h"

#include "engine/graphics/camera.h"
#include "engine/scene/behaviour.h"

#include <utility>

namespace lw {
namespace {

struct Sight {
    Frustum frustum;
    LayerMask mask;
};

std::vector<Sight> liveSights() {
    std::vector<Sight> sights;
    for (const Camera* camera : Camera::live())
        sights.push_back({camera->frustum(), camera->cullingMask});
    return sights;
}

bool isSeen(const Renderer& renderer, const std::vector<Sight>& sights) {
    const LayerMask layer = maskOf(renderer.object().layer());
    const Sphere sphere = renderer.boundingSphere();
    return std::ranges::any_of(
        sights, [&](const Sight& sight) { return (sight.mask & layer) && sight.frustum.touches(sphere); });
}

} // namespace

bool Renderer::isVisible() const {
    return isLive() && isSeen(*this, liveSights());
}

void Renderer::sendVisibilityEvents() {
    const std::vector<Sight> sights = liveSights();
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    for (Renderer* renderer : live())
        if (!renderer->object().behaviours().empty() && isSeen(*renderer, sights) != renderer->announcedVisible)
            changes.emplace_back(renderer, !renderer->announcedVisible);

    for (const auto& [renderer, visible] : changes)
        if (renderer && renderer->isLive())
            renderer->announceVisibility(visible);
}

void Renderer::onDisable() {
    announceVisibility(false);
}

void Renderer::announceVisibility(bool visible) {
    if (std::exchange(announcedVisible, visible) == visible)
        return;
    if (visible)
        sendToBehaviours(object(), "onBecameVisible", [](Behaviour& behaviour) { behaviour.onBecameVisible(); });
    else
        sendToBehaviours(object(), "onBecameInvisible", [](Behaviour& behaviour) { behaviour.onBecameInvisible(); });
}

} // namespace lw
