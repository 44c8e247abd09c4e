/*
 * Runs one step of a marine's fight, alone, in formation or at close quarters. Each step first
 * checks that the target is alive, then settles whether to keep it, switch or give up, and only
 * then turns and fires. At close quarters, cycleShield alternates blocking with shooting. These
 * steps share gunTarget and the activity flags with the animation code, which picks its
 * transitions from them.
 */
#include "game/control/game_tag_comparer.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/marine_script_new.h"

namespace lw {
namespace {

// At close quarters a marine blocks for two seconds in every four.
constexpr float shieldingDuration = 2;
constexpr float shieldingFrequency = 4;

// A flame that has been in use within the first time, and has missed for the second, is given a new target.
constexpr float FLAME_IN_USE = 5;
constexpr float FLAME_PATIENCE = 3;

} // namespace

void MarineScriptNew::stepFiringAtGunTarget() {
    if (gunTarget && flameKeepsMissing()) {
        flameThrowerScript->stopFiring();
        // Counts as a hit so that the patience starts afresh. Otherwise the next target would be
        // dropped at once for the misses on this one.
        lastLandedHitOnTargetFlameThrower = Time::now();
        return giveUpTo(STATE_IDLE);
    }
    if (!livingTargetAlien())
        return giveUpTo(STATE_IDLE);

    Ref<SceneObject> otherTarget;
    const bool isInSight = canSeeTarget(gunTarget, otherTarget);
    if (isInSight && usingMotionTracker)
        return;
    if (!isInSight && !otherTarget)
        return becomeIdle();
    // What blocks the view decides: another alien becomes the new target below, while anything
    // else ends the attempt.
    if (!isInSight && !GameTagComparer::isAlien(otherTarget))
        return giveUpTo(STATE_IDLE);

    if (!isInSight)
        gunTarget = otherTarget;
    setFighting();
    if (isInSight ? isFacingXeno(gunTarget) : isFacingObject(gunTarget))
        fireAtAlien();
    rotateTowards(gunTarget);
}

void MarineScriptNew::stepInFormationFiringAtGunTarget() {
    if (!livingTargetAlien())
        return setState(STATE_IN_FORMATION_HALT);

    Ref<SceneObject> otherTarget;
    if (canSeeTarget(gunTarget, otherTarget)) {
        if (usingMotionTracker)
            return;
    } else if (!otherTarget) {
        return setState(STATE_IN_FORMATION_HALT);
    } else if (!GameTagComparer::isAlien(otherTarget)) {
        return giveUpTo(STATE_IN_FORMATION_HALT);
    } else {
        gunTarget = otherTarget;
    }

    setFighting();
    if (isFacingObject(gunTarget))
        fireAtAlien();
    else
        rotateTowards(gunTarget);
}

void MarineScriptNew::stepCloseQuartersCombat() {
    if (closeQuartersFoe && livingTargetAlien())
        return fightAtCloseQuarters();

    gunTarget = closeQuartersFoe = nullptr;
    if (state == STATE_CLOSE_QUARTERS_COMBAT)
        becomeIdle();
    else
        setState(STATE_IN_FORMATION_HALT);
}

void MarineScriptNew::fightAtCloseQuarters() {
    const bool isFacing = isFacingObject(gunTarget);
    if (!isFacing)
        rotateTowards(gunTarget);
    // With the scanner out the marine can only block, and it does so without the shield cycle.
    if (usingMotionTracker) {
        playShieldingAnimation();
        isShieldingMyself = true;
        return;
    }

    // This has to precede cycleShield: it clears isIdle and isRunning, so that lowering the guard
    // plays its own transition and not one from idle or running.
    setFighting();
    if (!isFacing)
        return;
    cycleShield();
    if (isShieldingMyself)
        return;
    // The guard has just come down. setFighting changed nothing, as the marine was already flagged
    // as fighting, so the start of this bout is stamped here.
    if (prevFrameWasShieldingMyself)
        timeLastSetFighting = Time::now();
    fireAtAlien();
}

void MarineScriptNew::cycleShield() {
    // Both limits count from the moment the guard went up. Raised at 100 s, it comes down just
    // after 102 s and goes up again just after 104 s.
    const float sinceRaised = Time::now() - timeLastStartedShieldedMyself;
    // Copied before the flag changes, because playFightingAnimation and fightAtCloseQuarters both
    // use it to notice the lowering.
    prevFrameWasShieldingMyself = isShieldingMyself;
    if (isShieldingMyself && sinceRaised > shieldingDuration) {
        isShieldingMyself = false;
        playFightingAnimation();
    }
    if (!isShieldingMyself && sinceRaised > shieldingFrequency) {
        hideGunFireFlare();
        playShieldingAnimation();
        isShieldingMyself = true;
        timeLastStartedShieldedMyself = Time::now();
    }
}

bool MarineScriptNew::flameKeepsMissing() const {
    // If the last hit landed at 10 s and the last shot was at 14 s, then 14 > 13 and the flame
    // counts as missing until 19 s. After that it is no longer in use and the test fails.
    return carriesFlameThrower() && Time::now() < lastFiredTimeFlameThrower + FLAME_IN_USE &&
           lastFiredTimeFlameThrower > lastLandedHitOnTargetFlameThrower + FLAME_PATIENCE;
}

void MarineScriptNew::giveUpTo(int newState) {
    setState(newState);
    setIdleImmediate();
    gunTarget = nullptr;
}

} // namespace lw
