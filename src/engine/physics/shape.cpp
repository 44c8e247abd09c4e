/*
 * Holds the exact geometry behind the collision queries: bounds, closest points, overlaps, ray
 * casts and sweeps. Solid shapes are handled as a core plus a radius, so most tests measure a
 * distance to the core and compare it with the radii; pairs that simple tests cannot settle go to
 * Bullet's GJK solver. The ground has no core, so the public methods branch to height lookups for
 * it first. Rays at solid shapes are turned into the shape's own space and the normal is turned
 * back.
 */
#include "engine/physics/shape.h"

#include "engine/physics/bullet_math.h"
#include "engine/terrain/terrain.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

// Every shape but the ground is a box, its core, wrapped in a skin `radius` thick: a sphere's core is a point and a
// capsule's a line.
namespace lw {
namespace {

using Kind = Shape::Kind;

// How far below a terrain's origin its bounds reach.
constexpr float GROUND_DEPTH = 100;
// A sweep closes in on contact by ever smaller moves and might not reach a gap of exactly zero, so
// a gap this small counts as touching.
constexpr float SWEEP_TOLERANCE = 1e-3f;
constexpr int MAX_SWEEP_STEPS = 64;

Vec3 closestOnCore(const Shape& shape, Vec3 point) {
    if (shape.kind == Kind::Sphere)
        return shape.centre;
    // The conjugate of a unit quaternion is its inverse, so this undoes the shape's rotation.
    const Vec3 local = glm::conjugate(shape.rotation) * (point - shape.centre);
    const Vec3 clamped = glm::clamp(local, -shape.halfSize, shape.halfSize);
    // A point within the core is returned untouched, which makes its gap exactly zero, free of
    // rounding from turning it there and back.
    return clamped == local ? point : shape.centre + shape.rotation * clamped;
}

bool comesWithin(const Shape& shape, Vec3 point, float reach) {
    const Vec3 gap = point - closestOnCore(shape, point);
    // Compares squares to save a root. Touching counts as within.
    return dot(gap, gap) <= (shape.radius + reach) * (shape.radius + reach);
}

// The shortest way from one core to the other; zero when they meet.
Vec3 gapBetweenCores(const Shape& from, const Shape& to) {
    btBoxShape fromCore(toBullet(from.halfSize));
    btBoxShape toCore(toBullet(to.halfSize));
    // Bullet gives box shapes a margin by default. The skin is added by the callers, so the cores
    // must be bare.
    fromCore.setMargin(0);
    toCore.setMargin(0);
    // Places the first core at the origin, so that precision does not suffer far from the world's
    // centre. The difference of the witness points is the same either way.
    const btVector3 offset = toBullet(to.centre - from.centre);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&fromCore, btTransform(toBullet(from.rotation)), &toCore,
                                   btTransform(toBullet(to.rotation), offset), offset, result))
        return ORIGIN;
    return fromBullet(result.witnesses[1] - result.witnesses[0]);
}

// Takes the ground near the point for a plane.
bool ballTouchesGround(Vec3 centre, float radius, const Shape& ground) {
    const TerrainData& data = ground.terrain->data();
    const Vec3 local = centre - ground.centre;
    // Beyond the terrain's edges there is no ground to touch.
    if (local.x < 0 || local.z < 0 || local.x > data.size().x || local.z > data.size().z)
        return false;
    const float above = local.y - data.heightAt(local.x, local.z);
    // Height times the normal's y gives the distance to the sloping plane: 1 above a slope whose
    // normal has y = 0.8 is 0.8 away. A centre below the surface has a negative height and passes
    // the first test.
    return above <= radius || (radius > 0 && above * data.normalAt(local.x, local.z).y <= radius);
}

// Tries the core's corners, and the middles of its edges and faces.
bool touchesGround(const Shape& shape, const Shape& ground) {
    const glm::ivec3 reach(glm::greaterThan(shape.halfSize, ORIGIN));
    for (int x = -reach.x; x <= reach.x; ++x)
        for (int y = -reach.y; y <= reach.y; ++y)
            for (int z = -reach.z; z <= reach.z; ++z) {
                const Vec3 point = shape.centre + shape.rotation * (shape.halfSize * Vec3(x, y, z));
                if (ballTouchesGround(point, shape.radius, ground))
                    return true;
            }
    return false;
}

// How far a ray from outside travels to a ball at the origin. With y zeroed it serves for an upright cylinder.
std::optional<float> distanceToBall(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = dot(direction, direction);
    // Moving away or sideways from outside cannot hit. The second test avoids dividing by almost
    // nothing, as when a vertical ray is flattened.
    if (dot(origin, direction) >= 0 || speedSquared < 1e-12f)
        return {};
    const float toNearest = -dot(origin, direction) / speedSquared;
    const Vec3 nearest = origin + direction * toNearest;
    const float slack = radius * radius - dot(nearest, nearest);
    if (slack < 0)
        return {};
    // Dividing by the speed keeps the result in lengths of the full ray. From x = -5 with a
    // flattened direction of 0.6 and radius 2, it is 8.33 - 3.33 = 5, where x has reached -2.
    return toNearest - std::sqrt(slack / speedSquared);
}

// This and the next work in the shape's own space.
std::optional<ShapeHit> castAtCapsule(Vec3 origin, Vec3 direction, float radius, float halfLine) {
    const std::optional<float> side = distanceToBall(withY(origin, 0), withY(direction, 0), radius);
    // The side is an endless cylinder, so a hit counts only between the caps. It is negative for a
    // ray that starts within that cylinder, above or below the capsule, where only a cap can be
    // hit.
    if (side && *side >= 0 && std::abs(origin.y + direction.y * *side) <= halfLine)
        return ShapeHit{*side, normalized(withY(origin + direction * *side, 0))};
    std::optional<ShapeHit> nearest;
    for (const float end : {-halfLine, halfLine}) {
        const Vec3 fromEnd = origin - WORLD_UP * end;
        const std::optional<float> cap = distanceToBall(fromEnd, direction, radius);
        if (cap && (!nearest || *cap < nearest->distance))
            nearest = ShapeHit{*cap, normalized(fromEnd + direction * *cap)};
    }
    return nearest;
}

std::optional<ShapeHit> castAtBox(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    // Intersects the spans in which the ray is between each pair of faces: the latest entry and
    // the earliest exit. From x = -5 along +x at a box of half size 1, entry is 4, exit is 6 and
    // the normal is -x.
    ShapeHit entry{-1, ORIGIN};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces is between them all the way or not at all. Dividing by
        // zero here could give NaN.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis])
                return {};
            continue;
        }
        const float facing = direction[axis] > 0 ? -1 : 1;
        const float near = (facing * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-facing * halfSize[axis] - origin[axis]) / direction[axis]);
        if (near > entry.distance) {
            entry = {near, ORIGIN};
            entry.normal[axis] = facing;
        }
    }
    // A negative entry means that the box is behind the ray or around its start; an entry after
    // the exit means that the ray passes by.
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<ShapeHit> sweepAtGround(Shape moving, const Shape& ground, Vec3 direction, float maxDistance) {
    const Bounds bounds = ground.bounds();
    // By this distance the centre has left the ground's bounds, so an unlimited sweep ends too.
    const float farthest = std::min(maxDistance, distance(moving.centre, bounds.centre()) + length(bounds.size()));
    const float stride = ground.terrain->data().cellSize().x / 4;
    const Vec3 start = moving.centre;
    // Samples at fixed strides, with the last one exactly at the end. Cells of 2 give a stride of
    // 0.5, and the reported distance is that of the first sample that touches.
    for (float travelled = 0;; travelled = std::min(travelled + stride, farthest)) {
        moving.centre = start + direction * travelled;
        if (touchesGround(moving, ground))
            return ShapeHit{travelled, ground.terrain->normalAt(moving.centre)};
        if (travelled >= farthest)
            return {};
    }
}

} // namespace

Bounds Shape::bounds() const {
    if (kind == Kind::Sphere)
        return Bounds::around(centre, Vec3(radius));
    if (kind == Kind::Ground)
        return {centre - WORLD_UP * GROUND_DEPTH, centre + terrain->data().size()};
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each core axis adds the size of its world-space components: a half size of (2, 1, 1) turned
    // 90 degrees about y reaches (1, 1, 2).
    const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    return Bounds::around(centre, reach + radius);
}

Vec3 Shape::closestPoint(Vec3 point) const {
    // A point above the surface drops straight down to it; one below stays where it is.
    if (kind == Kind::Ground)
        return withY(point, std::min(point.y, terrain->surfaceHeight(point)));
    return moveTowards(closestOnCore(*this, point), point, radius);
}

bool Shape::overlaps(const Shape& other) const {
    if (kind == Kind::Ground)
        return other.kind != Kind::Ground && touchesGround(other, *this);
    if (other.kind == Kind::Ground)
        return touchesGround(*this, other);
    // Most pairs are settled by the balls inside and around the other shape.
    if (comesWithin(*this, other.centre, other.radius))
        return true;
    // A ball's core is a point, so one distance to the other shape settles the matter.
    if (kind == Kind::Sphere)
        return comesWithin(other, centre, radius);
    // For a ball as the other shape, the first test was already exact. For the rest, a ball around
    // the whole shape rules out distant pairs before the costly solver runs.
    if (other.kind == Kind::Sphere || !comesWithin(*this, other.centre, other.radius + length(other.halfSize)))
        return false;
    return length(gapBetweenCores(*this, other)) <= radius + other.radius;
}

std::optional<ShapeHit> Shape::castRay(Vec3 origin, Vec3 direction, float maxDistance) const {
    if (kind == Kind::Ground) {
        const std::optional<float> reach = terrain->data().castRay(origin - centre, direction, maxDistance);
        return reach ? std::optional(ShapeHit{*reach, terrain->normalAt(origin + direction * *reach)}) : std::nullopt;
    }
    // A ray that starts inside or on the surface hits nothing. The casts below rely on starting
    // outside.
    if (comesWithin(*this, origin, 0))
        return {};
    const Vec3 localOrigin = glm::conjugate(rotation) * (origin - centre);
    const Vec3 localDirection = glm::conjugate(rotation) * direction;
    // A ball is cast at as a capsule whose line has no length.
    const std::optional<ShapeHit> hit = kind == Kind::Box
                                            ? castAtBox(localOrigin, localDirection, halfSize)
                                            : castAtCapsule(localOrigin, localDirection, radius, halfSize.y);
    if (!hit || hit->distance > maxDistance)
        return {};
    return ShapeHit{hit->distance, rotation * hit->normal};
}

// Two convex shapes cannot meet before the gap between them has closed, so it is safe to move that far each time.
std::optional<ShapeHit> Shape::sweepAgainst(const Shape& target, Vec3 direction, float maxDistance) const {
    if (target.kind == Kind::Ground)
        return sweepAtGround(*this, target, direction, maxDistance);
    Shape moving = *this;
    // If the shapes touch from the outset, there is no earlier gap to take a normal from, so it
    // faces against the motion.
    ShapeHit hit{0, -direction};
    for (int step = 0; step < MAX_SWEEP_STEPS && hit.distance <= maxDistance; ++step) {
        moving.centre = centre + direction * hit.distance;
        const Vec3 gap = gapBetweenCores(moving, target);
        const float clearance = length(gap) - radius - target.radius;
        if (clearance <= SWEEP_TOLERANCE)
            return hit;
        const float closingRate = dot(normalized(gap), direction);
        // The gap is not closing, and between convex shapes it will not close later on this
        // course, so the sweep misses.
        if (closingRate <= 1e-6f)
            return {};
        // The gap narrows only by the part of the motion that points along it: a clearance of 2 at
        // a closing rate of 0.5 allows a move of 4. The normal is kept from before the move,
        // because the gap may have no direction at contact.
        hit = {hit.distance + clearance / closingRate, -normalized(gap)};
    }
    return {};
}

} // namespace lw
