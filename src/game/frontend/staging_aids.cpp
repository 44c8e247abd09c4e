/*
 * Places, aims and tilts objects, mostly by recomputing their transform each frame from where
 * other things stand. The two slope behaviours share one helper and differ only in whether they
 * run in the frame or the late frame.
 */
#include "game/frontend/staging_aids.h"

#include "engine/physics/physics.h"

#include <limits>

namespace lw {
namespace {

void leanTowardsSlope(SceneObject& object) {
    // The ray goes straight down in world space from the object's position; with no hit the
    // rotation is left alone.
    const auto hit = Physics::raycast({object.position(), -WORLD_UP}, std::numeric_limits<float>::max(), ALL_LAYERS);
    if (hit)
        object.setRotation(rotationBetween(object.up(), lerp(object.up(), hit->normal, 0.1f)) * object.rotation());
}

} // namespace

void MoveLocalTransformToPosition::moveTo(float x, float y) {
    // With the object at (10, 5, 2), moveTo(0, 40) gives (10, 40, 2), so 0 cannot be used as a
    // destination.
    const Vec3 place = object().localPosition();
    object().setLocalPosition({x != 0 ? x : place.x, y != 0 ? y : place.y, place.z});
}

void LerpingTest::frame() {
    // With cube1 at (0, 0, 0) and cube2 at (3, 0, 0), cube3 lands at (5, 0, 0).
    cube3->setPosition(cube2->position() + normalized(cube2->position() - cube1->position()) * 2.0f);
}

void aaaa::frame() {
    const Quat towardsTarget = lookRotation(target->position() - position(), WORLD_RIGHT);
    const Vec3 angles = toEuler(slerp(object().localRotation(), towardsTarget, 360 * Time::frameTime()));
    // Only the pitch is kept, with its sign turned; yaw and roll are set to zero.
    object().setLocalEulerAngles({-angles.x, 0, 0});
}

void CubeScript::frame() {
    leanTowardsSlope(object());
}

void zzz::lateFrame() {
    leanTowardsSlope(object());
}

} // namespace lw
