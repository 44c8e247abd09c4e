/*
 * Runs a marine's flame from trigger to target. Repeated startFiring calls keep a burst alive, and
 * physicsStep ends it when they cease, resizes the flame every 0.1 s and then burns what it
 * reaches. The flame's present scale gives its length, which limits both the sight test on the gun
 * target and the box sweep for others. Aliens are passed to their registered flame receiver, while
 * nests are damaged directly. Fuel is changed through setFuel, which keeps the marine's record in
 * step.
 */
#include "game/marines/flame_thrower_script.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/general_dialog_window.h"
#include "game/marines/flame_thrower_collider_script.h"
#include "game/marines/marine_script_new.h"
#include "game/saves/marine_definition.h"

namespace lw {
namespace {

// Seconds.
constexpr float FLAME_STEP = 0.1f;
constexpr float AFTERBURN = 0.1f;
constexpr float NEST_BURN_INTERVAL = 3;

constexpr Vec3 GROWTH_PER_STEP{20, 10, 10};
constexpr Vec3 flameRayCastBoxDimensions{10, 10, 10};
// Degrees to either side.
constexpr float flameThrowerCollisionAngle = 20;

constexpr int NEST_DAMAGE = 10;
constexpr float fuelFivePercentAmount = FlameThrowerScript::MAX_FUEL * 0.05f;

constexpr float PILOT_VOLUME = 0.2f;
constexpr float ROARING_VOLUME = 1;

// The tag may be on the part or on its parent, and so may the script; the part's own script is
// preferred.
Ref<AlienScriptNew> alienOf(const Ref<SceneObject>& part) {
    if (!part || (!GameTagComparer::isAlien(part) && !GameTagComparer::isAlien(part->parent())))
        return nullptr;
    const Ref<AlienScriptNew> own = AlienScriptCache::getScriptFromObject(part);
    return own ? own : AlienScriptCache::getScriptFromObject(part->parent());
}

} // namespace

void FlameThrowerScript::start() {
    setRoar(PILOT_VOLUME);
    resizeFlame();
}

void FlameThrowerScript::physicsStep() {
    // Tested on every physics step, ahead of the 0.1 s gate, so that the fuel is charged promptly.
    if (isFiring && Time::now() > timeLastStartedFiring + AFTERBURN)
        stopFiring();
    if (Time::now() < timeLastChanged + FLAME_STEP)
        return;
    timeLastChanged = Time::now();
    resizeFlame();

    // A sweep of no length still reaches 10 units round the nozzle: it would scorch a nest there while nothing burns.
    if (!marineScript->gunTarget || getCurrentFlameLength() <= 0)
        return;
    // The resize above comes first, so both calls use this step's flame length.
    igniteGunTargetIfVisible(marineScript->gunTarget, true);
    igniteAnyXenosWithinTheFlameAngle();
}

void FlameThrowerScript::startFiring() {
    if (remainingFuel <= 0)
        return runOutOfFuel();
    hasDisplayedOutOfFuelMessage = false;
    // Renewed by every call, so it marks the last call and not the beginning of the burst.
    timeLastStartedFiring = Time::now();
    isFiring = true;
    setRoar(ROARING_VOLUME);
}

// A burst costs only the time since it was last kept going, however long it has lasted.
void FlameThrowerScript::stopFiring() {
    // Without the exchange, a second stop would charge for the idle time since the burst. A burst
    // kept going from 10.0 to 12.0 and stopped at 12.12 costs 0.12 s of fuel.
    if (!std::exchange(isFiring, false))
        return;
    setRoar(PILOT_VOLUME);
    setFuel(remainingFuel - (Time::now() - timeLastStartedFiring));
}

void FlameThrowerScript::runOutOfFuel() {
    setFuel(0);
    // One message for each time the tank runs dry: the flag is lowered only when startFiring finds
    // fuel again.
    if (!std::exchange(hasDisplayedOutOfFuelMessage, true))
        GeneralDialogWindow::displayMessage(marineScript->object(), "Flame thrower out of fuel!",
                                            "I'm out of fuel! Switching back to pusle rifle!");
    marineScript->setPrimaryWeaponPulseRifle();
}

void FlameThrowerScript::refuelFivePercent() {
    if (CreditsAndTallies::creditBalance < COST_REFUEL_FIVE_PCT || remainingFuel >= MAX_FUEL)
        return;
    // Adds 5 * 0.05 = 0.25 s. The clamp in setFuel cuts off the excess, so a tank at 4.9 ends at 5
    // for the same price.
    setFuel(remainingFuel + fuelFivePercentAmount);
    CreditsAndTallies::spendCredit(COST_REFUEL_FIVE_PCT);
}

void FlameThrowerScript::setFuel(float seconds) {
    // Writes the live value and the record together; assigning remainingFuel directly would leave
    // the record behind.
    writeThrough(*this, marineScript->marineDefinitionScript, remainingFuel, std::clamp(seconds, 0.0f, MAX_FUEL));
}

int FlameThrowerScript::getCurrentFuelPercentage() const {
    return roundToInt(remainingFuel / MAX_FUEL * 100);
}

void FlameThrowerScript::setRoar(float volume) {
    if (flameThrowerAudio)
        flameThrowerAudio->volume = volume;
}

void FlameThrowerScript::resizeFlame() {
    if (!isFiring)
        smallFlames->setLocalScale(minScale);
    else if (smallFlames->localScale().y < maxScale)
        smallFlames->setLocalScale(smallFlames->localScale() + GROWTH_PER_STEP);
    smallFlames->setActive(isFiring);
}

float FlameThrowerScript::getCurrentFlameLength() const {
    // Proportional to the y scale: with the default values, 5 gives 60 * 5 / 10 = 30 units.
    // maxScale must not be zero.
    return lengthAtMaxScale * smallFlames->localScale().y / maxScale;
}

void FlameThrowerScript::igniteGunTargetIfVisible(Ref<SceneObject> theTarget, bool considerNearbyTargets) {
    Ref<SceneObject> inTheWay;
    // canSeeTarget also reports what blocks the view. With considerNearbyTargets set, an alien
    // standing in the way burns in the target's place; without it, a blocked target is left alone.
    const bool isReached = marineScript->canSeeTarget(theTarget, getCurrentFlameLength(), inTheWay);
    if (!isReached && !considerNearbyTargets)
        return;
    const Ref<AlienScriptNew> alien = alienOf(isReached ? theTarget : inTheWay);
    // The receiver registers itself in its own start, so an alien may not have one yet.
    if (alien && alien->registeredFlameReceiver())
        alien->registeredFlameReceiver()->flameThrowerCollision(marineScript->flameThrowerParticles);
}

void FlameThrowerScript::igniteAnyXenosWithinTheFlameAngle() {
    const Ray flame{position(), object().forward()};
    for (const RayHit& hit :
         Physics::sweepBox(flame, flameRayCastBoxDimensions, getCurrentFlameLength(), flameHittingXenosLayerMask)) {
        // Narrows the wide box to a cone. A part 20 ahead and 5 aside is 14 degrees off and burns;
        // one 10 ahead and 5 aside is 27 degrees off and is skipped.
        if (!hit.object || angleToTarget(*hit.object) >= flameThrowerCollisionAngle)
            continue;
        // The sweep may find several parts of one alien, or one behind cover, so the alien's sight
        // probe is tested before it burns.
        if (const Ref<AlienScriptNew> alien = alienOf(hit.object))
            igniteGunTargetIfVisible(alien->theCanSeeAlienGO, false);
        else if (GameTagComparer::isAlienNest(hit.object))
            scorchNest(hit.object->parent());
    }
}

void FlameThrowerScript::scorchNest(Ref<SceneObject> nestObject) {
    const Ref<AlienNestScript> nest = AlienNestScriptCache::getScriptFromObject(nestObject);
    // One timer serves all nests that this flame touches: after 10 points at 10.0, the next 10 can
    // fall only after 13.0.
    if (!nest || Time::now() <= timeFlameLastHitNest + NEST_BURN_INTERVAL)
        return;
    timeFlameLastHitNest = Time::now();
    Log::trace("! flame hitting nest !");
    nest->inflictDamage(NEST_DAMAGE, marineScript->object());
}

float FlameThrowerScript::angleToTarget(const SceneObject& target) const {
    return angleBetween(object().forward(), target.position() - position());
}

} // namespace lw
