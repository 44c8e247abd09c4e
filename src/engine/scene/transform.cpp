/*
 * Keeps an object's pose relative to its parent and derives its world placement from that on
 * demand. The world-space setters convert their argument into the parent's space and go through
 * the setLocal methods, which make the placement stale. Composing a placement enters the object in
 * its parent's freshChildren, and a later move walks down those lists to reach what has been
 * composed since.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/prefetch.h"

#include <utility>

namespace lw {

SceneObject& SceneObject::setLocalPosition(Vec3 position) {
    settlePose();
    if (position != local.position) {
        local.position = position;
        invalidatePlacement();
    }
    return *this;
}

SceneObject& SceneObject::setLocalRotation(Quat rotation) {
    settlePose();
    if (rotation != local.rotation) {
        // Stored at unit length: setRotation uses the conjugate as the inverse, which holds for
        // unit quaternions alone.
        local.rotation = glm::normalize(rotation);
        invalidatePlacement();
    }
    return *this;
}

SceneObject& SceneObject::setLocalScale(Vec3 scale) {
    settlePose();
    if (scale != local.scale) {
        local.scale = scale;
        invalidatePlacement();
    }
    return *this;
}

Vec3 SceneObject::toWorld(Vec3 localPoint) const {
    return Vec3(worldMatrix() * Vec4(localPoint, 1));
}

Vec3 SceneObject::toLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(worldMatrix());
    // An axis scaled to 0 leaves no inverse, so every point then maps to ORIGIN. Otherwise,
    // unrotated at (1, 0, 0) with scale 2, the world point (5, 0, 0) gives (4, 0, 0) / 2 = (2, 0,
    // 0).
    return glm::determinant(axes) == 0 ? ORIGIN : glm::inverse(axes) * (worldPoint - position());
}

SceneObject& SceneObject::setPosition(Vec3 position) {
    return setLocalPosition(parentObject ? parentObject->toLocal(position) : position);
}

SceneObject& SceneObject::setRotation(Quat rotation) {
    return setLocalRotation(parentObject ? glm::conjugate(parentObject->rotation()) * rotation : rotation);
}

SceneObject& SceneObject::orbit(Vec3 pivot, Vec3 axis, float angle) {
    const Quat turn = rotationAbout(axis, angle);
    // The object turns by as much as its arm from the pivot, so it keeps the same side towards the
    // pivot. A half turn about the y axis round (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
    return setPosition(pivot + turn * (position() - pivot)).setRotation(turn * rotation());
}

SceneObject& SceneObject::lookAlong(Vec3 direction, Vec3 up) {
    return normalized(direction) == ORIGIN ? *this : setRotation(lookRotation(direction, up));
}

SceneObject::Placement SceneObject::peekPlacement() const {
    settlePose();
    return placementIsStale ? composePlacement() : cachedPlacement;
}

SceneObject::Placement SceneObject::composePlacement() const {
    const glm::mat3 axes = glm::mat3_cast(local.rotation);
    Placement result;
    result.matrix = {Vec4(axes[0] * local.scale.x, 0), Vec4(axes[1] * local.scale.y, 0),
                     Vec4(axes[2] * local.scale.z, 0), Vec4(local.position, 1)};
    result.rotation = local.rotation;
    result.scale = local.scale;
    if (parentObject) {
        const Placement& outer = parentObject->placement();
        result.matrix = outer.matrix * result.matrix;
        result.rotation = outer.rotation * result.rotation;
        // A plain product per axis: 2 above 3 gives 6. A turned child under an uneven scale is
        // sheared, which only the matrix shows.
        result.scale *= outer.scale;
    }
    moveIsWatched = true;
    if (parentObject && !isListedAsFresh) {
        isListedAsFresh = true;
        parentObject->freshChildren.push_back({const_cast<SceneObject*>(this), soleWatcher});
    }
    return result;
}

void SceneObject::recomputePlacement() const {
    cachedPlacement = composePlacement();
    placementIsStale = false;
}

void SceneObject::prefetchPlacement() const {
    prefetch(this,
             std::size_t(reinterpret_cast<const char*>(&cachedPlacement + 1) - reinterpret_cast<const char*>(this)));
}

void SceneObject::prefetchTransform() const {
    prefetch(this, std::size_t(reinterpret_cast<const char*>(&local + 1) - reinterpret_cast<const char*>(this)));
}

void SceneObject::prefetchRelatives() const {
    if (parentObject)
        parentObject->prefetchPlacement();
    if (!freshChildren.empty())
        prefetch(freshChildren.data(), freshChildren.size() * sizeof(FreshChild));
}

void SceneObject::prefetchFreshChildren() const {
    for (const FreshChild& child : freshChildren) {
        prefetch(&child.object->freshChildren, sizeof(child.object->freshChildren));
        prefetch(child.watcher, sizeof(Component));
    }
}

// Unwatched children are left alone: their own children are unwatched too, and their watchers have heard already.
// The children and their watchers are asked for all at once, so that their cache misses overlap.
void SceneObject::invalidatePlacement() {
    // A clear flag means that nothing has composed the placement since the last invalidation, so
    // three moves with no read between them walk the subtree once.
    if (!moveIsWatched)
        return;
    moveIsWatched = false;
    placementIsStale = true;
    tellPlacementWatchers();
    prefetchFreshChildren();
    for (const FreshChild& child : freshChildren) {
        // The list is emptied below, so a child that kept its flag would not be listed again and
        // would miss this object's next move.
        child.object->isListedAsFresh = false;
        child.object->invalidatePlacement();
    }
    freshChildren.clear();
}

void SceneObject::leaveParentsFreshChildren() {
    // Has to run while parentObject still points at the parent whose list holds the entry.
    if (std::exchange(isListedAsFresh, false))
        parentObject->freshChildren.eraseIf([this](const FreshChild& child) { return child.object == this; });
}

void SceneObject::tellPlacementWatchers() {
    if (hasSeveralWatchers)
        for (Component* component : attached)
            component->placementChanged();
    else if (soleWatcher)
        soleWatcher->placementChanged();
}

} // namespace lw
