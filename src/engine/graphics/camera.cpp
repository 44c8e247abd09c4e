/*
 * Converts between screen pixels and the world, builds the clip matrix and smooths the poses for
 * pictures. The conversions share pixelOrigin(), pixelSize() and halfExtentAt(), so they agree on
 * viewport, target texture and lens. They use the camera's true pose; only easePictures() touches
 * the eased one.
 */
#include "engine/graphics/camera.h"

#include "engine/device/screen.h"
#include "engine/scene/scene_object.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace lw {
namespace {

// A move longer than this within one frame is a cut, and is not eased.
constexpr float CUT_DISTANCE = 120;

} // namespace

// The first live camera with the tag wins, whatever its depth or target. Otherwise it is the one
// of lowest depth that draws to the screen, the earlier one on a tie, or null.
Ref<Camera> Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : live()) {
        if (camera->object().hasTag("MainCamera"))
            return camera;
        if (!camera->targetTexture && (!first || camera->depth < first->depth))
            first = camera;
    }
    return first;
}

Ray Camera::screenPointToRay(Vec2 point) const {
    const Vec3 origin = screenToWorldPoint({point, nearClip});
    if (orthographic)
        return {origin, object().forward()};
    const Vec2 fromCentre = (point - pixelOrigin()) / pixelSize() * 2.0f - 1.0f;
    // At distance 1 the half extents are the slopes of the view's edges, so this gives the
    // direction before it is turned into the world.
    return {origin, object().rotation() * normalized({fromCentre * halfExtentAt(1), 1})};
}

Vec3 Camera::screenToWorldPoint(Vec3 point) const {
    const Vec2 fromCentre = (Vec2(point) - pixelOrigin()) / pixelSize() * 2.0f - 1.0f;
    return position() + object().rotation() * Vec3(fromCentre * halfExtentAt(point.z), point.z);
}

// The z is the distance along the camera's view. Behind a perspective camera it is negative, and x
// and y come out mirrored.
Vec3 Camera::worldToScreenPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(object().rotation()) * (point - position());
    const Vec2 halfExtent = halfExtentAt(local.z);
    // In the camera's own plane a perspective view has no extent; such points go to the centre
    // instead of dividing by zero.
    const Vec2 fromCentre = halfExtent.y == 0 ? Vec2(0) : Vec2(local) / halfExtent;
    return {pixelOrigin() + (fromCentre + 1.0f) / 2.0f * pixelSize(), local.z};
}

Vec2 Camera::pixelOrigin() const {
    return targetTexture ? Vec2(0) : Vec2(viewport) * Screen::size();
}

Vec2 Camera::pixelSize() const {
    if (targetTexture)
        return {targetTexture->width, targetTexture->height};
    return Vec2(viewport.z, viewport.w) * Screen::size();
}

Vec2 Camera::halfExtentAt(float distance) const {
    // The field of view is vertical: 60 degrees at distance 10 give a half height of about 5.77,
    // and on 1280x720 a half width of about 10.26.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(radians(fieldOfView) / 2);
    const Vec2 pixels = pixelSize();
    return {halfHeight * pixels.x / pixels.y, halfHeight};
}

Camera::Pose Camera::pose() const {
    return {position(), object().rotation()};
}

Mat4 Camera::worldToClip(const Pose& from) const {
    // A camera is blinded by pulling its far plane in, perhaps past the near one.
    const float far = std::max(farClip, nearClip * 1.01f);
    const Vec2 half = halfExtentAt(nearClip);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, far)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, far);
    // The inverse of the pose: move the camera to the origin, then undo its rotation. The
    // conjugate inverts a unit quaternion.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(from.rotation)), -from.position);
}

void Camera::easePictures(float seconds) {
    for (Camera* camera : live()) {
        if (camera->pictureEasing <= 0)
            continue;
        const Pose target = camera->pose();
        Pose& eased = camera->easedPose;
        const bool cut = !camera->hasEasedPose || distance(eased.position, target.position) > CUT_DISTANCE;
        // The exponential makes the easing independent of the frame rate: with an easing of 0.1,
        // one frame of 0.1 seconds or two of 0.05 cover the same 63% of the way to a resting
        // target.
        const float weight = 1 - std::exp(-seconds / camera->pictureEasing);
        eased =
            cut ? target
                : Pose{lerp(eased.position, target.position, weight), slerp(eased.rotation, target.rotation, weight)};
        camera->hasEasedPose = true;
    }
}

} // namespace lw
