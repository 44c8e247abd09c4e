/*
 * Tells the behaviours on a renderer's object when it comes into some live camera's view and when
 * it leaves the last. Once a frame, sendVisibilityEvents compares what the cameras see with the
 * flag announcedVisible and hands the differences to announceVisibility, the one place where the
 * flag changes. Disabling a renderer goes the same way.
 */
#include "engine/graphics/renderer.h"

#include "engine/core/prefetch.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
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
    // The cheap mask test goes first, and the first camera that matches ends the search.
    return std::ranges::any_of(
        sights, [&](const Sight& sight) { return (sight.mask & layer) && sight.frustum.touches(sphere); });
}

// A crowd's renderers lie each in memory of its own.
void prefetchAhead(std::span<Renderer* const> renderers, std::size_t at) {
    if (at + PREFETCH_FAR < renderers.size())
        prefetch(renderers[at + PREFETCH_FAR], sizeof(MeshRenderer));
    if (at + PREFETCH_NEAR < renderers.size()) {
        const SceneObject& object = renderers[at + PREFETCH_NEAR]->object();
        prefetch(&object.behaviours(), sizeof(object.behaviours()));
        object.prefetchPlacement();
    }
}

} // namespace

bool Renderer::isVisible() const {
    return isLive() && isSeen(*this, liveSights());
}

void Renderer::sendVisibilityEvents() {
    const std::vector<Sight> sights = liveSights();
    // Handlers may disable or destroy renderers, so the changes are gathered before any is called
    // and each is checked again before sending.
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    const std::span<Renderer* const> renderers = live();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        prefetchAhead(renderers, i);
        Renderer* renderer = renderers[i];
        // Without behaviours nobody would hear of a change, so the sphere is not worked out and
        // the flag stays as it was.
        if (!renderer->object().behaviours().empty() && isSeen(*renderer, sights) != renderer->announcedVisible)
            changes.emplace_back(renderer, !renderer->announcedVisible);
    }

    for (const auto& [renderer, visible] : changes)
        if (renderer && renderer->isLive())
            renderer->announceVisibility(visible);
}

void Renderer::onDisable() {
    announceVisibility(false);
}

void Renderer::announceVisibility(bool visible) {
    // The flag changes before the handlers run, so one that disables the renderer during
    // onBecameVisible still causes onBecameInvisible to be sent.
    if (std::exchange(announcedVisible, visible) == visible)
        return;
    if (visible)
        sendToBehaviours(object(), "onBecameVisible", [](Behaviour& behaviour) { behaviour.onBecameVisible(); });
    else
        sendToBehaviours(object(), "onBecameInvisible", [](Behaviour& behaviour) { behaviour.onBecameInvisible(); });
}

} // namespace lw
