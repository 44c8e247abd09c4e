/*
 * Creates, launches, resets and retires aliens, which are reused from pools rather than destroyed
 * after each life. A launch wipes what the last life left, loads the record, switches the
 * colliders and parts back on, places the object and restarts the timers, in that order. Aliens
 * made by fromFlyWeight are instantiated from a template and filled from the record instead. At
 * the end of a life, destroyGameObject stops the timers and hands the object to the queen pool or
 * the common one.
 */
#include "game/aliens/alien_script_new.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/alien_pool.h"
#include "game/marines/flame_thrower_collider_script.h"
#include "game/marines/voice_lines.h"
#include "game/saves/xenomorph_definition.h"

namespace lw {

namespace {

// Indexed directly by XenoType, so the order of the names must match the enum's values.
constexpr std::array TEMPLATE_BY_XENO_TYPE{"Xenomorph", "XenomorphNestGuard", "XenomorphQueen"};

// No nest is anywhere near the base, so an alien that begins its life there is a mistake.
constexpr Vec3 BASE_CENTRE{486, 33.6f, 831};
// Measured in three dimensions from BASE_CENTRE: an alien at (486, 0, 831) is 33.6 away and is
// destroyed, while one at (586, 0, 831) is about 105 away and stays.
constexpr float ROGUE_DISTANCE = 100;

} // namespace

Ref<SceneObject> AlienScriptNew::fromFlyWeight(Ref<SceneObject> recordObject, XenoType xenoType) {
    const XenomorphDefinition& record = *recordObject->get<XenomorphDefinition>();
    SceneObject& alien = Scene::instantiate(TEMPLATE_BY_XENO_TYPE[xenoType], {record.positionX, 0, record.positionZ});
    alien.get<AlienScriptNew>()->resetValuesFromFlyweight(record);
    return alien;
}

void AlienScriptNew::launch(const XenomorphDefinition& record, Ref<SceneObject> nest, Vec3 point) {
    forgetLastLife();
    resetValuesFromFlyweight(record);
    originNest = nest;
    originNestScript = nest ? nest->get<AlienNestScript>() : nullptr;
    // Must follow the record, because it sets isDead to false whatever the record holds;
    // fromFlyWeight, which skips this step, keeps the record's value.
    enableAllWhenRecycled();
    // The cached position and rotation are set along with the object's own, so the two agree from
    // the start of the new life.
    transformPosition = point;
    transformRotation = NO_ROTATION;
    object().setPosition(point).setRotation(transformRotation).show();
    startRepeatingTimers();
}

void AlienScriptNew::destroyGameObject() {
    // A guard comes home alive, so nothing of what death switches off can be taken for granted.
    cancelTimers();
    if (flameReceiver)
        flameReceiver->resetState();
    transformPosition = ORIGIN;
    if (isQueen)
        AlienQueenPool::returnIt(object());
    else
        AlienPool::returnIt(object());
}

void AlienScriptNew::start() {
    transformPosition = targetPosition = idleWalkingTargetPosition = position();
    killMeIfIAmTheRogueOne();
    // Distance covered in one physics step: a speed of 5 with a step of 0.02 s would give 0.1.
    stepWalking = walkingSpeed * Time::PHYSICS_STEP;
    // Gathered once and kept, because death and recycling both walk this list.
    collidersInChildren = object().getAllInChildren<Collider>();
    drawAnimationSet();
    // Drawn before startRepeatingTimers, which uses it as the period of the idle wandering.
    idleWanderAroundAfterDuration = float(Random::play().rangeInt(5, 10));
    idleWanderDistance = float(Random::play().rangeInt(5, 20));
    pickRandomObstacleAvoidanceDirection();
    startRepeatingTimers();
}

void AlienScriptNew::resetValuesFromFlyweight(const XenomorphDefinition& record) {
    health = record.health;
    armourHealth = record.armourHealth;
    armour->setActive(record.hasArmour);
    isDead = record.isDead;
    isNestGuard = record.isNestGuard;
    victimTarget = record.victimTarget;
    avoidsObstacles = record.avoidsObstacles;
    // The record holds the spawning point as an offset from its position: positionX 100 and
    // spawningPositionX 5 give 105. Height is always 0.
    spawningPosition = {record.positionX + record.spawningPositionX, 0, record.positionZ + record.spawningPositionZ};
    state = STATE_SPAWNING;
}

void AlienScriptNew::forgetLastLife() {
    stopCombat();
    stopAttackingObstacle();
    targetBase = nullptr;
    isStuckInBoggyGround = isBeingHitByFlameThrower = isInVicinityOfObstacle = false;
    avoidingObstacle = isFighting = false;
    onFire1->hide();
    clearIsBeingPinged();
    // The renderer reports anew once it is in view, and whichever animation comes first is played afresh.
    isVisibleToCamera = false;
    currently_playing_animation = ANIMATION_DEATH;
}

void AlienScriptNew::enableAllWhenRecycled() {
    for (const Ref<Collider>& collider : collidersInChildren)
        collider->setEnabled(true);
    baseVisibleCollider->setEnabled(true);
    attackingObstacleCollider->setEnabled(true);
    for (const Ref<SceneObject>& part : {alienColliderObject, canSeeAlienObject, rigHipsObject, closeQuartersObject,
                                         landmineSensitive, missileSensitive, fireDamageSensitive})
        part->show();
    isDead = false;
}

void AlienScriptNew::startRepeatingTimers() {
    using Self = AlienScriptNew;
    // Both start and launch come through here, so old timers are cleared first; otherwise a reused
    // alien could run two sets.
    cancelTimers();
    every(0, idleWanderAroundAfterDuration, "idleChangeWanderingAboutTargetPosition",
          &Self::idleChangeWanderingAboutTargetPosition);
    // Each alien draws its own period, so a group's fighting sounds drift apart instead of
    // repeating together.
    every(0, Random::decoration().range(4, 8), "fightingSound", &Self::fightingSound);
    every(15, 15, "pickRandomObstacleAvoidanceDirection", &Self::pickRandomObstacleAvoidanceDirection);
    every(0.4f, 0.4f, "clearIsBeingPinged", &Self::clearIsBeingPinged);
    every(0, 10, "recalculatePositionNearTargetBase", &Self::recalculatePositionNearTargetBase);
    every(frequencyToConsiderVictims, frequencyToConsiderVictims, "reEnableCollidersPeriodically",
          &Self::reEnableCollidersPeriodically);
    every(frequencyToConsiderBases, frequencyToConsiderBases, "reEnableBaseVisibleColliderPeriodically",
          &Self::reEnableBaseVisibleColliderPeriodically);
    every(0.6f, 0.6f, "rotateTowardsTarget", &Self::rotateTowardsTarget);
    every(15, 15, "switchRunningAnimation", &Self::switchRunningAnimation);
    // Once the approach line has been played, aliens that start or launch later don't set up this
    // check.
    if (!MarineDialogController::hasPlayedApproachingFX)
        every(3, 3, "considerPlayingApproachingDialog", &Self::considerPlayingApproachingDialog);
}

void AlienScriptNew::killMeIfIAmTheRogueOne() {
    if (distance(transformPosition, BASE_CENTRE) >= ROGUE_DISTANCE)
        return;
    Log::error("I am the rogue one - kill me now!");
    object().destroy();
}

} // namespace lw
