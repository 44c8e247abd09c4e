/*
 * Applies damage to an alien from marines, landmines, mortars, turrets and fire, and carries out
 * its death. Each inflictDamage overload leads to the same steps: ignore the dead, note the blow,
 * lower the health, show acid where the source calls for it, and call setDead at zero or below.
 * Turret and unattributed damage must first get through the armour, while marine shots and blasts
 * go straight to health. Fire is polled through burn, which passes its damage on at a limited
 * rate.
 */
#include "game/aliens/alien_script_new.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/aliens/acid_effects_manager_script.h"
#include "game/aliens/xeno_sound_effects.h"
#include "game/base/cluster_mortar_shell_script.h"
#include "game/base/gun_turret_script.h"
#include "game/base/landmine_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/frontend/display_settings.h"
#include "game/marines/flame_thrower_collider_script.h"
#include "game/marines/marine_lookups.h"

namespace lw {

namespace {

// A marine's blow above this makes the alien cry out and stagger.
constexpr int STAGGERING_DAMAGE = 10;
constexpr float CHANCE_OF_IGNORING_A_HIT = 0.2f;

// Seconds.
constexpr float BURNING_TIME = 8;
constexpr float CORPSE_TIME = 20;

void cryOut(SceneObject& alien, AudioClip cry) {
    if (XenoSoundEffectsManagerScript::INSTANCE)
        XenoSoundEffectsManagerScript::INSTANCE->performAudioClip(alien, cry);
}

} // namespace

void AlienScriptNew::inflictDamage(int damage, MarineScriptNew& marineWhoFiredGun) {
    if (isDead)
        return;
    noteBlow(damage, marineWhoFiredGun.position());
    health -= damage;
    if (marineWhoFiredGun.primaryWeapon == MarineScriptNew::PRIMARY_WEAPON_PULSE_RIFLE) {
        // Health is already lowered here, which showBlastAcid relies on to choose between the kill
        // splash and the hit splash.
        if (marineWhoFiredGun.firingGrenadesMode)
            showBlastAcid();
        else if (showsAcid())
            AcidEffectsManagerScript::INSTANCE->performAcidGunshotAt(*acidEffectsPosition, marineWhoFiredGun.object());
    }
    // Comes before the death check, so that on a killing blow setDead's stopCombat runs after any
    // victim chosen here.
    considerRetaliating(marineWhoFiredGun);

    if (health <= 0) {
        setDead();
        marineWhoFiredGun.stopFiringGun();
    } else if (damage > STAGGERING_DAMAGE) {
        // Only a blow that the alien survives gets here: 11 points stagger it, 10 don't.
        cryOut(object(), attackingSound2);
        timeLastHitByBlast = Time::now();
    }
}

void AlienScriptNew::inflictDamage(int damage, LandmineScript& landmineScript) {
    takeBlast(damage, landmineScript.position());
}

void AlienScriptNew::inflictDamage(int damage, clusterMortarWarheadScript& clusterMortarWarhead) {
    takeBlast(damage, clusterMortarWarhead.position());
}

void AlienScriptNew::inflictDamage(int damage, gunTurretScript& gunTurret) {
    if (isDead || armourAbsorbs(damage))
        return;
    noteBlow(damage, gunTurret.position());
    health -= damage;
    if (showsAcid())
        AcidEffectsManagerScript::INSTANCE->performAcidGunshotAt(*acidEffectsPosition, gunTurret.object());
    if (health <= 0)
        setDead();
}

void AlienScriptNew::inflictDamage(int damage) {
    if (isDead || armourAbsorbs(damage))
        return;
    // This damage has no known source, so the alien's own position stands for it.
    noteBlow(damage, position());
    health -= damage;
    if (health <= 0)
        setDead();
}

void AlienScriptNew::takeBlast(int damage, Vec3 source) {
    if (isDead)
        return;
    noteBlow(damage, source);
    health -= damage;
    showBlastAcid();
    if (health <= 0)
        setDead();
}

void AlienScriptNew::noteBlow(int damage, Vec3 source) {
    lastAmountOfDamageInflicted = damage;
    lastDamageInflictedFromPosition = source;
}

// The blow that breaks the armour is spent on it entirely.
bool AlienScriptNew::armourAbsorbs(int damage) {
    if (armourHealth <= 0)
        return false;
    // With 5 armour left, a blow of 20 takes it to -15, hides it and still returns true, so health
    // is untouched until the next blow.
    armourHealth -= damage;
    if (armourHealth <= 0)
        armour->hide();
    return true;
}

bool AlienScriptNew::showsAcid() const {
    return DisplaySettings::alienBloodEffects == 1 && isVisibleToCamera && AcidEffectsManagerScript::INSTANCE;
}

void AlienScriptNew::showBlastAcid() {
    if (!showsAcid())
        return;
    if (health <= 0)
        AcidEffectsManagerScript::INSTANCE->performAcidGrenadeKillAt(*acidEffectsPosition);
    else
        AcidEffectsManagerScript::INSTANCE->performAcidGrenadeHitAt(*acidEffectsPosition);
}

void AlienScriptNew::considerRetaliating(MarineScriptNew& marine) {
    // About one hit in five is ignored outright, and the rest count only once
    // frequencyToConsiderVictims has passed since the last victim considered.
    if (Random::play().value() <= CHANCE_OF_IGNORING_A_HIT ||
        Time::now() <= lastConsideredVictim + frequencyToConsiderVictims)
        return;
    // The low ray keeps the alien from charging at a marine who shoots over a barrier.
    const Ref<SceneObject> probe = CacheOfIsVisibleMarine::retrieve(marine.object());
    if (!probe || !canSeeTarget(*probe, -2) || !canSeeTarget(*probe))
        return;
    // Stamped only after both sight checks pass, so a blocked view doesn't use up the waiting
    // time.
    lastConsideredVictim = Time::now();
    considerVictim(marine.object());
}

void AlienScriptNew::firePitCaughtFire(int firePitDmg) {
    firepitDamage = firePitDmg;
    onFire1->show();
    fireMayBeShowing = true;
    timeLastIgnited = Time::now();
}

void AlienScriptNew::burn() {
    if (!fireMayBeShowing)
        return;
    // The fire can also be put out elsewhere, as forgetLastLife does, so the flag is cleared here
    // on the next call. After that burn returns at once until firePitCaughtFire sets it again.
    if (!onFire1->isActiveSelf()) {
        fireMayBeShowing = false;
        return;
    }
    if (Time::now() < timeLastIgnited + BURNING_TIME)
        inflictFireDamage(firepitDamage);
    else
        onFire1->hide();
}

void AlienScriptNew::inflictFireDamage(int damage) {
    // Burning may be reported far more often than it should hurt; calls within fireProofDuration
    // of the last accepted one are dropped. What passes goes through the plain inflictDamage, so
    // armour can absorb it.
    if (Time::now() <= timeLastFireDamageInflicted + fireProofDuration)
        return;
    timeLastFireDamageInflicted = Time::now();
    inflictDamage(damage);
}

void AlienScriptNew::setDead() {
    // Must come before the corpse timer is set below, or it would cancel that too and the body
    // would never be returned.
    cancelTimers();
    disableAllWhenDead();
    if (flameReceiver)
        flameReceiver->resetState();
    playDeathAnimation();
    cryOut(object(), deathSound2);
    after(CORPSE_TIME, "destroyGameObject", &AlienScriptNew::destroyGameObject);

    // Nest guards aren't taken off the count of active aliens, but they still count as dispatched
    // and pay the bounty.
    if (!isNestGuard)
        CreditsAndTallies::decrementCountActiveAliens();
    CreditsAndTallies::incrementCountHostilesDispatchedDuringWave();
    CreditsAndTallies::depositBounty(CreditsAndTallies::alienBountyCredits);
}

void AlienScriptNew::disableAllWhenDead() {
    // Set first, since the damage methods test it: further blows on the corpse return early, so
    // the tallies and the bounty are not repeated.
    isDead = true;
    isFighting = false;
    stopCombat();
    startRoutine(disableCollidersOneByOne());
    // These colliders and the parts below go at once, while the routine takes one collider a
    // frame: 12 colliders need 12 frames.
    baseVisibleCollider->setEnabled(false);
    attackingObstacleCollider->setEnabled(false);
    for (const Ref<SceneObject>& part : {alienPingBlip, alienColliderObject, canSeeAlienObject, closeQuartersObject,
                                         landmineSensitive, missileSensitive, fireDamageSensitive})
        part->hide();
}

// Spreads the cost when a blast kills a crowd.
Routine AlienScriptNew::disableCollidersOneByOne() {
    for (std::size_t i = 0; i < collidersInChildren.size(); ++i) {
        collidersInChildren[i]->setEnabled(false);
        co_await nextFrame();
    }
}

} // namespace lw
