/*
 * Drives the truck to the place it was ordered to. An order sets the final target, and each
 * physics step then checks for arrival, chooses between a planned route and a straight run, moves
 * the truck and looks for a stall. The route is used inside the obstacle avoidance area, the
 * straight run elsewhere. Moving or standing is passed on through setIsMoving, which also drives
 * the sound, the wheels and the squad's crouch. The truck's place goes to the save record after
 * each move.
 */
#include "engine/physics/physics.h"
#include "engine/terrain/terrain.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/wave_parameters.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/obstacle_avoidance_bounds.h"
#include "game/marines/sit_on_landscape.h"
#include "game/marines/squad_state.h"
#include "game/saves/game_state_definition.h"
#include "game/support/spinners.h"
#include "game/support/steering.h"
#include "game/support/vehicle_parts.h"
#include "game/support/vehicle_script.h"

namespace lw {

namespace {

constexpr float MIN_SECONDS_BETWEEN_ORDERS = 0.3f;
constexpr float ARRIVAL_MARGIN = 0.6f;
constexpr float GROUND_CLEARANCE = 0.2f;
constexpr float BLOCKED_SECONDS = 2;
constexpr float SECONDS_BETWEEN_HALT_MESSAGES = 30;

Vec2 flat(Vec3 point) {
    return {point.x, point.z};
}

// The whole squad ducks when the truck sets off, on board or not.
void makeMarinesCrouch() {
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts) {
        if (!marine || marine->isDead || marine->isACroucher)
            continue;
        marine->isACroucher = true;
        marine->assignAnimationNames();
        marine->playIdleAnimation();
    }
}

} // namespace

void VehicleScript::setTarget(Vec3 target) {
    // After an accepted order, others are dropped for 0.3 seconds: one at 10.0 shuts out any
    // before 10.3.
    if (isDead || Time::now() < timeLastTargetPositionSet + MIN_SECONDS_BETWEEN_ORDERS)
        return;
    timeLastTargetPositionSet = Time::now();
    ultimateTargetPosition = target;
    // Clearing both flags makes the next call see the truck as just entering the area, so an order
    // given inside it gets a new route at once.
    isUsingObstacleAvoidanceRoute = false;
    isLeavingObstacleAvoidanceArea = false;
    replanPathToUltimateTargetPositionIfJustEnteredObstacleAvoidanceArea();
    state = STATE_RUN_TOWARDS_POSITION;
    SelectionState::repositionTargetMarkerIcon();
}

void VehicleScript::physicsStep() {
    if (RunState::isPausedOrPlacing())
        return;
    vehicleIsWreckedLabel->setActive(WaveParameters::waveTrucksAreRepairable && state == STATE_WRECKED);
    headLamps->setActive(WaveParameters::waveTrucksAreRepairable && state != STATE_WRECKED);
    if (isDead || state != STATE_RUN_TOWARDS_POSITION)
        return;

    const Vec3 remaining = ultimateTargetPosition - position();
    // Each axis is tested alone, so the margin is a square: 0.5 off on both counts as arrived.
    // Height is left out, because the ground sets it.
    if (std::abs(remaining.x) < ARRIVAL_MARGIN && std::abs(remaining.z) < ARRIVAL_MARGIN) {
        stopRunningTowardsPosition();
        return;
    }
    // This must precede the movement, which goes by the flag that it sets.
    replanPathToUltimateTargetPositionIfJustEnteredObstacleAvoidanceArea();
    applyRunToPositionMovement();
    checkForStall();
}

void VehicleScript::replanPathToUltimateTargetPositionIfJustEnteredObstacleAvoidanceArea() {
    const bool wasOnRoute = isUsingObstacleAvoidanceRoute;
    // Once the truck is leaving the area, this stays false until the next order, even if the truck
    // is still within the bounds.
    isUsingObstacleAvoidanceRoute =
        !isLeavingObstacleAvoidanceArea && ObstacleAvoidanceBounds::isWithinObstacleAvoidanceBounds(position());
    if (isUsingObstacleAvoidanceRoute && !wasOnRoute)
        replanPathToUltimateTargetPosition();
}

// The old route is dropped first: the truck may have left it long ago, and must not be drawn back to it.
void VehicleScript::replanPathToUltimateTargetPosition() {
    targetPosition = ObstacleAvoidanceBounds::getTargetPosition(position(), ultimateTargetPosition);
    obstacleAvoidanceTargetPosition->setPosition(targetPosition);
    interpolator = {};
    ForceSearchPath();
}

void VehicleScript::applyRunToPositionMovement() {
    // A block counts for two seconds after it was last noted, but a clear straight line to the
    // final target overrides it.
    if (isBlockedByObstacle() && !hasClearPathTowards(ultimateTargetPosition)) {
        haltAtObstacle();
        return;
    }
    if (isUsingObstacleAvoidanceRoute)
        followRoute();
    else
        runTowards(ultimateTargetPosition);
    // Both ways of moving may leave the truck above or below the terrain, so its height is set
    // afterwards, and only then is its place recorded.
    object().setPosition(Terrain::onGround(position(), GROUND_CLEARANCE + heightAdjustment));
    writePlaceToRecord();
}

bool VehicleScript::isBlockedByObstacle() const {
    return Time::now() < timeMovementLastBlocked + BLOCKED_SECONDS;
}

bool VehicleScript::hasClearPathTowards(Vec3 point) const {
    // The line runs level at the truck's own height, so a target on higher or lower ground does
    // not tilt it.
    return !Physics::linecast(position(), withY(point, position().y), obstacleLayermask);
}

void VehicleScript::haltAtObstacle() {
    // The state is left alone, so the truck drives on by itself when the way is free.
    setIsMoving(false);
    if (Time::now() > timeMovementLastBlockedMessageLastShown + SECONDS_BETWEEN_HALT_MESSAGES) {
        GeneralDialogWindow::displayMessage("Truck halted", "Halted due to obstacle.");
        timeMovementLastBlockedMessageLastShown = Time::now();
    }
}

void VehicleScript::followRoute() {
    Vec3 direction{};
    const Vec3 next = CalculateNextPosition(direction);
    // Heights are ignored, since the truck is put on the ground after each step and would seldom
    // match the route's height. An equal place means that the route has no further step to give.
    if (flat(next) != flat(position())) {
        setIsMoving(true);
        // Steering comes first: it needs the way from the present position to the next, which
        // would be zero after the move.
        steerTowards(next, direction);
        object().setPosition(next);
    } else if (ObstacleAvoidanceBounds::isWithinObstacleAvoidanceBounds(ultimateTargetPosition)) {
        // The route is spent, and this is as near as the truck can get.
        stopRunningTowardsPosition();
    } else {
        // The target lies outside the area, so from the next step the truck runs straight at it.
        isLeavingObstacleAvoidanceArea = true;
    }
}

void VehicleScript::steerTowards(Vec3 nextPosition, Vec3 direction) {
    const Vec3 way = withY(nextPosition - position(), 0);
    angleToNextPosition = angleBetween(way, withY(object().forward(), 0));
    // A negative dot product means that the next point is to the left, which gives -1. The angle
    // itself carries no sign.
    angleToNextPositionLeftOrRight = dot(way, object().right()) < 0 ? -1 : 1;
    turnAlongPath(direction);
}

void VehicleScript::runTowards(Vec3 point) {
    setIsMoving(true);
    object().setPosition(moveTowards(position(), point, speed * Time::frameTime()));
    turnTowards(object(), point, rotationSpeed);
    // Turning towards a point on a slope also pitches the truck, and this takes the pitch out
    // again.
    keepLevel(object());
}

void VehicleScript::stopRunningTowardsPosition() {
    SelectionState::hideTargetMarkerIfCurrentlySelectedVehicle(object());
    state = STATE_IDLE;
    setIsMoving(false);
}

// The order stays open; this only tells the passengers and the radio that the truck is standing.
void VehicleScript::checkForStall() {
    if (Time::now() <= previousPositionLastRecordedAtTime + 1)
        return;
    // The comparison must come before the overwrite below, or the truck would always seem to
    // stand.
    if (flat(position()) == positionOneSecondAgo)
        setIsMoving(false);
    positionOneSecondAgo = flat(position());
    previousPositionLastRecordedAtTime = Time::now();
}

void VehicleScript::setIsMoving(bool moving) {
    // Only the change from standing to moving counts, so the calls of every step do not go through
    // the squad again.
    if (moving && !isMoving)
        makeMarinesCrouch();
    isMoving = moving;
    showMotion(moving);
}

void VehicleScript::showMotion(bool moving) {
    soundTruckMoving->setActive(moving);
    for (const Ref<wheelSteeringScript>& steering : {wheelSteeringScriptFrontLeft, wheelSteeringScriptFrontRight}) {
        // A standing truck has its front wheels set straight.
        steering->rotation = moving ? angleToNextPosition : 0;
        steering->directionLeftOrRight = angleToNextPositionLeftOrRight;
    }
    for (std::size_t wheel = 0; wheel < wheelRotationScript.size(); ++wheel) {
        // Wheels 0, 3 and so on form the front axle. They get speed 0, but are switched on and off
        // with the rest.
        const bool isOnFrontAxle = wheel % 3 == 0;
        wheelRotationScript[wheel]->rotationSpeed = moving && !isOnFrontAxle ? wheelRotationSpeed : 0;
        wheelRotationScript[wheel]->setEnabled(moving);
        wheelSitOnLandscapeScript[wheel]->setEnabled(moving);
    }
}

void VehicleScript::writePlaceToRecord() const {
    GameStateDefinition& record = *SaveLinks::gameStateScript;
    const Vec3 angles = object().eulerAngles();
    record.truckPositionX = position().x;
    record.truckPositionY = position().y;
    record.truckPositionZ = position().z;
    record.truckRotationX = angles.x;
    record.truckRotationY = angles.y;
    record.truckRotationZ = angles.z;
}

} // namespace lw
