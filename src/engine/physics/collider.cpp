/*
 * Turns a collider's local centre and size into a world-space shape, worked out when asked for and
 * kept until something changes. A setter or a move ends in shapeChanged(), which marks the kept
 * shape stale and, for a live collider, leaves a note with the index; shape() later rebuilds it
 * through the subclass's placeInWorld(). Going live or ceasing to be live updates the serial, the
 * index and the trigger listing together.
 */
#include "engine/physics/collider.h"

#include "engine/core/class_wide.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/trigger_pass.h"
#include "engine/scene/scene_object.h"
#include "engine/terrain/terrain.h"

namespace lw {
namespace {

// A collider keeps its own shape, so it only peeks at its object's placement.
Vec3 toWorld(const SceneObject::Placement& placement, Vec3 localPoint) {
    return Vec3(placement.matrix * Vec4(localPoint, 1));
}

// The colliders that have gone live, which number them in order.
std::uint64_t lastSerial = 0;
LW_CLASS_WIDE(lastSerial);

} // namespace

Collider& Collider::sense(LayerMask layers) {
    sensed = layers;
    TriggerPass::instance().refreshListing(*this);
    return *this;
}

const Shape& Collider::shape() const {
    if (placedIsStale) {
        placed = placeInWorld();
        placedIsStale = false;
        watchPlacement();
    }
    return placed;
}

std::optional<RayHit> Collider::raycast(const Ray& ray, float maxDistance) {
    const Vec3 direction = normalized(ray.direction);
    // A zero direction counts as a miss. Otherwise the direction has unit length, so the hit
    // distance is in world units however long the ray's own direction is.
    const auto hit = direction == ORIGIN ? std::nullopt : shape().castRay(ray.origin, direction, maxDistance);
    if (!hit)
        return {};
    return RayHit{object(), this, ray.origin + direction * hit->distance, hit->normal, hit->distance};
}

void Collider::shapeChanged() {
    placedIsStale = true;
    if (isLive())
        ColliderIndex::instance().noteChange(*this);
}

void Collider::liveStateChanged() {
    // Counting starts at 1, which leaves 0 to mean not live. A collider that goes live again gets
    // a new number and sorts after those already there.
    serial = isLive() ? ++lastSerial : 0;
    if (isLive()) {
        watchPlacement();
        ColliderIndex::instance().noteChange(*this);
    } else {
        ColliderIndex::instance().remove(*this);
    }
    TriggerPass::instance().refreshListing(*this);
}

SphereCollider& SphereCollider::setRadius(float radius) {
    localRadius = radius;
    shapeChanged();
    return *this;
}

Shape SphereCollider::placeInWorld() const {
    const SceneObject::Placement placement = object().peekPlacement();
    // A mirrored object has negative scales, which must not give a negative radius: a radius of
    // 0.5 under a scale of (1, -3, 2) becomes 1.5.
    const Vec3 scale = glm::abs(placement.scale);
    return Shape::sphere(toWorld(placement, centre()), localRadius * std::max({scale.x, scale.y, scale.z}));
}

BoxCollider& BoxCollider::setSize(Vec3 size) {
    localSize = size;
    shapeChanged();
    return *this;
}

Shape BoxCollider::placeInWorld() const {
    const SceneObject::Placement placement = object().peekPlacement();
    return Shape::box(toWorld(placement, centre()), glm::abs(localSize * placement.scale) * 0.5f, placement.rotation);
}

CapsuleCollider& CapsuleCollider::setRadius(float radius) {
    localRadius = radius;
    shapeChanged();
    return *this;
}

CapsuleCollider& CapsuleCollider::setHeight(float height) {
    localHeight = height;
    shapeChanged();
    return *this;
}

Shape CapsuleCollider::placeInWorld() const {
    const SceneObject::Placement placement = object().peekPlacement();
    const Vec3 scale = glm::abs(placement.scale);
    const float radius = localRadius * std::max(scale.x, scale.z);
    // The height includes both caps, so a height of 2 with radius 0.5 leaves a half line of 0.5. A
    // capsule wider than it is tall shrinks to a ball, not to a negative length.
    const float halfLine = std::max(localHeight * scale.y / 2 - radius, 0.0f);
    return Shape::capsule(toWorld(placement, centre()), radius, halfLine, placement.rotation);
}

TerrainCollider::TerrainCollider(Terrain& terrain) : Collider(ORIGIN), terrain(terrain) {}

Shape TerrainCollider::placeInWorld() const {
    // Takes over the object's position but passes on neither its rotation nor its scale.
    return {.kind = Shape::Kind::Ground, .centre = object().toWorld(ORIGIN), .terrain = &*terrain};
}

} // namespace lw
