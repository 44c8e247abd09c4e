/*
 * Answers ray, sweep and overlap questions in two stages: the collider index gives rough
 * candidates, and each candidate's exact shape then decides. Results that list colliders or pick
 * the nearest are ordered by distance, by serial or by both, because the index hands out
 * candidates in an order that depends on its history. The candidates are used up before another
 * search starts, as that would overwrite them.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/trigger_pass.h"
#include "engine/scene/scene_object.h"

namespace lw::Physics {
namespace {

bool isNearer(const RayHit& a, const RayHit& b) {
    if (a.distance != b.distance)
        return a.distance < b.distance;
    // Equal distances go to the collider that went live first, so the result does not depend on
    // the order of the candidates.
    return ColliderIndex::comesFirst(a.collider.get(), b.collider.get());
}

std::span<Collider* const> candidatesAlong(const Ray& ray, float maxDistance, LayerMask layers,
                                           Vec3 halfSize = ORIGIN) {
    return ColliderIndex::instance().along(ray.origin, normalized(ray.direction), maxDistance, halfSize, layers);
}

} // namespace

std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (Collider* collider : candidatesAlong(ray, maxDistance, layers)) {
        // The nearest hit so far becomes the limit for the rest: after a hit at 4, shapes beyond 4
        // are rejected early.
        const std::optional<RayHit> hit = collider->raycast(ray, nearest ? nearest->distance : maxDistance);
        if (hit && (!nearest || isNearer(*hit, *nearest)))
            nearest = hit;
    }
    return nearest;
}

std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask layers) {
    // The direction is normalised further on, so the length has to be passed separately. When both
    // ends coincide the direction is zero and nothing is hit.
    return raycast({from, to - from}, distance(from, to), layers);
}

std::vector<RayHit> raycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    for (Collider* collider : candidatesAlong(ray, maxDistance, layers))
        if (const std::optional<RayHit> hit = collider->raycast(ray, maxDistance))
            hits.push_back(*hit);
    std::ranges::sort(hits, isNearer);
    return hits;
}

std::vector<RayHit> sweepBox(const Ray& ray, Vec3 halfSize, float maxDistance, LayerMask layers, Quat rotation) {
    const Shape box = Shape::box(ray.origin, halfSize, rotation);
    const Vec3 direction = normalized(ray.direction);
    std::vector<RayHit> hits;
    // The index knows only axis-aligned boxes, so it gets the half size of the bounds around the
    // rotated box, which can be larger than halfSize.
    for (Collider* collider : candidatesAlong(ray, maxDistance, layers, box.bounds().size() * 0.5f))
        if (const std::optional<ShapeHit> hit = box.sweepAgainst(collider->shape(), direction, maxDistance)) {
            // The collider's closest point to the box's centre at the moment of contact, which
            // need not be where the two surfaces meet.
            const Vec3 point = collider->closestPoint(ray.origin + direction * hit->distance);
            hits.push_back({collider->object(), collider, point, hit->normal, hit->distance});
        }
    std::ranges::sort(hits, isNearer);
    return hits;
}

std::vector<Ref<Collider>> overlapping(const Shape& shape, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : ColliderIndex::instance().near(shape.bounds(), layers))
        if (shape.overlaps(collider->shape()))
            found.emplace_back(collider);
    std::ranges::sort(found, ColliderIndex::comesFirst, &Ref<Collider>::get);
    return found;
}

bool isOccupied(const Shape& shape, LayerMask layers) {
    // Stops at the first overlap, and needs no sorting for a yes or no.
    return std::ranges::any_of(ColliderIndex::instance().near(shape.bounds(), layers),
                               [&](const Collider* collider) { return shape.overlaps(collider->shape()); });
}

void sendTriggerEvents() {
    TriggerPass::instance().run();
}

} // namespace lw::Physics
