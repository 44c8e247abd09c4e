/*
 * Holds the camera's height between terrain and ceiling, sets its roll, and steers it after a
 * followed object. The frame step lifts it off the ground and updates the altitude slider, while a
 * 0.05 second timer caps the height and copies the roll from DroneScript. Following keeps two
 * separate latches, one over the ground and one for height. A latch takes a goal when the target
 * has moved beyond its slack and holds it until DroneScript reports arrival, so moveToPosition
 * must be called again and again for the camera to get there.
 */
#include "game/support/main_camera_script.h"
#include "game/control/scene_links.h"

#include "engine/scene/scene.h"
#include "engine/terrain/terrain.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/tutorial_locks.h"
#include "game/support/drone_script.h"
#include "game/support/drone_state.h"

namespace lw {

namespace {

constexpr float DOCKED_PITCH = 15;
constexpr float ZOOM_GROUND_CLEARANCE = 1;
constexpr float LOOK_AHEAD = 5;
constexpr float FOLLOW_SPEED = 15;
// How far the followed object may move, over the ground and in height, before the drone goes after it.
constexpr float FOLLOW_SLACK = 5;
constexpr float FOLLOW_HEIGHT_SLACK = 0.1f;

} // namespace

void MainCameraScript::start() {
    droneScript = object().get<DroneScript>();
    menuOptionsControllerScript = SceneLinks::menuOptionsControllerScript;
    object().setEulerAngles(withY(object().eulerAngles(), 180));
    every(0, 0.05f, "applyCeilingAndRoll", &MainCameraScript::applyCeilingAndRoll);
}

void MainCameraScript::frame() {
    if (droneScript->isOutOfAction())
        return;
    // The floor follows the terrain: over ground at 30 the default clearance of 8 gives 38, so a
    // camera at 35 is lifted to 38.
    const float lowest = Terrain::groundHeight(position()) + groundClearance;
    if (position().y < lowest && keepsGroundClearance()) {
        if (DroneScript::isDocked)
            setDockedRotation();
        setHeight(lowest);
    }
    // Runs even when no height was set above, since DroneScript moves the same object.
    syncHeightToAltitudeSlider();
}

// While this is false, as during take-off or on the way to a marine, the drone may come lower than
// groundClearance.
bool MainCameraScript::keepsGroundClearance() const {
    return DroneScript::isAirborn && !DroneScript::isTakingOff && !DroneState::isDroneTrackingMarine &&
           !DroneScript::isFlyingTowardsAnyMarine();
}

void MainCameraScript::applyCeilingAndRoll() {
    if (position().y > maxCameraHeight)
        setHeight(maxCameraHeight);
    // Pitch and yaw are read back and kept, so the direction set by lookAt survives; the roll
    // alone is replaced.
    const Vec3 angles = object().eulerAngles();
    object().setEulerAngles({angles.x, angles.y, droneScript->currentRotationZ});
}

void MainCameraScript::adjustZoom(float zoomAmount) {
    if (TutorialLocks::blockAltitudeChange || droneScript->isOutOfAction())
        return;
    // The higher of two floors counts: with the default minimum of 20, ground at 10 gives 20 and
    // ground at 50 gives 51.
    const float lowest = std::max(minCameraHeight, Terrain::groundHeight(position()) + ZOOM_GROUND_CLEARANCE);
    // Over very high ground the ceiling wins.
    setHeight(std::min(std::max(position().y - zoomAmount, lowest), maxCameraHeight));
    syncHeightToAltitudeSlider();
}

void MainCameraScript::zoomToPercentage(float zoomPercentageAmount) {
    // With the default ends of 20 and 160, an amount of 50 gives 20 + 1.4 * 50 = 90. Ground
    // clearance is left to frame().
    setHeight(minCameraHeight + (maxCameraHeight - minCameraHeight) / 100 * zoomPercentageAmount);
    syncHeightToAltitudeSlider();
}

void MainCameraScript::syncHeightToAltitudeSlider() {
    // The inverse of zoomToPercentage, as a fraction: at the defaults a height of 90 gives 70 /
    // 140 = 0.5. The two ends must differ.
    const float fraction = (position().y - minCameraHeight) / (maxCameraHeight - minCameraHeight);
    menuOptionsControllerScript->setAltitudeSliderValue(fraction);
}

void MainCameraScript::setDockedRotation() {
    const Vec3 angles = object().localEulerAngles();
    object().setLocalEulerAngles({DOCKED_PITCH, angles.y, angles.z});
}

void MainCameraScript::moveToPosition(const SceneObject& target, const SceneObject& lookAtObj, bool lookAheadOfObject) {
    followOverGround(target.position());
    if (lookAheadOfObject) {
        const SceneObject& carrier = *lookAtObj.parent();
        // With its y zeroed, the forward direction keeps the aim point level with the carrier even
        // when the carrier is tilted.
        lookAt(carrier.position() + withY(carrier.forward(), 0) * LOOK_AHEAD);
    } else {
        lookAtObject(lookAtObj);
    }
    followInHeight(target.position(), target.parent()->position().y);
}

void MainCameraScript::followOverGround(Vec3 goal) {
    // Distance is measured from the goal last taken, not from the last step, so slow drift adds up
    // until it passes 5. During a move the goal stays fixed.
    if (!moveToAdjustedPosition && flatDistance(goal, lastPositionChangedAt) > FOLLOW_SLACK) {
        lastPositionChangedAt = goal;
        moveToAdjustedPosition = true;
    }
    if (!moveToAdjustedPosition)
        return;
    if (droneScript->isAtTargetPosition(lastPositionChangedAt))
        moveToAdjustedPosition = false;
    else
        droneScript->runTowardsGridRefMaintainHeight(lastPositionChangedAt, FOLLOW_SPEED);
}

// A fall of the reference height is taken up at once; a rise waits for the move that is under way.
void MainCameraScript::followInHeight(Vec3 goal, float referenceHeight) {
    // Compares magnitudes: from 10 to 10.5 is a rise of 0.5. The starting value of -100 counts as
    // 100, so a first reference height of 40 is a fall of 60 and is taken up at once.
    const float rise = std::abs(referenceHeight) - std::abs(lastHeightChangedAt);
    if ((rise > FOLLOW_HEIGHT_SLACK && !moveToPositionAdjustHeight) || -rise > FOLLOW_HEIGHT_SLACK) {
        lastHeightChangedAt = referenceHeight;
        moveToPositionAdjustingHeightTo = goal;
        moveToPositionAdjustHeight = true;
    }
    if (!moveToPositionAdjustHeight)
        return;
    droneScript->adjustHeightTowards(moveToPositionAdjustingHeightTo, 1);
    moveToPositionAdjustHeight = !droneScript->isAtTargetHeight(moveToPositionAdjustingHeightTo);
}

void MainCameraScript::lookAtObject(const SceneObject& other) {
    lookAt(other.position());
}

void MainCameraScript::lookAt(Vec3 point) {
    object().lookAt(point);
}

void MainCameraScript::setHeight(float height) {
    object().setPosition(withY(position(), height));
}

} // namespace lw
