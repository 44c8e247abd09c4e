/*
 * Turns orders into movement across the ground. setTarget stores the point, shares it with the
 * formation and picks the state; runOn then moves the marine one frame at a time. Outside the
 * obstacle bounds it runs straight at the target, and inside them it follows a searched path that
 * is planned again on entry or when the target changes. The turning and stance helpers at the end
 * also serve the fighting code.
 */
#include "engine/terrain/terrain.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/obstacle_avoidance_bounds.h"
#include "game/marines/squad_state.h"

namespace lw {
namespace {

// Seconds.
constexpr float ORDER_INTERVAL = 0.3f;

constexpr float GROUND_CLEARANCE = 0.2f;
constexpr float BOG_DEPTH = 0.6f;
constexpr float BOG_SLOWDOWN = 0.25f;

// A marine stands this many degrees off its target, which keeps the weapon out of the helmet camera's way.
constexpr float objectDirectionOffsetForHeadcamView = 16;
constexpr float objectDirectionOffsetForHeadcamViewFlameThrower = 20;

constexpr std::array<Vec2, 10> MINER_OFFSETS{
    {{-1, -1}, {3, 3}, {3, 2}, {3, 1}, {2, 3}, {2, 2}, {2, 1}, {1, 3}, {1, 2}, {1, 1}}};

// Height is left out because standOnGround decides it. The comparison is exact, so arrival relies
// on moveTowards ending on the point itself.
bool isAtSameSpot(Vec3 a, Vec3 b) {
    return a.x == b.x && a.z == b.z;
}

} // namespace

void MarineScriptNew::setTarget(Vec3 targetPos) {
    // An order that comes within 0.3 seconds of the last accepted one is dropped, not kept for
    // later.
    if (isDead || Time::now() < timeLastTargetPositionSet + ORDER_INTERVAL)
        return;
    timeLastTargetPositionSet = Time::now();
    headFor(targetPos);

    // A marine in a fight carries on, and takes up the order afterwards.
    if (state == STATE_RIDING_ON_VEHICLE || (state == STATE_IDLE && isRidingOnTruck))
        exitTruck(targetPos);
    else if (state == STATE_IDLE)
        requestOnOrder(instructedToBoardTruck ? STATE_RUN_TOWARDS_VEHICLE : marchingState());
    else if (state == STATE_RUN_TOWARDS_VEHICLE || instructedToBoardTruck)
        cancelBoarding();

    SelectionState::repositionTargetMarkerIcon();
    if (isInFormation)
        resumeFormationOnOrder();
}

// A leader takes the point for the whole formation. Any other member hands it to the leader as an
// order, so the leader's own death and order interval can still turn it down.
void MarineScriptNew::headFor(Vec3 point) {
    ultimateTargetPosition = point;
    SelectionState::showTargetMarkerIfCurrentlySelectedMarine(object());
    if (isInFormation && isFormationLeader())
        takeFormationTarget(point);
    else if (isInFormation)
        formationLeaderMarineScript->setTarget(point);
    if (ObstacleAvoidanceBounds::isWithinObstacleAvoidanceBounds(position()))
        replanPathToUltimateTargetPosition();
}

int MarineScriptNew::marchingState() const {
    return isInFormation ? STATE_IN_FORMATION : STATE_RUN_TOWARDS_POSITION;
}

// Every member sets off, each as soon as its last change of state allows.
void MarineScriptNew::resumeFormationOnOrder() {
    for (const Ref<MarineScriptNew>& member : SquadState::marineScripts)
        if (member && member->isInFormation && !member->isDead)
            member->requestOnOrder(STATE_IN_FORMATION);
}

// Does nothing in other states, so the running code can call it on arrival without knocking a
// marine out of its formation or a fight.
void MarineScriptNew::stopRunningTowardsPosition() {
    if (state != STATE_RUN_TOWARDS_POSITION)
        return;
    SelectionState::hideTargetMarkerIfCurrentlySelectedMarine(object());
    becomeIdle();
}

// Tests a square, not a circle, and ignores height: with a range of 2, a marine 1.9 off along both
// axes has arrived although it is about 2.7 away.
bool MarineScriptNew::hasArrivedWithin(float range) const {
    const Vec3 remaining = ultimateTargetPosition - position();
    return std::abs(remaining.x) < range && std::abs(remaining.z) < range;
}

// Past the end of its path a marine runs straight on; another search would only call it back.
void MarineScriptNew::SearchPath() {
    if (interpolator.valid() && !targetReached)
        PathFollower::SearchPath();
}

void MarineScriptNew::replanPathToUltimateTargetPosition() {
    // Remembers which target the path was made for; a later difference from ultimateTargetPosition
    // is what shows that the target has moved.
    plannedUltimateTarget = ultimateTargetPosition;
    replanPathToPosition(ObstacleAvoidanceBounds::getTargetPosition(position(), ultimateTargetPosition));
    syncMirroredFields(*this, marineDefinitionScript, ultimateTargetPosition);
}

void MarineScriptNew::replanPathToPosition(Vec3 point) {
    targetPosition = point;
    ForceSearchPath();
}

// A formation changes a marine's target without an order, so that too calls for a new path.
void MarineScriptNew::replanPathToUltimateTargetPositionIfJustEnteredObstacleAvoidanceArea() {
    isUsingObstacleAvoidanceRoute = ObstacleAvoidanceBounds::isWithinObstacleAvoidanceBounds(position());
    // Stores this frame's answer and returns the last frame's in one step. A marine that stays
    // inside with the same target therefore plans once, on entry, and not in every frame.
    const bool wasInside = std::exchange(previousFrameWasUsingObstacleAvoidanceRoute, isUsingObstacleAvoidanceRoute);
    if (isUsingObstacleAvoidanceRoute && (!wasInside || plannedUltimateTarget != ultimateTargetPosition))
        replanPathToUltimateTargetPosition();
}

void MarineScriptNew::runOn() {
    // Has to come before the movement, which reads isUsingObstacleAvoidanceRoute to choose between
    // path and straight line.
    replanPathToUltimateTargetPositionIfJustEnteredObstacleAvoidanceArea();
    applyRunToPositionMovement();
}

// Steering works on the direction of travel, so the scanner's stance is taken off first and put back afterwards.
void MarineScriptNew::applyRunToPositionMovement() {
    const float stance = usingMotionTracker ? SCANNER_STANCE : 0;
    addToHeading(stance);
    // Once the path is used up, a target outside the bounds is reached by running straight on,
    // while one inside them may be blocked and needs settleForEndOfPath.
    if (!isUsingObstacleAvoidanceRoute)
        runStraight();
    else if (!targetReached)
        runAlongPath();
    else if (ObstacleAvoidanceBounds::isWithinObstacleAvoidanceBounds(ultimateTargetPosition))
        settleForEndOfPath();
    else
        runStraight();
    standOnGround();

    // Read while the stance is off, so that the scanner, lamp and formation label line up with the
    // direction of travel and not with the twisted body.
    const float travel = heading();
    addToHeading(-stance);
    orientAttachments(travel);
}

void MarineScriptNew::runStraight() {
    if (isAtSameSpot(position(), ultimateTargetPosition))
        return stopRunningTowardsPosition();
    setRunning();
    runTowards(ultimateTargetPosition);
}

void MarineScriptNew::runAlongPath() {
    // Without a usable path the run ends here instead of heading blindly through the obstacles.
    if (!interpolator.valid())
        return stopRunningTowardsPosition();
    setRunning();
    Vec3 direction;
    const Vec3 next = CalculateNextPosition(direction);
    turnAlongPath(direction);
    object().setPosition(next);
}

// The path ended short of a point that is blocked or walled in: this is as near as the marine can get.
void MarineScriptNew::settleForEndOfPath() {
    if (isAtSameSpot(interpolator.position(), ultimateTargetPosition))
        return runStraight();
    // Both are changed together, because a planned target that differs from the ultimate one would
    // set off a new path search in the next frame.
    ultimateTargetPosition = plannedUltimateTarget = position();
}

void MarineScriptNew::runTowards(Vec3 point) {
    object().setPosition(moveTowards(position(), point, getRunningSpeed() * Time::frameTime()));
    rotateTowards(point, TURNING_SPEED);
    recordPosition();
}

// Also sets the height that standOnGround uses, so calling it does more than read a value. In a
// bog, a speed of 4 becomes 1 and the marine stands at 0.2 - 0.6 = -0.4 from the ground; the
// height stays so until the next call.
float MarineScriptNew::getRunningSpeed() {
    heightAdjustment = isStuckInBoggyGround ? -BOG_DEPTH : 0;
    return isStuckInBoggyGround ? speed * BOG_SLOWDOWN : speed;
}

void MarineScriptNew::standOnGround() {
    if (!isRidingOnTruck)
        object().setPosition(Terrain::onGround(position(), GROUND_CLEARANCE + heightAdjustment));
}

void MarineScriptNew::turnAlong(Vec3 direction, float turningSpeed) {
    // A direction with no length along the ground has no bearing, so the marine keeps its heading.
    // Otherwise the other two angles are set to 0, which keeps it upright.
    if (!isAtSameSpot(direction, ORIGIN))
        object().setEulerAngles({0, lerpAngle(heading(), yawOf(direction), Time::frameTime() * turningSpeed), 0});
    standOnGround();
}

void MarineScriptNew::rotateTowards(Vec3 point, float turningSpeed) {
    turnAlong(point - position(), turningSpeed);
}

void MarineScriptNew::rotateTowards(Ref<SceneObject> target) {
    if (target)
        rotateTowards(stancePointFor(*target), TURNING_SPEED);
}

void MarineScriptNew::rotateAwayFrom(Vec3 point) {
    turnAlong(position() - point, TURNING_SPEED);
}

void MarineScriptNew::addToHeading(float angle) {
    object().setEulerAngles({0, heading() + angle, 0});
}

void MarineScriptNew::orientAttachments(float bearing) {
    scannerObject->setEulerAngles({0, bearing + 180, 0});
    shoulderLight->setEulerAngles({0, bearing, 0});
    formationLabel->setEulerAngles({90, bearing, 0});
}

float MarineScriptNew::heading() const {
    return yawOf(object().forward());
}

// Turns the line from marine to point about the vertical, so the distance stays the same: a target
// 10 units away gives a point also 10 units away, but 16 degrees round for the usual stance.
Vec3 MarineScriptNew::swungAboutMarine(Vec3 point, float angle) const {
    return position() + rotationAbout(WORLD_UP, angle) * (point - position());
}

// The point that the marine faces while it fights `target`.
Vec3 MarineScriptNew::stancePointFor(const SceneObject& target) const {
    return swungAboutMarine(target.position(), carriesFlameThrower() ? objectDirectionOffsetForHeadcamViewFlameThrower
                                                                     : objectDirectionOffsetForHeadcamView);
}

// Zero means facing the stance point, not the target itself. Both directions are flattened first,
// so a target higher or lower than the marine adds nothing to the angle.
float MarineScriptNew::headingOffsetToObject(const SceneObject& target) const {
    return angleBetween(withY(stancePointFor(target) - position(), 0), withY(object().forward(), 0));
}

float MarineScriptNew::distanceFrom(Ref<SceneObject> other) const {
    return distance(position(), other->position());
}

Vec2 MarineScriptNew::getNextMinerPositionOffset() {
    // The remainder starts the list again after its tenth entry, so the eleventh miner shares the
    // offset of the first.
    return MINER_OFFSETS[minersEscorted++ % MINER_OFFSETS.size()];
}

} // namespace lw
