/*
 * Moves the drone in short timed steps. Each step picks between a wreck that falls, a broken-down
 * drone without a picture, and a working one that flies its current mode. The modes are flags set
 * by the orders, and a step serves the first one set in a fixed order of precedence, then clears
 * it on arrival. Each flight is built from the same small moves and arrival tests, so nothing
 * waits or blocks: progress is read again from the drone's position at every step.
 */
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/terrain/terrain.h"
#include "game/control/run_state.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/scene_paths.h"
#include "game/support/drone_console.h"
#include "game/support/drone_script.h"
#include "game/support/drone_state.h"
#include "game/support/drone_warning_alarm.h"
#include "game/support/main_camera_script.h"
#include "game/support/spinners.h"
#include "game/support/steering.h"

namespace lw {

namespace {

constexpr float FLIGHT_STEP = 0.05f;
constexpr float SIGHT_RANGE = 100000;
constexpr float FALL_SPEED = 5;
// Divides the rotors' speed once per flight step, not once per second.
constexpr float ROTOR_SLOWDOWN = 1.1f;
// Degrees a second.
constexpr float KNOCK_ROLL_SPEED = 15;
// Where the drone stops, from the marine that it flies to.
constexpr Vec3 MARINE_VIEWPOINT{-50, 50, -50};

} // namespace

void DroneScript::start() {
    INSTANCE = this;
    state = STATE_ONLINE;
    resetStatics();

    // Fetched before the timers start, since a flight step that changes the height uses this
    // script.
    mainCameraScript = droneCamera->object().get<MainCameraScript>();
    previousCameraAngle = droneCamera->object().eulerAngles().x;

    every(0, FLIGHT_STEP, "flightStepTimed", &DroneScript::flightStepTimed);
    startPowerTimers();
}

void DroneScript::randomizeDroneStartRotation() {
    // Only chooses the heading; positionAtLandingSiteImmediate() puts it on the drone, so it has
    // to run afterwards for the new heading to show.
    landingRotation = {LANDED_PITCH, Random::play().range(1, 359), 0};
}

void DroneScript::positionAtLandingSiteImmediate() {
    object().setPosition(landingPosition).setLocalEulerAngles(landingRotation);
}

void DroneScript::returnToHomeHoveringPosition() {
    isReturningToHomeHoveringPosition = true;
    cancelAllFlyToMarines();
    cancelReturnToDock();
}

void DroneScript::returnToDock() {
    isReturningToDock = true;
    cancelAllFlyToMarines();
    cancelReturnToHomeHoveringPosition();
}

void DroneScript::flyTowardsMarine(int marineNumber) {
    // Clearing the old marine flags first leaves one set at most. flyToMarine() takes the first
    // flag that it finds, so an older order to a lower number would otherwise win.
    cancelAllFlyToMarines();
    cancelReturnToDock();
    cancelReturnToHomeHoveringPosition();
    isFlyingTowardsMarine.at(marineNumber - 1) = true;
}

void DroneScript::cancelAllFlyToMarines() {
    isFlyingTowardsMarine = {};
}

// Both cancels flip the follow switch as well, so whoever sends the drone somewhere turns following off afterwards.
void DroneScript::cancelReturnToDock() {
    isReturningToDock = false;
    DroneConsole::toggleFollowMarineSwitch();
}

void DroneScript::cancelReturnToHomeHoveringPosition() {
    isReturningToHomeHoveringPosition = false;
    DroneConsole::toggleFollowMarineSwitch();
}

void DroneScript::cancelAllAutonomousFlightModes() {
    // Following is ended by writing its flag directly, because the follow switch would turn it on
    // if it was off.
    clearDestination();
    DroneState::isDroneTrackingMarine = false;
}

// Drops each destination without flipping the follow switch, unlike the two cancels above. A
// pending take-off climb is kept too.
void DroneScript::clearDestination() {
    isReturningToDock = false;
    isReturningToHomeHoveringPosition = false;
    isFlyingTowardsMarine = {};
    isLandingAtHomePosition = false;
}

bool DroneScript::isFlyingTowardsAnyMarine() {
    return std::ranges::count(isFlyingTowardsMarine, true) > 0;
}

void DroneScript::flightStepTimed() {
    if (RunState::waveFailed || RunState::waveCompleted)
        DroneWarningAlarm::off();

    // The order of the tests matters: a lost drone falls even if it was also broken down, and a
    // broken-down one gets no movement from this step.
    if (state != STATE_ONLINE) {
        fallToGround();
    } else if (isTemporarilyDead) {
        showCameraFeed(false);
    } else {
        easeKnockRoll();
        refreshPicture();
        flyCurrentMode();
    }
}

void DroneScript::easeKnockRoll() {
    // A knock swings the drone out and back: with a target of 30 degrees it rolls for about 2
    // seconds at 15 degrees a second, then the target becomes 0 and it levels out over 2 more. The
    // exact comparison relies on moveTowards() ending precisely on its target.
    if (currentRotationZ == knockedToRotation)
        knockedToRotation = 0;
    else
        currentRotationZ = moveTowards(currentRotationZ, knockedToRotation, Time::frameTime() * KNOCK_ROLL_SPEED);
}

void DroneScript::flyCurrentMode() {
    // Turns false once the approach is complete or no marine is selected, which frees the flight
    // step from following.
    const bool isApproachingMarine = DroneState::isDroneTrackingMarine &&
                                     !DroneState::droneTrackingMarineMovementComplete &&
                                     SelectionState::currentlySelectedMarine;
    const bool hasDestination = isReturningToDock || isReturningToHomeHoveringPosition || isFlyingTowardsAnyMarine() ||
                                isApproachingMarine || isLandingAtHomePosition;
    // Once the drone is with its marine the controller's timer does the flying, and the autopilot is still engaged.
    showAutopilotEngaged(hasDestination ||
                         (DroneState::isDroneTrackingMarine && SelectionState::currentlySelectedMarine));
    returnToDockSelected->setActive(isReturningToDock);
    returnToBaseSelected->setActive(isReturningToHomeHoveringPosition && !isReturningToDock);

    // One mode flies per step. A lower mode whose flag is also set waits: a landing, for example,
    // starts only when docking, flying home and both kinds of flight to a marine are over.
    if (isReturningToDock)
        flyToDock();
    else if (isReturningToHomeHoveringPosition)
        flyHome();
    else if (isFlyingTowardsAnyMarine())
        flyToMarine();
    else if (isApproachingMarine)
        approachSelectedMarine();
    else if (isLandingAtHomePosition)
        landOnPlate();
}

void DroneScript::flyToDock() {
    // The flight has three legs: change to hovering height, cross to a point over the dock, then
    // sink to the plate. The position test ignores height, so it stays true during the descent and
    // the drone isn't sent back up.
    if (!isAtTargetPosition(dockHoveringPosition)) {
        if (isAtTargetHeight(dockHoveringPosition))
            runTowards(dockHoveringPosition, movementSpeed);
        else
            adjustHeightTowards(dockHoveringPosition, 2);
    } else if (!isAtTargetHeight(landingPosition)) {
        adjustHeightTowards(landingPosition, 1);
    } else {
        isReturningToDock = false;
        returnToDockSelected->hide();
    }
}

void DroneScript::flyHome() {
    // A take-off climbs on the spot until it is at hovering height, so the drone leaves the ground
    // before it moves sideways.
    if (isTakingOff) {
        if (isAtTargetHeight(homeHoveringPosition))
            isTakingOff = false;
        else
            adjustHeightTowards(homeHoveringPosition, 0.7f);
    } else if (!isAtTargetHeight(homeHoveringPosition) || !isAtTargetPosition(homeHoveringPosition)) {
        adjustHeightTowards(homeHoveringPosition, 1);
        runTowards(homeHoveringPosition, movementSpeed);
        rotateTowardsPosition(baseBuilding->position(), 1);
    } else if (isLookingAtBase()) {
        // Arriving isn't enough to end the flight home: the drone turns on the spot until its
        // camera's ray meets the base.
        isReturningToHomeHoveringPosition = false;
    } else {
        rotateTowardsPosition(baseBuilding->position(), 0.7f);
    }
}

void DroneScript::flyToMarine() {
    // Needs at least one flag set, which flyCurrentMode() checks first. With none, the index would
    // lie past the last marine.
    const auto index = std::ranges::find(isFlyingTowardsMarine, true) - isFlyingTowardsMarine.begin();
    const Vec3 marinePosition = SquadState::marine[index]->position();
    // Worked out anew at each step, so the goal moves with the marine. One at (100, 10, 200) gives
    // a goal of (50, 60, 150).
    const Vec3 goal = marinePosition + MARINE_VIEWPOINT;
    if (isAtTargetPosition(goal) && isAtTargetHeight(goal)) {
        cancelAllFlyToMarines();
    } else {
        runTowards(goal, movementSpeed);
        adjustHeightTowards(goal, 0.5f);
    }
    rotateTowardsPosition(marinePosition, 1);
    // Drops any unfinished take-off climb, so that a later flight home goes straight to its
    // combined climb and crossing.
    isTakingOff = false;
}

void DroneScript::approachSelectedMarine() {
    const MarineScriptNew& marine = *SelectionState::currentlySelectedMarineScript;
    const Vec3 goal = marine.trackingCameraDronePositionCloser->position();
    const bool isAtPosition = isAtTargetPosition(goal);
    const bool isAtHeight = isAtTargetHeight(goal);
    // Judged before this step's move, so arrival is noticed one step later. Once true, this method
    // is no longer called and droneTrackingMarine() takes over.
    DroneState::droneTrackingMarineMovementComplete = isAtPosition && isAtHeight;
    if (!isAtPosition)
        runTowards(goal, movementSpeed);
    if (!isAtHeight)
        adjustHeightTowards(goal, 1);
    rotateTowardsPosition(marine.trackingCameraDroneLookAtPointCloser->position(), 5);
}

void DroneScript::landOnPlate() {
    if (!isAtTargetPosition(landingPosition)) {
        // The goal includes the height, so the drone slopes down on its way; the next branch
        // covers any height still left.
        runTowards(landingPosition, movementSpeed);
    } else if (!isAtTargetHeight(landingPosition)) {
        adjustHeightTowards(landingPosition, 2);
    } else {
        isLandingAtHomePosition = false;
        isTakingOff = false;
    }
    rotateTowardsPosition(landingPosition, 1);
}

void DroneScript::fallToGround() {
    DroneWarningAlarm::off();
    // A wreck has nothing left to dock for.
    hudBatteryCriticalMessage->hide();
    hudArmourCriticalMessage->hide();
    dustFromGroundProximity->hide();
    dustFromGround->hide();
    DroneMaintenanceScreenDroneIsLostMessage->show();
    // This runs again at every step of a wreck, so the rotors wind down gradually: after 10 steps
    // they keep about 39% of their speed (1 / 1.1^10).
    leftRotorScript->rotationSpeed /= ROTOR_SLOWDOWN;
    rightRotorScript->rotationSpeed /= ROTOR_SLOWDOWN;

    // The margin covers the rounding of a position that is set through a parent.
    const Vec3 ground = Terrain::onGround(position());
    if (position().y > ground.y + 0.001f) {
        runTowards(ground, FALL_SPEED);
    } else {
        disableRotorsAndCamFeed();
        alienCollider->hide();
        closeQuartersCollider->hide();
    }
    // Pitch is levelled and the heading kept. The roll stays as the last knock left it, since
    // easeKnockRoll() doesn't run for a wreck.
    object().setEulerAngles({0, object().eulerAngles().y, currentRotationZ});
}

// A climb may overshoot by less than a step; a descent never does.
void DroneScript::adjustHeightTowards(Vec3 goal, float factor) {
    const float step = Time::frameTime() * altitudeChangeSpeed * factor;
    const float height = position().y;
    // With a step of 0.1, a climb from 9.95 to 10 ends at 10.05, well inside the tolerance of
    // isAtTargetHeight(). A descent from 10.05 stops at exactly 10.
    object().setPosition(withY(position(), height < goal.y ? height + step : std::max(height - step, goal.y)));
    mainCameraScript->syncHeightToAltitudeSlider();
}

void DroneScript::runTowards(Vec3 goal, float speed) {
    // Moves along the straight line to the goal, height included, so a caller that also adjusts
    // the height changes it twice in a step.
    object().setPosition(moveTowards(position(), goal, Time::frameTime() * speed));
}

void DroneScript::runTowardsGridRefMaintainHeight(Vec3 goal, float speed) {
    runTowards(withY(goal, position().y), speed);
}

void DroneScript::rotateTowardsPosition(Vec3 point, float factor) {
    // The factor counts squared: 0.7 turns at 0.49 of the rotation speed, and 5 at 25 times it.
    turnTowards(object(), point, rotationSpeed * factor * factor);
}

bool DroneScript::isAtTargetHeight(Vec3 goal) const {
    // The tolerance lets a flight finish although its steps rarely hit the height exactly: for a
    // goal of 10, 9.7 is close enough and 9.5 isn't.
    return std::abs(goal.y - position().y) < 0.4f;
}

bool DroneScript::isAtTargetPosition(Vec3 goal) const {
    const Vec3 offset = goal - position();
    // Tests a square around the goal on the ground plane. Height is left out, so callers that need
    // it ask isAtTargetHeight() as well.
    return std::abs(offset.x) < 1 && std::abs(offset.z) < 1;
}

float DroneScript::directionToPosition(Vec3 point) const {
    // Both directions are flattened first, so neither the drone's pitch nor a difference in height
    // affects the angle.
    return angleBetween(withY(object().forward(), 0), withY(point - position(), 0));
}

bool DroneScript::isFacingObject(const SceneObject& other) const {
    return directionToPosition(other.position()) < 45;
}

bool DroneScript::isLookingAtBase() const {
    const SceneObject& eye = droneCamera->object();
    // The ray reports one hit, so another object on the same layers in front of the base makes
    // this false, as does hitting nothing.
    const auto hit = Physics::raycast({eye.position(), eye.forward()}, SIGHT_RANGE, lookingForBaseLayerMask);
    return hit && (hit->object->name() == Names::BASE_VISIBLE_TO_DRONE || hit->object->name() == Names::BASE_BUILDING);
}

} // namespace lw
