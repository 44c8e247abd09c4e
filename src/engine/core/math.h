#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

// Space is left-handed: x right, y up, z forward. Angles are in degrees. Positive yaw turns clockwise seen from
// above and positive pitch looks down.
namespace lw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::length;
using glm::radians;

inline constexpr float PI = 3.14159265358979f;
inline constexpr Vec3 ORIGIN{0, 0, 0};
inline constexpr Vec3 WORLD_RIGHT{1, 0, 0};
inline constexpr Vec3 WORLD_UP{0, 1, 0};
inline constexpr Vec3 WORLD_FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

// Channels run from 0 to 1 and are not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    [[nodiscard]] static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    [[nodiscard]] constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr bool operator==(const Color&) const = default;
};

// The direction need not be a unit vector; distances along the ray are in world units all the same.
struct Ray {
    Vec3 origin{};
    Vec3 direction{};

    [[nodiscard]] Vec3 pointAt(float distance) const;
};

// An axis-aligned box, its boundary included.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    [[nodiscard]] static Bounds around(Vec3 centre, Vec3 halfSize) { return {centre - halfSize, centre + halfSize}; }
    [[nodiscard]] Vec3 centre() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vec3 size() const { return max - min; }
    [[nodiscard]] bool contains(Vec3 point) const { return intersects({point, point}); }
    [[nodiscard]] bool intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
};

// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr int LAYER_COUNT = 32;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

template <class... Layers>
[[nodiscard]] constexpr LayerMask maskOf(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

[[nodiscard]] constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Halves go to the even neighbour.
[[nodiscard]] int roundToInt(float value);
[[nodiscard]] int floorToInt(float value);

// Interpolations clamp their weight to 0..1.
[[nodiscard]] float lerp(float from, float to, float weight);
[[nodiscard]] Vec3 lerp(Vec3 from, Vec3 to, float weight);
[[nodiscard]] Color lerp(Color from, Color to, float weight);
[[nodiscard]] float lerpAngle(float from, float to, float weight);
[[nodiscard]] Quat slerp(Quat from, Quat to, float weight);
// 0 at `from`, 1 at `to`, and easing in and out between them.
[[nodiscard]] float smoothStep(float from, float to, float value);

// These land exactly on the target once it is within reach.
[[nodiscard]] float moveTowards(float from, float to, float maxStep);
[[nodiscard]] Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
[[nodiscard]] Quat rotateTowards(Quat from, Quat to, float maxDegrees);
// Turns a direction and keeps its length.
[[nodiscard]] Vec3 rotateTowards(Vec3 from, Vec3 to, float maxDegrees);

// A zero vector stays zero.
[[nodiscard]] Vec3 normalized(Vec3 vector);
[[nodiscard]] Vec3 clampLength(Vec3 vector, float maxLength);
[[nodiscard]] constexpr Vec3 withY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
// The distance on the ground plane, heights ignored.
[[nodiscard]] float flatDistance(Vec3 a, Vec3 b);

// Into 0..360, 360 excluded.
[[nodiscard]] float wrapAngle(float angle);
// The shortest turn from one angle to another, -180..180.
[[nodiscard]] float deltaAngle(float from, float to);
// 0..180; 0 when either vector is zero.
[[nodiscard]] float angleBetween(Vec3 a, Vec3 b);
[[nodiscard]] float angleBetween(Quat a, Quat b);
// The heading of a direction, 0..360.
[[nodiscard]] float yawOf(Vec3 direction);

// Euler angles apply z, then x, then y.
[[nodiscard]] Quat euler(float x, float y, float z);
[[nodiscard]] Quat euler(Vec3 angles);
// Each angle is in 0..360. At a pitch of 90 or 270 the roll is folded into the yaw.
[[nodiscard]] Vec3 toEuler(Quat rotation);
[[nodiscard]] Quat rotationAbout(Vec3 axis, float angle);
// NO_ROTATION for a zero direction. To turn an object, prefer SceneObject::lookAlong, which then changes nothing.
[[nodiscard]] Quat lookRotation(Vec3 forward, Vec3 up = WORLD_UP);
// The shortest rotation that takes one direction to another.
[[nodiscard]] Quat rotationBetween(Vec3 from, Vec3 to);

} // namespace lw
