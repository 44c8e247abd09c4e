/*
 * Moves and turns an alien by working on a private pose, `transformPosition` and
 * `transformRotation`, which `applyPose` then carries over to the scene object. Running and
 * walking change the pose by one physics step, while `checkForObstacles` looks towards the goal
 * and lets `avoidObstacle` pick a detour. Turning starts from the object's own forward direction,
 * so a turn builds up only if `applyPose` runs between steps.
 */
#include "game/aliens/alien_script_new.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/terrain/terrain.h"
#include "game/base/obstacle_script.h"

#include <glm/ext/quaternion_relational.hpp>

namespace lw {

namespace {

constexpr float BOG_SINK_DEPTH = 0.8f;
constexpr float LOOK_AHEAD_DISTANCE = 50;
// At the default 3 degrees between probes, 121 probes span 363 degrees, just over a full circle.
constexpr int MAX_PROBES = 121;

} // namespace

void AlienScriptNew::recalcRunningSpeed() {
    // Only the run states and the retreat build up speed. With the defaults, an alien leaving a
    // bite at 2.5 goes 3.3, 4.1, 4.9, 5.7 and stays there, since the limit is tested before
    // adding.
    if (state >= STATE_SPAWNING && state != STATE_RETREAT_BACK_TO_NEST) {
        speed = maxSpeed * 0.5f;
        animator->speed = 1;
    } else if (speed < maxSpeed) {
        speed += acceleration;
        animator->speed = speed / maxSpeed;
    }
}

void AlienScriptNew::runTowards(Vec3 target) {
    transformPosition = moveTowards(transformPosition, target, step);
    rotateTowards(target);
}

void AlienScriptNew::walkTowards(Vec3 target) {
    transformPosition = moveTowards(transformPosition, target, stepWalking);
    rotateTowards(target);
}

void AlienScriptNew::rotateTowards(Vec3 target) {
    const Vec3 direction = withY(target - transformPosition, 0);
    // A goal straight above or below gives no heading to turn to, so the old rotation stays.
    if (direction == ORIGIN)
        return;
    const Vec3 heading = withY(object().forward(), 0);
    transformRotation =
        lookRotation(lw::rotateTowards(heading, direction, degrees(rotationSpeed * Time::PHYSICS_STEP)));
}

void AlienScriptNew::rotateTowardsTarget() {
    if (state >= STATE_ATTACK_MARINE && victimTarget)
        rotateTowards(victimTarget->position());
    else if (state == STATE_ATTACK_OBSTACLE && obstacle)
        rotateTowards(obstacle->position());
}

bool AlienScriptNew::isAtPosition(Vec3 point, float tolerance) const {
    // The tolerance is a square, not a circle, and height is ignored: with 2, offsets of 1.9 on
    // both axes still count.
    return std::abs(point.x - transformPosition.x) < tolerance && std::abs(point.z - transformPosition.z) < tolerance;
}

// Writing a transform moves every collider below it, so an alien that stands still leaves its object alone.
void AlienScriptNew::applyPose() {
    if (glm::any(glm::notEqual(object().rotation(), transformRotation, 1e-6f)))
        object().setRotation(transformRotation);
    const Vec3 grounded = Terrain::onGround(transformPosition, isStuckInBoggyGround ? -BOG_SINK_DEPTH : 0);
    if (grounded != position())
        object().setPosition(grounded);
}

void AlienScriptNew::checkForObstacles(Vec3 goal) {
    const Ray ahead{position() + WORLD_UP, goal - position()};
    if (const auto hit = Physics::raycast(ahead, LOOK_AHEAD_DISTANCE, obstaclesLayermask))
        avoidObstacle(*hit, LOOK_AHEAD_DISTANCE);
    else
        avoidingObstacle = false;
}

// Sweeps a probe round, starting from the way back, until it finds a clear direction.
void AlienScriptNew::avoidObstacle(const RayHit& hit, float maxLookAheadDistance) {
    obstacle = hit.object;
    obstacleScript = obstacle->getInParents<ObstacleScript>();
    // A fire is no reason to turn aside, so the state and any detour stay as they were.
    if (obstacleScript && obstacleScript->isFire)
        return;
    avoidingObstacle = true;
    state = STATE_RUN_TOWARDS_OBSTACLE;

    const Vec3 eye = position() + WORLD_UP;
    const Quat turn = rotationAbout(WORLD_UP, obstacleAvoidanceDir);
    Vec3 direction = withY(eye - hit.point, 0);
    for (int probe = 0; probe < MAX_PROBES; ++probe) {
        direction = turn * direction;
        if (!Physics::raycast({eye, direction}, maxLookAheadDistance, obstaclesLayermask)) {
            avoidingObstacleDirection = direction;
            return;
        }
    }
    // Boxed in on all sides: idling replaces the obstacle state set above, and the next sweep goes
    // round the other way.
    setIdle();
    obstacleAvoidanceDir = -obstacleAvoidanceDir;
}

void AlienScriptNew::pickRandomObstacleAvoidanceDirection() {
    if (Random::play().value() < 0.5f)
        obstacleAvoidanceDir = -obstacleAvoidanceDir;
}

void AlienScriptNew::idleChangeWanderingAboutTargetPosition() {
    const float x = Random::play().range(-idleWanderDistance, idleWanderDistance);
    const float z = Random::play().range(-idleWanderDistance, idleWanderDistance);
    // The centre is wherever the alien stands now, so repeated strolls can carry it away from its
    // first spot.
    idleWalkingTargetPosition = transformPosition + Vec3(x, 0, z);
}

} // namespace lw
