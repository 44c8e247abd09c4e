/*
 * Turns the chest towards the gun target and then fits the weapons to the hands. The weapon pose
 * is looked up from the marine's activity and the name of its animation, and the flamethrower
 * narrows those names to the standing ones. Without a chest or a target, nothing is posed.
 */
#include "game/marines/marine_script_simplified.h"

#include "game/marines/rig_poses.h"

#include <optional>

namespace lw {
namespace {

constexpr float SECONDS_AIMING_AFTER_A_SHOT = 3;
constexpr Vec3 CROUCHING_CAMERA_TILT{0, 0, 22};

std::optional<RigPoses::Weapons> weaponPoseOf(const MarineScriptSimplified& marine) {
    using namespace RigPoses;
    const bool hasJustFired = Time::now() < marine.lastFiredTime + SECONDS_AIMING_AFTER_A_SHOT;
    // An idle marine keeps its weapon in the attacking pose for a while: after a shot at 10.0 it
    // does so until just before 13.0.
    if (marine.isFighting || (marine.isIdle && hasJustFired)) {
        const Pose& rifle = WEAPONS_ATTACKING.pulseRifle;
        if (marine.getFightingAnimationName() == "attack1")
            return Weapons{rifle, {rifle.position, marine.weaponAdjustRotationAttack1}};
        if (marine.getFightingAnimationName() == "attack_crouching")
            return WEAPONS_CROUCHING;
    } else if (marine.isIdle) {
        if (marine.getIdleAnimationName() == "idle1")
            return Weapons{WEAPONS_STANDING.pulseRifle};
        if (marine.getIdleAnimationName() == "idle_crouching")
            return WEAPONS_CROUCHING;
    } else if (marine.isRunning && marine.runningAnimationName == "running1") {
        return WEAPONS_RUNNING;
    }
    // No pose is known for this animation, so the caller leaves both weapons as they are.
    return std::nullopt;
}

} // namespace

std::string_view MarineScriptSimplified::getIdleAnimationName() const {
    // With the flamethrower even a croucher idles upright, so the crouching weapon pose is not
    // chosen.
    return carriesFlameThrower() ? std::string_view("idle1") : idleAnimationName;
}

std::string_view MarineScriptSimplified::getFightingAnimationName() const {
    return carriesFlameThrower() ? std::string_view("attack1") : fightingAnimationName;
}

void MarineScriptSimplified::repositionPulseRifleDependingOnAnimationNameForCurrentState() {
    if (const std::optional<RigPoses::Weapons> pose = weaponPoseOf(*this)) {
        pose->pulseRifle.applyTo(*pulseRifle);
        pose->flameThrower.applyTo(*flameThrower);
    }
}

void MarineScriptSimplified::lateFrame() {
    if (!chest || !gunTarget)
        return;
    // lookAt has to come first, as the offset is a turn away from the aimed direction.
    chest->lookAt(gunTarget->position()).turnBy(chestTurn());
    if (!pulseRifle || !flameThrower)
        return;
    repositionPulseRifleDependingOnAnimationNameForCurrentState();
    if (isACroucher && helmetCameraPosition)
        helmetCameraPosition->setLocalEulerAngles(CROUCHING_CAMERA_TILT);
}

// Goes by isACroucher and not by the animation, so a croucher with the flamethrower keeps an
// offset of its own.
Vec3 MarineScriptSimplified::chestTurn() const {
    if (carriesFlameThrower())
        return isACroucher ? chestRotationOffsetFlameThrower : chestRotationOffsetWhenStandingFlameThrowwer;
    return isACroucher ? chestRotationOffset : chestRotationOffsetWhenStanding;
}

} // namespace lw
