/*
 * Works out once, from a camera's drawn pose, the axes, matrices, frustum and effect strengths
 * that drawing its picture needs. The tests and measures then read that state, and the view keeps
 * a reference to its camera, which must outlive it. nearGround bounds the ground in sight, and
 * snapped steadies such a patch.
 */
#include "platform/render/view.h"

#include "engine/scene/scene_object.h"
#include "engine/terrain/terrain.h"

#include <glm/ext/matrix_transform.hpp>

namespace lw {
namespace {

// A patch's side is a power of this, so that it seldom changes.
constexpr float PATCH_GROWTH = 1.2f;

Mat4 matrixOf(const Camera::Pose& pose) {
    return glm::translate(Mat4(1), pose.position) * glm::mat4_cast(pose.rotation);
}

} // namespace

// The side stays as it is, so the grid does too: a side of 46 and 23 cells give steps of 2, and a
// centre at x = 7.3 goes to 8.
GroundPatch GroundPatch::snapped(int cells) const {
    const float cell = side / float(cells);
    return {glm::round(centre / cell) * cell, side};
}

View::View(const Camera& camera, float pictureHeight)
    : camera(camera), worldToClip(camera.worldToClip(camera.drawnPose())), frustum(worldToClip),
      pictureHeight(pictureHeight), pixelsAtUnitDistance(pictureHeight / 2 / camera.halfExtentAt(1).y) {
    const Mat4 drawn = matrixOf(camera.drawnPose());
    right = drawn[0];
    up = drawn[1];
    forward = drawn[2];
    eye = drawn[3];
    // Undoes the plain pose and then applies the drawn one, so that a thing keeps its place
    // relative to the camera.
    trail = drawn * glm::inverse(matrixOf(camera.pose()));

    for (const Component* component : camera.object().components())
        if (const auto* effect = dynamic_cast<const ImageEffect*>(component); effect && effect->isLive()) {
            // Effects of one kind do not add up: 0.3 and 0.5 give 0.5.
            effects[effect->kind] = std::max(effects[effect->kind], clamp01(effect->intensity));
            flipIntensity = std::max(flipIntensity, effect->flipIntensity);
        }
}

bool View::shows(const SceneObject& object) const {
    return camera.cullingMask & maskOf(object.layer());
}

bool View::carries(const SceneObject& object) const {
    return camera.pictureEasing > 0 && object.isWithin(camera.object());
}

GroundPatch View::nearGround() const {
    const float ground = Terrain::groundHeight(eye);
    const float altitude = std::max(eye.y - ground, 1.0f);
    const float reach = camera.orthographic ? camera.farClip : std::min(camera.farClip, 130 + altitude * 1.8f);

    Vec3 low = eye + withY(forward, 0) * std::min(altitude, reach);
    Vec3 high = low;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 spread = corner * camera.halfExtentAt(1);
        const Vec3 aside = right * spread.x + up * spread.y;
        const Vec3 direction = camera.orthographic ? forward : normalized(forward + aside);
        // A falling ray stops at the ground plane; one that is level or rises never meets it and
        // gets the full reach.
        const float run = direction.y < 0 ? std::min(altitude / -direction.y, reach) : reach;
        const Vec3 end = eye + direction * run + (camera.orthographic ? aside : ORIGIN);
        low = glm::min(low, end);
        high = glm::max(high, end);
    }
    const float side = std::max({high.x - low.x, high.z - low.z, 40.0f}) * 1.05f;
    // The side is rounded up to a power of 1.2: the smallest, 40 * 1.05 = 42, becomes 1.2^21,
    // about 46.
    return {withY((low + high) / 2.0f, ground),
            std::pow(PATCH_GROWTH, std::ceil(std::log(side) / std::log(PATCH_GROWTH)))};
}

} // namespace lw
