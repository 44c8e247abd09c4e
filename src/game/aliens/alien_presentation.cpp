/*
 * Chooses what an alien shows and sounds like. The state setters go through `changeAnimation`,
 * which drops needless repeats; `playCurrentAnimation` then finds the clip drawn for this alien,
 * and `playAnimation` hands it to the animator. Deaths bypass that path and pick their clip from
 * the last blow and from whether the camera sees the alien. The scanner blip, the biting sound and
 * the marines' warning of approaching aliens are handled here too.
 */
#include "game/aliens/alien_script_new.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/aliens/xeno_sound_effects.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/marines/voice_lines.h"

namespace lw {

namespace {

// Seconds after a blast for which an ordinary alien holds its pose, and for which any animation is asked for again.
constexpr float animationDurationHitByBlast = 0.5f;
constexpr float BLAST_RECOVERY_TIME = 2;

// A killing blow of this much throws the body.
constexpr int THROWING_DAMAGE = 45;
constexpr float APPROACH_WARNING_DISTANCE = 180;

} // namespace

// Each alien draws its own clips and speeds, so that a crowd does not move in unison. A queen has
// only three death clips to draw from.
void AlienScriptNew::drawAnimationSet() {
    switchRunningAnimation();
    cycleWalkingAnimation();
    deathAnimationName = anyVariant("death", isQueen ? 3 : 6);
    fightingAnimationName = anyVariant("attack", 5);
    idleAnimationName = anyVariant("idle", 5);
    runningAnimationSpeed = Random::decoration().range(1, 1.5f);
    fightingAnimationSpeed = float(Random::decoration().rangeInt(2, 4));
    idleAnimationSpeed = Random::decoration().range(0, 0.5f);
}

void AlienScriptNew::cycleWalkingAnimation() {
    walkingAnimationName = anyVariant("walking", 3);
    walkingAnimationSpeed = Random::decoration().range(1.2f, 1.5f);
}

void AlienScriptNew::switchRunningAnimation() {
    runningAnimationName = anyVariant("running", 3);
}

void AlienScriptNew::setIdle() {
    state = STATE_IDLE;
    // A new walk is drawn only when the change goes through, not on every call while the alien
    // idles.
    if (changeAnimation(ANIMATION_IDLE))
        cycleWalkingAnimation();
}

void AlienScriptNew::setRunning() {
    changeAnimation(ANIMATION_RUNNING);
}

void AlienScriptNew::setWalking() {
    changeAnimation(ANIMATION_WALKING);
}

void AlienScriptNew::setFighting() {
    if (changeAnimation(ANIMATION_FIGHTING))
        isFighting = true;
}

bool AlienScriptNew::changeAnimation(int animation) {
    // After a blast at 10 s, repeats are let through until 12 s. Those up to 10.5 s are held back
    // in `playAnimation` for ordinary aliens, so a later repeat is what gets the clip going again.
    if (currently_playing_animation == animation && Time::now() > timeLastHitByBlast + BLAST_RECOVERY_TIME)
        return false;
    currently_playing_animation = animation;
    playCurrentAnimation();
    return true;
}

void AlienScriptNew::playCurrentAnimation() {
    // Death has no case, so a corpse's clip is not restarted from here.
    switch (currently_playing_animation) {
    case ANIMATION_IDLE:
        playAnimation(idleAnimationName, idleAnimationSpeed);
        break;
    case ANIMATION_RUNNING:
        // A queen runs with her walking clip, at her running speed.
        playAnimation(isQueen ? walkingAnimationName : runningAnimationName, runningAnimationSpeed);
        break;
    case ANIMATION_WALKING:
        playAnimation(walkingAnimationName, walkingAnimationSpeed);
        break;
    case ANIMATION_FIGHTING:
        playAnimation(fightingAnimationName, fightingAnimationSpeed);
        break;
    }
}

void AlienScriptNew::playAnimation(const std::string& name, float playbackSpeed) {
    // Set even when the clip itself is held back. `recalcRunningSpeed` writes the same value, so
    // whichever ran last decides.
    animator->speed = playbackSpeed;
    // Before its first start an alien has not drawn its animations.
    if (!name.empty() && (isQueen || Time::now() > timeLastHitByBlast + animationDurationHitByBlast))
        animator->play(name);
}

void AlienScriptNew::playDeathAnimation() {
    currently_playing_animation = ANIMATION_DEATH;
    // An idle alien may be playing at nearly zero speed, at which its death would hardly move.
    animator->speed = 1;
    if (!isVisibleToCamera) {
        // With nobody watching, the fall is skipped. Otherwise a blow of 44 plays the drawn death,
        // while one of 45 turns the body to face its source and throws it, unless it is a queen.
        animator->play(DEATH_INSTANT);
    } else if (lastAmountOfDamageInflicted < THROWING_DAMAGE) {
        animator->play(deathAnimationName);
    } else {
        object().lookAt(lastDamageInflictedFromPosition);
        animator->play(isQueen ? deathAnimationName : DEATH_FROM_EXPLOSION);
    }
}

void AlienScriptNew::onBecameVisible() {
    isVisibleToCamera = true;
    // A corpse coming into view must already lie there, not fall again.
    if (isDead)
        animator->play(DEATH_INSTANT);
    else
        playCurrentAnimation();
}

void AlienScriptNew::onBecameInvisible() {
    isVisibleToCamera = false;
}

void AlienScriptNew::performPing() {
    // A corpse has no timer left to take the blip away again.
    if (isDead)
        return;
    alienPingBlip->show();
    isBeingPinged = true;
}

void AlienScriptNew::clearIsBeingPinged() {
    alienPingBlip->hide();
    isBeingPinged = false;
}

void AlienScriptNew::fightingSound() {
    if (isFighting && XenoHittingSoundEffectsManagerScript::INSTANCE)
        XenoHittingSoundEffectsManagerScript::INSTANCE->performAudioClip(object(), attackingSound2,
                                                                         attackingSoundFrequency);
}

void AlienScriptNew::considerPlayingApproachingDialog() {
    // Counts the run states and all the biting ones.
    const bool isHunting = state != STATE_SPAWNING && state != STATE_IDLE && state != STATE_RETREAT_BACK_TO_NEST;
    // The flag is shared by all aliens, so once it is up each of them drops its own timer at its
    // next turn.
    if (MarineDialogController::hasPlayedApproachingFX)
        cancelTimer("considerPlayingApproachingDialog");
    else if (isHunting && isCloseToAnyMarines())
        MarineDialogController::playRandomAliensApproachingSound();
}

bool AlienScriptNew::isCloseToAnyMarines() const {
    return std::ranges::any_of(SquadState::marineScripts, [&](const Ref<MarineScriptNew>& marine) {
        // Empty places in the squad and dead marines are passed over, so a lost squad sets off no
        // warning.
        return marine && !marine->isDead && distance(marine->position(), position()) < APPROACH_WARNING_DISTANCE;
    });
}

} // namespace lw
