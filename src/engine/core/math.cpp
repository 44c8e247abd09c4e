/*
 * Does vector, angle and rotation arithmetic in which a vector without a direction gets a chosen
 * result instead of a division by zero. Directions pass through normalized, which turns one too
 * short to point anywhere into exactly ORIGIN, and the rotation builders compare with that value
 * to pick a fallback. Angles are reduced by wrapAngle, on which deltaAngle, yawOf and toEuler
 * rest.
 */
#include "engine/core/math.h"

namespace lw {
namespace {

constexpr float TINY_LENGTH = 1e-5f;

// The part of world up at right angles to the direction: forward gives up, so an about-face turns
// about the vertical and is no somersault. A vertical direction leaves nothing of it, and
// WORLD_RIGHT is square to that.
Vec3 anyPerpendicular(Vec3 direction) {
    const Vec3 level = cross(direction, cross(WORLD_UP, direction));
    return length(level) > TINY_LENGTH ? glm::normalize(level) : WORLD_RIGHT;
}

Vec3 axisFromTo(Vec3 from, Vec3 to) {
    const Vec3 axis = normalized(cross(normalized(from), normalized(to)));
    // Equal and opposite directions both cross to zero, and an opposite pair still needs an axis.
    return axis == ORIGIN ? anyPerpendicular(normalized(from)) : axis;
}

} // namespace

Vec3 Ray::pointAt(float distance) const {
    return origin + normalized(direction) * distance;
}

int roundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

int floorToInt(float value) {
    return roundToInt(std::floor(value));
}

float lerp(float from, float to, float weight) {
    return std::lerp(from, to, clamp01(weight));
}

Vec3 lerp(Vec3 from, Vec3 to, float weight) {
    return weight >= 1 ? to : from + (to - from) * clamp01(weight);
}

Color lerp(Color from, Color to, float weight) {
    return {lerp(from.r, to.r, weight), lerp(from.g, to.g, weight), lerp(from.b, to.b, weight),
            lerp(from.a, to.a, weight)};
}

// The result is not wrapped: halfway from 350 to 10 is 350 + 20 * 0.5 = 360.
float lerpAngle(float from, float to, float weight) {
    return from + deltaAngle(from, to) * clamp01(weight);
}

Quat slerp(Quat from, Quat to, float weight) {
    return glm::normalize(glm::slerp(from, to, clamp01(weight)));
}

float smoothStep(float from, float to, float value) {
    const float t = clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = distance(from, to);
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float gap = angleBetween(from, to);
    return gap <= maxDegrees || gap == 0 ? to : slerp(from, to, maxDegrees / gap);
}

Vec3 rotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    if (normalized(to) == ORIGIN)
        return from;
    if (angleBetween(from, to) <= maxDegrees)
        return normalized(to) * length(from);
    return rotationAbout(axisFromTo(from, to), maxDegrees) * from;
}

Vec3 normalized(Vec3 vector) {
    const float size = length(vector);
    return size > TINY_LENGTH ? vector / size : ORIGIN;
}

Vec3 clampLength(Vec3 vector, float maxLength) {
    return length(vector) > maxLength ? normalized(vector) * maxLength : vector;
}

float flatDistance(Vec3 a, Vec3 b) {
    return length(Vec2(a.x - b.x, a.z - b.z));
}

float wrapAngle(float angle) {
    const float wrapped = angle - 360 * std::floor(angle / 360);
    // A tiny negative angle such as -1e-6 rounds to 360 once 360 is added, which the range
    // excludes, so it reads as 0.
    return wrapped >= 360 || wrapped < 0 ? 0 : wrapped;
}

// From 350 to 10, wrapAngle(-340) is 20; the other way, 340 becomes -20.
float deltaAngle(float from, float to) {
    const float turn = wrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float angleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors. Adding 0 turns a dot product of -0 into +0; with -0, atan2 would give
    // 180 for a zero vector.
    return degrees(std::atan2(length(cross(a, b)), dot(a, b) + 0.0f));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // way round.
    return degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float yawOf(Vec3 direction) {
    return wrapAngle(degrees(std::atan2(direction.x, direction.z)));
}

Quat euler(float x, float y, float z) {
    return glm::angleAxis(radians(y), WORLD_UP) * glm::angleAxis(radians(x), WORLD_RIGHT) *
           glm::angleAxis(radians(z), WORLD_FORWARD);
}

Quat euler(Vec3 angles) {
    return euler(angles.x, angles.y, angles.z);
}

Vec3 toEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    // Rounding noise just below zero must read as 0, not as 359.9999.
    const auto angle = [](double y, double x) {
        const double value = degrees(std::atan2(y, x));
        return std::abs(value) < 1e-4 ? 0.0f : wrapAngle(static_cast<float>(value));
    };
    const double level = std::hypot(forward.x, forward.z);
    // Looking straight up or down, forward has no heading, so the yaw is read from the right axis
    // and the roll is 0.
    if (level < 1e-5)
        return {forward.y < 0 ? 90.0f : 270.0f, angle(-right.z, right.x), 0};
    return {angle(-forward.y, level), angle(forward.x, forward.z), angle(right.y, up.y)};
}

Quat rotationAbout(Vec3 axis, float angle) {
    const Vec3 unit = normalized(axis);
    return unit == ORIGIN ? NO_ROTATION : glm::angleAxis(radians(angle), unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == ORIGIN)
        return NO_ROTATION;
    const Vec3 x = normalized(cross(up, z));
    // Forward runs along `up`, which then cannot settle the roll.
    if (x == ORIGIN)
        return rotationBetween(WORLD_FORWARD, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    return rotationAbout(axisFromTo(from, to), angleBetween(from, to));
}

} // namespace lw
