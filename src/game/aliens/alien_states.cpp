/*
 * Runs the alien's state machine, one branch for each physics step. The targeting code writes a
 * state together with the references that belong to it; the branch chosen here moves the alien or
 * bites through those references, and the pose is applied last. Each branch first checks that its
 * goal still exists and falls back to idle if not, which frees the alien for new targets. Retreat
 * comes before everything else, and a step that starts a retreat does not move yet.
 */
#include "game/aliens/alien_script_new.h"

#include "game/aliens/alien_nest_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/run_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/voice_lines.h"
#include "game/support/drone_script.h"
#include "game/support/miner_script.h"
#include "game/support/vehicle_script.h"

namespace lw {

namespace {

constexpr float BOG_SPEED_FACTOR = 0.25f;
constexpr float FLAME_SLOWDOWN = 1.6f;

// How near counts as being there.
constexpr float NEST_TOLERANCE = 0.4f;
constexpr float SPAWNING_TOLERANCE = 0.5f;
constexpr float DETOUR_TOLERANCE = 0.6f;

// Beyond these a bite is given up. Marines and miners report for themselves when they get away.
constexpr float DRONE_BITING_RANGE = 40;
constexpr float STRUCTURE_BITING_RANGE = 25;

} // namespace

void AlienScriptNew::physicsStep() {
    burn();
    recalcRunningSpeed();
    // Tested after burn(), so that an alien which dies there takes no further step. Burning and
    // the speed update go on even when combat does not.
    if (!isDead && RunState::isCombatRunning())
        performStateStep();
}

void AlienScriptNew::performStateStep() {
    step = speed * Time::PHYSICS_STEP;
    if (isStuckInBoggyGround)
        step *= BOG_SPEED_FACTOR;
    else if (isBeingHitByFlameThrower)
        step /= FLAME_SLOWDOWN;

    // Once set, the retreat is not questioned again here: shouldRetreat() is asked only in other
    // states.
    if (state == STATE_RETREAT_BACK_TO_NEST) {
        retreatBackToNest();
    } else if (shouldRetreat()) {
        state = STATE_RETREAT_BACK_TO_NEST;
    } else if (state == STATE_SPAWNING) {
        leaveNest();
    } else if (state == STATE_IDLE) {
        setWalking();
        walkTowards(idleWalkingTargetPosition);
    } else if (state == STATE_ATTACK_OBSTACLE) {
        attackObstacle();
    } else if (state >= STATE_ATTACK_MARINE) {
        // Relies on the order of the state values: whatever is at or above STATE_ATTACK_MARINE
        // must be an attack on a victim, and the states left over below are the runs.
        attackVictim();
    } else if (dropLostGoal()) {
        return;
    } else {
        runTowardsGoal();
    }

    // A guard may have gone back to its pool by now.
    if (object().isActive())
        applyPose();
}

bool AlienScriptNew::shouldRetreat() const {
    // A nest guard also retreats on its own, as soon as its nest has no marines near; other aliens
    // wait for the general retreat.
    return RunState::xenomorphsRetreat || (isNestGuard && originNestScript && !originNestScript->marinesInVicinity);
}

void AlienScriptNew::retreatBackToNest() {
    if (!MarineDialogController::hasPlayedRetreatingFX)
        MarineDialogController::playRandomWaveSuccessSound();
    if (!originNest) {
        setIdle();
        return;
    }
    setRunning();
    runTowards(originNest->position());
    // Only a guard is handed back to its nest on arrival. Other aliens keep running towards the
    // nest's position.
    if (isNestGuard && originNestScript && isAtPosition(originNest->position(), NEST_TOLERANCE))
        originNestScript->guardReturnedToBase(object());
}

void AlienScriptNew::leaveNest() {
    // Until the alien is this near, it stays in STATE_SPAWNING, in which considerVictim() turns
    // victims down.
    if (isAtPosition(spawningPosition, SPAWNING_TOLERANCE)) {
        setIdle();
        return;
    }
    setRunning();
    runTowards(spawningPosition);
}

void AlienScriptNew::attackVictim() {
    // hasLostVictim() has to come first: it makes sure that droneScript is set before the distance
    // is read from it.
    if (hasLostVictim() ||
        (state == STATE_ATTACK_DRONE && distance(position(), droneScript->position()) > DRONE_BITING_RANGE)) {
        setIdle();
        stopCombat();
        return;
    }
    setFighting();
    // The fighting pose is kept up on every step, but damage is dealt only when a bite is due.
    // Under flame a marine takes none, and that bite is still spent, so the next one waits the
    // full biteRate.
    if (!takeBiteIfDue())
        return;
    if (state == STATE_ATTACK_DRONE)
        droneScript->inflictDamage(biteDamage, this);
    else if (state == STATE_ATTACK_MINER)
        minerScript->inflictDamage(biteDamage, this);
    else if (!isBeingHitByFlameThrower)
        marineScript->inflictDamage(biteDamage, this);
}

void AlienScriptNew::attackObstacle() {
    // vehicleScript decides which kind of structure this is, so it must be empty while an obstacle
    // is attacked. An obstacle counts as standing for as long as its reference holds.
    const bool isStanding = vehicleScript ? !vehicleScript->isDead : bool(obstacleScript);
    if (!obstacle || !isStanding || distance(position(), obstacle->position()) > STRUCTURE_BITING_RANGE) {
        setIdle();
        stopAttackingObstacle();
        stopCombat();
        return;
    }
    setFighting();
    if (!takeBiteIfDue())
        return;
    if (vehicleScript)
        vehicleScript->inflictDamage(biteDamage, this);
    else
        obstacleScript->inflictDamage(biteDamage, this);
}

bool AlienScriptNew::takeBiteIfDue() {
    // The comparison is strict: with a biteRate of 2 and a last bite at 10, a call at 12 is
    // refused and one just after it succeeds. Success records the time, so call this only when the
    // bite will be used.
    if (Time::now() <= lastBiteTime + biteRate)
        return false;
    lastBiteTime = Time::now();
    return true;
}

bool AlienScriptNew::hasLostVictim() const {
    if (!victimTarget)
        return true;
    if (state == STATE_RUN_TOWARDS_MARINE || state == STATE_ATTACK_MARINE)
        return !marineScript || marineScript->isDead;
    if (state == STATE_RUN_TOWARDS_MINER || state == STATE_ATTACK_MINER)
        return !minerScript || minerScript->isDead;
    return !droneScript || droneScript->isOutOfAction();
}

bool AlienScriptNew::dropLostGoal() {
    bool isLost = false;
    if (state == STATE_RUN_TOWARDS_OBSTACLE) {
        isLost = !obstacle;
    } else if (state == STATE_RUN_TOWARDS_BASE) {
        isLost = !targetBase;
    } else if (state == STATE_RUN_TOWARDS_POSITION) {
        // For a detour, arriving is what ends the run, so it is treated like a lost goal.
        isLost = isAtPosition(targetPosition, DETOUR_TOLERANCE);
    } else if (hasLostVictim()) {
        isLost = true;
        // Emptied because setVictimTarget() replaces only a missing or dead victim, and a drone
        // may be out of action without being marked dead.
        victimTarget = nullptr;
    }
    if (isLost)
        setIdle();
    return isLost;
}

// Call only after dropLostGoal() has returned false in the same step, since obstacle and
// victimTarget are used unchecked.
Vec3 AlienScriptNew::runningGoal() const {
    switch (state) {
    case STATE_RUN_TOWARDS_OBSTACLE:
        // The base's position serves only checkForObstacles(), as runTowardsGoal() switches to
        // STATE_RUN_TOWARDS_BASE before it would run there.
        return targetBase ? positionNearTargetBase : obstacle->position();
    case STATE_RUN_TOWARDS_BASE:
        return positionNearTargetBase;
    case STATE_RUN_TOWARDS_POSITION:
        return targetPosition;
    default:
        return victimTarget->position();
    }
}

void AlienScriptNew::runTowardsGoal() {
    setRunning();
    if (!isInVicinityOfObstacle)
        avoidingObstacle = false;
    else if (avoidsObstacles && state != STATE_RUN_TOWARDS_POSITION)
        checkForObstacles(runningGoal());

    // The aim is 100 units ahead of wherever the alien now is, so it moves along with the alien
    // and is never reached while the avoidance lasts.
    if (avoidingObstacle)
        runTowards(transformPosition + 100.0f * normalized(avoidingObstacleDirection));
    else if (state == STATE_RUN_TOWARDS_OBSTACLE && targetBase)
        state = STATE_RUN_TOWARDS_BASE;
    else
        runTowards(runningGoal());
}

} // namespace lw
