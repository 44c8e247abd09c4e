/*
 * Aims the helmet camera view for the marine whose feed is on display. Each pass draws or keeps a
 * random glance, turns its age into a limit on this frame's turn, and sends the manager target
 * angles for the marine's activity and then for combat. The camera position is chosen along the
 * way and sent last. The remaining methods pass the marine's name, number and picture noise to the
 * same manager.
 */
#include "engine/core/random.h"
#include "game/interface/display_state.h"
#include "game/interface/helmet_camera_manager_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/rig_poses.h"

namespace lw {
namespace {

// Degrees a second.
constexpr float GLANCE_SPEED = 30;
constexpr float SNAP_SPEED = 120;

constexpr float LIVE_FEED_NOISE = 0.15f;

void turnCameras(Vec3 angles, float maxTurn) {
    HelmetCameraManagerScript::INSTANCE->adjustRotation(angles.x, angles.y, angles.z, maxTurn);
}

} // namespace

bool MarineScriptNew::isHelmetCameraShown() const {
    return DisplayState::marineScriptCurrentlyDisplayingHeadCam.get() == this;
}

void MarineScriptNew::repositionHeadCamRotationDependingOnAnimationNameForCurrentState() {
    if (!HelmetCameraManagerScript::INSTANCE)
        return;
    Vec3 place = RigPoses::HELMET_CAMERA;
    if (isHelmetCameraShown()) {
        // Speed times frame time gives the most degrees the view may turn in this frame: at 120
        // degrees a second, a frame of 0.02 seconds allows 2.4.
        const float maxTurn = updateHeadCamJitter() * Time::frameTime();
        poseHeadCamForActivity(maxTurn);
        if (isCombatState(state)) {
            poseHeadCamForCombat(maxTurn);
            if (usingMotionTracker && (isIdle || isRunning))
                place = RigPoses::HELMET_CAMERA_OVER_SCANNER;
        }
    }
    HelmetCameraManagerScript::INSTANCE->adjustPosition(place);
}

// The marine glances about every few seconds. Returns how quickly the view turns.
float MarineScriptNew::updateHeadCamJitter() {
    const float now = Time::now();
    // The wait is redrawn along with the glance, between 1 and 6 seconds, so the glances keep no
    // regular beat.
    if (now > timeLastRandomizedHeadCamRotation + frequencyRandomizedHeadCamRotation) {
        Random& random = Random::decoration();
        randomizedHeadCamRotationOffset = {random.range(0, 4), random.range(-15, 15), random.range(-1, 1)};
        frequencyRandomizedHeadCamRotation = random.range(1, 6);
        timeLastRandomizedHeadCamRotation = now;
    }
    // A glance drawn at 10 seconds is followed at 30 degrees a second until 12 and at 120 after
    // that. A weapon switch gives the fast rate at once for half a second, so the view keeps up
    // with the new pose.
    const bool hasSettled = now > timeLastRandomizedHeadCamRotation + 2;
    const bool hasJustSwitchedWeapon = now < timeLastSwitchedWeapon + 0.5f;
    return hasSettled || hasJustSwitchedWeapon ? SNAP_SPEED : GLANCE_SPEED;
}

void MarineScriptNew::poseHeadCamForActivity(float maxTurn) {
    const Vec3 glance = randomizedHeadCamRotationOffset;
    if (isIdle && usingMotionTracker) {
        turnCameras(glance + Vec3{45, -10, 10}, maxTurn);
        RigPoses::SCANNER_STANDING.applyTo(*handHeldScanner);
    } else if (isIdle) {
        // Crouching with the rifle fixes the third angle at 20 and ignores the glance for it.
        turnCameras({glance.x, glance.y, crouchesWithRifle() ? 20 : glance.z}, maxTurn);
    } else if (isRunning && usingMotionTracker) {
        turnCameras({glance.x + 45, -10, glance.z + 10}, maxTurn);
        RigPoses::SCANNER_RUNNING.applyTo(*handHeldScanner);
    } else if (isRunning) {
        turnCameras(glance + Vec3{0, 0, 10}, maxTurn);
    }
}

void MarineScriptNew::poseHeadCamForCombat(float maxTurn) {
    const float tilt = isACroucher ? 0 : 20;
    // The guard counts only in close quarters. With a glance of {2, 5, 0}, a marine who is no
    // croucher gets {22, 5, 0}, or {-18, 5, 10} behind its guard.
    const bool isBehindGuard = state == STATE_CLOSE_QUARTERS_COMBAT && isShieldingMyself;
    turnCameras(randomizedHeadCamRotationOffset + (isBehindGuard ? Vec3{-tilt, 0, 10} : Vec3{tilt, 0, 0}), maxTurn);
}

void MarineScriptNew::refreshHelmetCamPrompt() const {
    HelmetCameraManagerScript::INSTANCE->setHeadingValue(surname, firstName, serialNumber);
}

void MarineScriptNew::resetHeadCamFeed() {
    if (HelmetCameraManagerScript::INSTANCE)
        HelmetCameraManagerScript::INSTANCE->setCameraNoise(LIVE_FEED_NOISE);
}

void MarineScriptNew::disruptHeadCamFeed() const {
    if (HelmetCameraManagerScript::INSTANCE)
        HelmetCameraManagerScript::INSTANCE->setCamEffectsMarineDead(marineNumber);
}

} // namespace lw
