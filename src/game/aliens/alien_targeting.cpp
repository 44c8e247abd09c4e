/*
 * Decides what the alien goes for. Sensors and close contacts offer victims, bases and structures;
 * the current state decides whether an offer is taken, and taking it writes the references and the
 * state that the physics step then acts on. The boolean answers go back to the sensors, where true
 * means that the contact is dealt with, even if nothing was chosen. The hide and show methods at
 * the end pace how often victims and bases are offered.
 */
#include "game/aliens/alien_script_new.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/marines/marine_script_new.h"
#include "game/support/drone_script.h"
#include "game/support/miner_script.h"
#include "game/support/vehicle_script.h"

namespace lw {

namespace {

// Aliens that are further than this from the base spread over a disc round it, and so arrive from all sides.
constexpr float DIRECT_APPROACH_DISTANCE = 300;
// Smaller than DIRECT_APPROACH_DISTANCE, so a spread goal is nearer to the base than the alien was
// when it was picked.
constexpr float APPROACH_SPREAD_RADIUS = 280;

constexpr float DETOUR_LENGTH = 40;

// The three kinds of victim, of which an object is at most one.
struct Victim {
    Ref<MarineScriptNew> marine;
    Ref<MinerScript> miner;
    Ref<DroneScript> drone;

    explicit Victim(Ref<SceneObject> unit) {
        // These tags are those of the unit itself. The drone's unit carries the main camera's tag,
        // while isDrone() matches the child that the sensor touches.
        if (GameTagComparer::isMarine(unit))
            marine = unit->get<MarineScriptNew>();
        else if (GameTagComparer::isMiner(unit))
            miner = unit->get<MinerScript>();
        else if (GameTagComparer::isMainCamera(unit))
            drone = unit->get<DroneScript>();
    }

    // An object that is no victim at all has three empty references and so does not count as dead.
    [[nodiscard]] bool isDead() const {
        return (marine && marine->isDead) || (miner && miner->isDead) || (drone && drone->isDead);
    }
};

} // namespace

bool AlienScriptNew::considerVictim(Ref<SceneObject> candidate) {
    // True although nothing is chosen: it makes the victim sensor rest while the alien runs home.
    if (state == STATE_RETREAT_BACK_TO_NEST)
        return true;
    // An alien biting a structure still counts as free and leaves it for a victim, but one that is
    // already after a victim does not.
    const bool isFree = state == STATE_IDLE || state == STATE_RUN_TOWARDS_OBSTACLE || state == STATE_RUN_TOWARDS_BASE ||
                        state == STATE_RUN_TOWARDS_POSITION || state == STATE_ATTACK_OBSTACLE;
    if (!isFree)
        return false;

    const Victim victim(candidate);
    if (victim.isDead())
        return false;
    if (victim.marine) {
        marineScript = victim.marine;
        // State and script reference are set as a pair, because hasLostVictim() looks at the
        // script that the state names.
        state = STATE_RUN_TOWARDS_MARINE;
    } else if (victim.miner && victim.miner->state != MinerScript::STATE_IDLE && victim.miner->hasLeftSafetyOfBase) {
        minerScript = victim.miner;
        state = STATE_RUN_TOWARDS_MINER;
    } else if (victim.drone && !victim.drone->isOutOfAction()) {
        droneScript = victim.drone;
        state = STATE_RUN_TOWARDS_DRONE;
    } else {
        return false;
    }
    setVictimTarget(candidate);
    return true;
}

// A living victim is never given up for another.
void AlienScriptNew::setVictimTarget(Ref<SceneObject> victim) {
    if (!victimTarget || Victim(victimTarget).isDead())
        victimTarget = victim;
}

void AlienScriptNew::considerForgettingVictim(Ref<SceneObject> victim) {
    // Another unit that goes out of reach leaves the present fight alone.
    if (victim == victimTarget)
        stopCombat();
}

// The state stays as it is. If it was a chase or an attack on a victim, the next physics step
// finds victimTarget empty and makes the alien idle.
void AlienScriptNew::stopCombat() {
    victimTarget = nullptr;
    marineScript = nullptr;
    minerScript = nullptr;
    droneScript = nullptr;
}

bool AlienScriptNew::shouldConsiderACloseQuartersFoe() const {
    // STATE_ATTACK_DRONE is missing from the list, so an alien that is biting the drone can still
    // turn to a foe at close quarters.
    return state != STATE_RETREAT_BACK_TO_NEST && state != STATE_ATTACK_MARINE && state != STATE_ATTACK_MINER;
}

void AlienScriptNew::considerCloseQuartersFoe(Ref<SceneObject> foe) {
    if (state == STATE_RETREAT_BACK_TO_NEST)
        return;
    // Unlike considerVictim(), this goes straight to the attack and does not ask whether the foe
    // is dead; attackVictim() drops a dead one on the next step.
    const Victim victim(foe);
    if (victim.marine) {
        marineScript = victim.marine;
        state = STATE_ATTACK_MARINE;
    } else if (victim.miner && victim.miner->hasLeftSafetyOfBase) {
        minerScript = victim.miner;
        state = STATE_ATTACK_MINER;
    } else if (victim.drone) {
        droneScript = victim.drone;
        state = STATE_ATTACK_DRONE;
    } else {
        return;
    }
    // A living victim that was being chased stays in victimTarget, yet the foe takes the damage,
    // because attackVictim() bites through the script reference.
    setVictimTarget(foe);
}

void AlienScriptNew::clearCloseQuartersFoe(Ref<SceneObject> foe) {
    if (foe && (foe == victimTarget || isBiting(foe)))
        state = STATE_IDLE;
}

// An alien bites whoever it brushes past, who need not be the victim that it was chasing.
bool AlienScriptNew::isBiting(Ref<SceneObject> foe) const {
    const Victim victim(foe);
    // The foe's own script must be set before the comparison, or a foe without one would match an
    // empty marineScript or minerScript.
    return (state == STATE_ATTACK_MARINE && victim.marine && victim.marine == marineScript) ||
           (state == STATE_ATTACK_MINER && victim.miner && victim.miner == minerScript);
}

void AlienScriptNew::targetBaseStructure(Ref<SceneObject> base) {
    // A base draws only aliens that are idle or on a detour, so a chase or a bite is not broken
    // off for it.
    if (isNestGuard || (state != STATE_IDLE && state != STATE_RUN_TOWARDS_POSITION))
        return;
    targetBase = base;
    state = STATE_RUN_TOWARDS_BASE;
    // Must follow the assignment of targetBase, as it does nothing without one and would leave the
    // old position in place.
    recalculatePositionNearTargetBase();
}

void AlienScriptNew::unTargetBaseStructure(Ref<SceneObject> base) {
    if (state == STATE_SPAWNING || state == STATE_RETREAT_BACK_TO_NEST || base != targetBase)
        return;
    setIdle();
    targetBase = nullptr;
}

void AlienScriptNew::recalculatePositionNearTargetBase() {
    if (!targetBase)
        return;
    const Vec3 base = targetBase->position();
    positionNearTargetBase = base;
    // An alien 400 away gets a random point within 280 of the base, at height 0. One 250 away
    // heads for the base's own position.
    if (flatDistance(transformPosition, base) > DIRECT_APPROACH_DISTANCE) {
        const Vec2 offset = Random::play().insideUnitCircle() * APPROACH_SPREAD_RADIUS;
        positionNearTargetBase = {base.x + offset.x, 0, base.z + offset.y};
    }
}

bool AlienScriptNew::ignoresContacts() const {
    return isNestGuard || state == STATE_RETREAT_BACK_TO_NEST || state == STATE_ATTACK_OBSTACLE;
}

bool AlienScriptNew::isCharging() const {
    // Relies on the order of the state values. A detour is not below the limit, so a further
    // contact cannot restart it.
    return state < STATE_RUN_TOWARDS_POSITION;
}

bool AlienScriptNew::considerAttackingObstacle(Ref<SceneObject> contact) {
    if (ignoresContacts())
        return true;
    if (!isCharging())
        return false;
    obstacle = contact->parent();
    obstacleScript = obstacle ? obstacle->get<ObstacleScript>() : nullptr;
    // Must be emptied, since attackObstacle() bites the vehicle whenever this is set.
    vehicleScript = nullptr;
    if (!obstacleScript)
        return false;
    // A static obstacle is gone round instead of bitten, and that counts as handled too.
    if (obstacleScript->isStaticObstacle)
        takeDetour();
    else
        state = STATE_ATTACK_OBSTACLE;
    return true;
}

bool AlienScriptNew::considerAttackingVehicle(Ref<SceneObject> contact) {
    if (ignoresContacts())
        return true;
    if (!isCharging())
        return false;
    obstacle = contact->parent();
    vehicleScript = obstacle ? obstacle->get<VehicleScript>() : nullptr;
    obstacleScript = nullptr;
    // A wreck is also gone round, but the answer is false, so the contact does not prolong the
    // victim sensor's rest.
    if (!vehicleScript || vehicleScript->isDead) {
        takeDetour();
        return false;
    }
    state = STATE_ATTACK_OBSTACLE;
    return true;
}

void AlienScriptNew::takeDetour() {
    // The side is left to chance and taken from the world's axes, not from the way the alien
    // faces. dropLostGoal() ends the detour on arrival.
    const Vec3 side = Random::play().value() < 0.5f ? WORLD_RIGHT : -WORLD_RIGHT;
    targetPosition = transformPosition + rotationAbout(WORLD_FORWARD, 45) * side * DETOUR_LENGTH;
    state = STATE_RUN_TOWARDS_POSITION;
}

void AlienScriptNew::stopAttackingObstacle() {
    obstacle = nullptr;
    obstacleScript = nullptr;
    vehicleScript = nullptr;
}

// What is being bitten stays the obstacle, or a neighbour would hold the alien at a wall that is already down.
void AlienScriptNew::considerChargingTowardsObstacle(Ref<SceneObject> structure) {
    if (state != STATE_ATTACK_OBSTACLE)
        obstacle = structure;
}

void AlienScriptNew::setPhysicalCollision(Ref<SceneObject> contact) {
    // This stores the contact itself; the call after it replaces that with the contact's parent if
    // the alien is charging.
    considerChargingTowardsObstacle(contact);
    considerAttackingObstacle(contact);
}

void AlienScriptNew::disableAlienCollider() {
    lastConsideredVictim = Time::now();
    alienColliderObject->hide();
}

void AlienScriptNew::disableBaseVisibleCollider() {
    lastConsideredBase = Time::now();
    baseVisibleColliderObject->hide();
}

void AlienScriptNew::reEnableCollidersPeriodically() {
    // With a last time of 10 and a frequency of 3, the sensor comes back just after 13. The
    // obstacle sensor also writes this time, which moves the moment on.
    if (Time::now() > lastConsideredVictim + frequencyToConsiderVictims)
        alienColliderObject->show();
}

void AlienScriptNew::reEnableBaseVisibleColliderPeriodically() {
    if (Time::now() > lastConsideredBase + frequencyToConsiderBases)
        baseVisibleColliderObject->show();
}

Vec3 AlienScriptNew::getCanSeeTargetSourcePosition(float heightOffset) const {
    return position() + WORLD_UP * (height + heightOffset);
}

bool AlienScriptNew::canSeeTarget(const SceneObject& target, float heightOffset) const {
    const Vec3 eye = getCanSeeTargetSourcePosition(heightOffset);
    const Vec3 aim = target.position() + WORLD_UP;
    const auto hit = Physics::raycast({eye, aim - eye}, distance(eye, target.position()), legitTargetlayermask);
    // Whatever the ray meets first has to be the target itself. Another object in front, or no hit
    // within reach, means that it is not seen.
    return hit && hit->object.get() == &target;
}

} // namespace lw
