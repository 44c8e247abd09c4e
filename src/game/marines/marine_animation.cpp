/*
 * Maps what a marine is doing, how it stands and what it carries to a named animation and a speed.
 * The setters for idle, running and fighting act only on a change: they play the transition first
 * and then switch the three activity flags, so that at most one is set. The shield is tracked
 * apart from those flags, and raising or lowering it also delays the marine's weapons. Playback
 * goes through play, which ignores the dead, except for the death animation.
 */
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/marines/marine_script_new.h"

namespace lw {
namespace {

// Seconds for which lowering and raising the guard keep the rifle silent.
constexpr float LOWERING_GUARD = 1;
constexpr float RAISING_GUARD = 1.1f;

} // namespace

// Posture and tempo move the eye points, so they are part of play.
void MarineScriptNew::chooseMannerisms() {
    Random& random = Random::play();
    // The draw can only turn crouching on; a marine already marked as a croucher stays one. The
    // names are assigned after it because they depend on the flag.
    if (random.value() > 0.5f)
        isACroucher = true;
    assignAnimationNames();
    runningAnimationSpeed = random.range(1, 1.3f);
    idleAnimationSpeed = random.range(0, 0.5f);
    fightingAnimationSpeed = random.range(1, 1.5f);
}

void MarineScriptNew::assignAnimationNames() {
    idleAnimationName = isACroucher ? "idle_crouching" : "idle1";
    fightingAnimationName = isACroucher ? "attack_crouching" : "attack1";
    deathAnimationName = isACroucher ? "death_crouching" : "death1";
}

// The stored names are left alone, so a croucher stands only for as long as it carries the flame
// thrower.
std::string_view MarineScriptNew::getIdleAnimationName() const {
    return carriesFlameThrower() ? "idle1" : idleAnimationName;
}

std::string_view MarineScriptNew::getFightingAnimationName() const {
    return carriesFlameThrower() ? "attack1" : fightingAnimationName;
}

void MarineScriptNew::setIdleImmediate() {
    if (isIdle || isDead)
        return;
    // This must come before the flags change. With isRunning already cleared, a marine who stops
    // would drop into the idle loop without its transition.
    playIdleAnimation();
    isIdle = true;
    isRunning = isFighting = false;
}

void MarineScriptNew::setRunning() {
    if (isRunning)
        return;
    playRunningAnimation();
    isRunning = true;
    isIdle = isFighting = false;
}

void MarineScriptNew::setFighting() {
    if (isFighting)
        return;
    playFightingAnimation();
    // Stamped only on the change into fighting, so calling this at every step keeps the time at
    // which the fight began.
    timeLastSetFighting = Time::now();
    isFighting = true;
    isIdle = isRunning = false;
}

// Here the flags already match the activity, so the players below find no change to bridge: a
// runner gets the running loop, not a transition. The shield is tested before isFighting because a
// blocking marine is flagged as fighting too.
void MarineScriptNew::replayCurrentActivity() {
    if (isIdle)
        playIdleAnimation();
    else if (isRunning)
        playRunningAnimation();
    else if (isShieldingMyself && isCloseQuartersState(state))
        playShieldingAnimation();
    else if (isFighting)
        playFightingAnimation();
}

// Each of these picks its transition from the activity that is still flagged.
void MarineScriptNew::playIdleAnimation() {
    if (isRunning && usingMotionTracker)
        play("transRunningWithTrackerToIdleWithTracker", 1);
    else if (isRunning)
        play(crouchesWithRifle() ? "transRunning1ToIdleCrouching" : "transRunning1ToIdle1", 1);
    else if (usingMotionTracker)
        play("idleWithTracker", isFighting ? 1 : idleAnimationSpeed);
    else if (isFighting)
        play(crouchesWithRifle() ? "transAttackCrouchingToIdleCrouching" : "transAttack1ToIdle1", 1);
    else
        play(getIdleAnimationName(), idleAnimationSpeed);
}

void MarineScriptNew::playRunningAnimation() {
    // Only idle has a transition into running; from a fight the running loop starts directly.
    if (!isIdle)
        play(usingMotionTracker ? "runningWithTracker" : "running1", runningAnimationSpeed);
    else if (usingMotionTracker)
        play("transIdle1ToRunningWithTracker", runningAnimationSpeed);
    else
        play(crouchesWithRifle() ? "transIdleCrouchingToRunning1" : "transIdle1ToRunning1", runningAnimationSpeed);
}

void MarineScriptNew::playFightingAnimation() {
    const bool crouches = crouchesWithRifle();
    if (isIdle) {
        play(crouches ? "transIdleCrouchingToAttackCrouching" : "transIdle1ToAttack1", fightingAnimationSpeed);
    } else if (isRunning && usingMotionTracker) {
        play(crouches ? "transRunningWithTrackerToAttackCrouching" : "transRunningWithTrackerToAttack1",
             fightingAnimationSpeed);
    } else if (isRunning) {
        play(crouches ? "transRunning1ToAttackCrouching" : "transRunning1ToAttack1", fightingAnimationSpeed);
    } else if (!prevFrameWasShieldingMyself) {
        // Reached when the marine is neither idle nor running and the guard was not up: the plain
        // attack loop.
        play(getFightingAnimationName(), fightingAnimationSpeed);
    } else if (usingMotionTracker) {
        play("blocking", 1);
    } else {
        // cycleShield records that the guard was up before it calls this method, which is how the
        // lowering transition is chosen. Firing waits until the guard is down.
        play(crouches ? "transBlockingCrouchingToAttackCrouching" : "transBlockingToAttack1", 1);
        holdFireFor(LOWERING_GUARD);
    }
}

void MarineScriptNew::playShieldingAnimation() {
    // With no activity to come from, the marine goes straight into the block and firing is not
    // delayed.
    if (!isRunning && !isFighting)
        return play("blocking", fightingAnimationSpeed);
    if (usingMotionTracker)
        return play(isRunning ? "transRunningWithTrackerToBlocking" : "blocking", 1);

    if (isRunning)
        play(crouchesWithRifle() ? "transRunning1ToBlockingCrouching" : "transRunning1ToBlocking", 1);
    else
        play(crouchesWithRifle() ? "transAttackCrouchingToBlockingCrouching" : "transAttack1ToBlocking", 1);
    holdFireFor(RAISING_GUARD);
}

void MarineScriptNew::performDeathAnimation() {
    // Goes to the animator directly, since play turns the dead away. The speed is reset because
    // the last activity may have left it as low as 0, which would freeze the fall.
    animator->speed = 1;
    animator->play(wasDeadFromFlyweight ? "death_instant" : deathAnimationName);
}

// Whatever happens around the fallen, they stay down.
void MarineScriptNew::play(std::string_view stateName, float playbackSpeed) {
    if (isDead)
        return;
    animator->speed = playbackSpeed;
    animator->play(stateName);
}

void MarineScriptNew::holdFireFor(float seconds) {
    // Rifle and grenade share the wait. A guard raised at 20 s allows the next shot of either at
    // 21.1 s.
    nextFiringBulletTime = nextFiringGrenadeTime = Time::now() + seconds;
}

} // namespace lw
