/*
 * Chooses what a marine fights and tests whether he can see and face it. Offers from the targeting
 * sphere reach considerAlienTarget, which casts a sight ray from eyePoint and passes what it finds
 * to engageAlien; close-quarters foes come in by their own method. Both ways set gunTarget before
 * they enter a combat state, and the firing code reads it back through livingTargetAlien.
 */
#include "engine/physics/physics.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/scene_links.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/scene_paths.h"
#include "game/support/vehicle_script.h"

namespace lw {
namespace {

// Degrees. A marine who turns as it fires, following a running alien, is allowed the wider ones.
constexpr float isFacingObjectAngleRange = 1;
constexpr float isFacingObjectAngleRangeFlameThrower = 3;
constexpr float isFacingObjectAngleRangeRunning = 3;
constexpr float isFacingObjectAngleRangeRunningFlameThrower = 6;

// How far sight rays reach beyond their target.
constexpr float BEYOND_ALIEN = 3;
constexpr float BEYOND_NEST = 2;

// The null test matters: canSeeTarget hands back no object when its ray meets nothing.
bool isSightProbe(const Ref<SceneObject>& object) {
    return object && object->name() == Names::CAN_SEE_ALIEN;
}

// A hit counts on the target, on its parent or on another child of that parent. Without the test
// of `whole`, two unrelated objects that have no parent would match each other.
bool isPartOf(const Ref<SceneObject>& struck, const Ref<SceneObject>& target) {
    const Ref<SceneObject> whole = target->parent();
    return struck == target || (whole && (struck == whole || struck->parent() == whole));
}

} // namespace

// Reopens the sphere that TargettingAlienScript shuts. That script may stamp lastConsideredVictim
// a second ahead: a stamp of 51 made at 50 s keeps the sphere shut until
// frequencyToConsiderVictims has passed after 51.
void MarineScriptNew::enableAlienTargetting() {
    if (Time::now() > lastConsideredVictim + frequencyToConsiderVictims)
        enableTargettingAlien();
}

// True means that the offer was dealt with and the sphere may shut for a while; false leaves it
// open for the next contact. A marine already in combat answers true and keeps its target.
bool MarineScriptNew::considerAlienTarget(Ref<SceneObject> offered) {
    if (usingMotionTracker)
        return false;
    if (isCombatState(state))
        return true;
    if (!isSightProbe(offered))
        return false;

    Ref<SceneObject> otherTarget;
    if (canSeeTarget(offered, otherTarget)) {
        engageAlien(offered);
    } else if (isSightProbe(otherTarget)) {
        // Another alien's probe stands in the line of sight, so that one is engaged instead.
        engageAlien(otherTarget);
    } else {
        standUpOnHaltedTruck();
        return false;
    }
    return true;
}

void MarineScriptNew::engageAlien(Ref<SceneObject> probe) {
    gunTarget = probe;
    if (isInFormation)
        haltFormationAndEnter(STATE_IN_FORMATION_FIRING_AT_GUN_TARGET);
    else
        setState(STATE_FIRING_AT_GUN_TARGET);
}

// The marine's own change comes first: halting with the others would use it up for half a second.
void MarineScriptNew::haltFormationAndEnter(int combatState) {
    setState(combatState);
    SquadState::formationHalt();
}

// The truck's sides may be what is in the way.
void MarineScriptNew::standUpOnHaltedTruck() {
    if (!isACroucher || state != STATE_RIDING_ON_VEHICLE || SceneLinks::mainTruckVehicleScript->isMoving)
        return;
    // The flag changes first, then the names, then the animation is played, in the same order as
    // in takeSeat.
    isACroucher = false;
    assignAnimationNames();
    playIdleAnimation();
}

void MarineScriptNew::stopFiringGun() {
    gunTarget = nullptr;
    setIdleImmediate();
}

// A second attacker cannot replace the foe of a close-quarters fight that is under way.
bool MarineScriptNew::shouldConsiderACloseQuartersFoe() const {
    return !isCloseQuartersState(state);
}

void MarineScriptNew::considerCloseQuartersFoe(Ref<SceneObject> alien) {
    if (!shouldConsiderACloseQuartersFoe())
        return;
    gunTarget = closeQuartersFoe = alien;
    if (isInFormation)
        haltFormationAndEnter(STATE_IN_FORMATION_CLOSE_QUARTERS_COMBAT);
    else
        setState(STATE_CLOSE_QUARTERS_COMBAT);
}

// Only the alien that is being fought can end the fight; a call for another one changes nothing.
void MarineScriptNew::clearCloseQuartersFoe(Ref<SceneObject> alien) {
    if (!closeQuartersFoe || closeQuartersFoe != alien)
        return;
    closeQuartersFoe = nullptr;
    becomeIdle();
}

Vec3 MarineScriptNew::eyePoint() const {
    return (carriesFlameThrower() ? canSeeTargetSourcePositionFlameThrower : canSeeTargetSourcePosition)->position();
}

// Aims at a point raised by WORLD_UP above the target's position. `otherTargetFound` is filled
// only when something that is not part of the target is struck; it is null both on success and
// when the ray meets nothing.
bool MarineScriptNew::canSeeTarget(Ref<SceneObject> target, float raycastDistance,
                                   Ref<SceneObject>& otherTargetFound) const {
    otherTargetFound = nullptr;
    const Vec3 eye = eyePoint();
    const auto hit =
        Physics::raycast({eye, target->position() + WORLD_UP - eye}, raycastDistance, legitTargetlayermask);
    if (!hit)
        return false;
    if (isPartOf(hit->object, target))
        return true;
    otherTargetFound = hit->object;
    return false;
}

// For a target 10 away the ray is 13 long, so it still reaches a surface that lies a little behind
// the target's position.
bool MarineScriptNew::canSeeTarget(Ref<SceneObject> target, Ref<SceneObject>& otherTargetFound) const {
    return canSeeTarget(target, distance(target->position(), eyePoint()) + BEYOND_ALIEN, otherTargetFound);
}

// Stricter than canSeeTarget: the ray must strike the probe itself, not its parent or a sibling,
// and it has its own layer mask.
bool MarineScriptNew::canSeeNest(Ref<SceneObject> probe) const {
    const Vec3 eye = eyePoint();
    const auto hit =
        Physics::raycast({eye, probe->position() - eye}, distanceFrom(probe) + BEYOND_NEST, canSeeNestLayermask);
    return hit && hit->object == probe;
}

bool MarineScriptNew::isFacingObject(Ref<SceneObject> target) const {
    return headingOffsetToObject(*target) <
           (carriesFlameThrower() ? isFacingObjectAngleRangeFlameThrower : isFacingObjectAngleRange);
}

// At an offset of 4 degrees a flame thrower passes here and a rifle does not, while isFacingObject
// refuses both.
bool MarineScriptNew::isFacingXeno(Ref<SceneObject> target) const {
    return headingOffsetToObject(*target) <
           (carriesFlameThrower() ? isFacingObjectAngleRangeRunningFlameThrower : isFacingObjectAngleRangeRunning);
}

// The target may be the alien itself or a probe beneath it, so the object is searched before its
// parent. The result can be null.
Ref<AlienScriptNew> MarineScriptNew::getAlienScript(Ref<SceneObject> target) {
    if (!target)
        return nullptr;
    const Ref<AlienScriptNew> own = target->get<AlienScriptNew>();
    return own ? own : AlienScriptCache::getScriptFromObject(target->parent());
}

// Null covers no target, a target without an alien script and a dead alien, so callers need one
// test.
Ref<AlienScriptNew> MarineScriptNew::livingTargetAlien() const {
    const Ref<AlienScriptNew> alien = getAlienScript(gunTarget);
    return alien && !alien->isDead ? alien : nullptr;
}

} // namespace lw
