/*
 * Turns trigger contacts and renderer visibility into calls on one alien. The trigger handlers do
 * nothing while the run is paused or placing; otherwise they filter the contact by tag and leave
 * the choice of target to the alien. A victim that the alien accepts, or any contact of the base
 * sensor, hides that sensor. The alien shows it again once an interval has passed since
 * lastConsideredVictim or lastConsideredBase.
 */
#include "game/aliens/alien_sensors.h"

#include "engine/physics/physics.h"
#include "game/aliens/alien_lookups.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/run_state.h"
#include "game/marines/marine_lookups.h"

namespace lw {

namespace {

constexpr float SENSOR_EYE_HEIGHT = 3;
// A drone that is this far above or below is out of reach.
constexpr float DRONE_HEIGHT_WINDOW = 8;

} // namespace

AlienScriptNew& AlienSensor::alien() {
    if (!alienScript)
        alienScript = CacheOfAlienScriptNew::retrieve(object());
    return *alienScript;
}

void AlienColliderScript::onTriggerStay(Collider& other) {
    if (RunState::isPausedOrPlacing() || Time::now() < timeConsiderNext)
        return;
    SceneObject& touched = other.object();
    if (alien().victimTarget == touched || GameTagComparer::isAlien(touched))
        return;
    // The wait starts before the tag and sight tests, so a collider that fails them uses up the
    // turn as well. With the default of 5, a contact at time 10 blocks others until 15.
    timeConsiderNext = Time::now() + considerCollisionsFrequency;

    const bool isDrone = GameTagComparer::isDrone(touched);
    if (!isDrone && !GameTagComparer::isMarine(touched) && !GameTagComparer::isMiner(touched))
        return;
    const Ref<SceneObject> unit = touched.parent();
    const Ref<SceneObject> probe = CacheOfIsVisibleMarine::retrieve(unit);
    if (!probe || !canSeeTarget(*probe))
        return;

    // A drone 9 above the sensor is dropped if it is the victim, while one 7 above is offered like
    // any other unit. A retreating alien answers true without choosing anything, which rests the
    // sensor too.
    if (isDrone && std::abs(touched.position().y - position().y) >= DRONE_HEIGHT_WINDOW)
        alien().considerForgettingVictim(unit);
    else if (alien().considerVictim(unit))
        alien().disableAlienCollider();
}

void AlienColliderScript::onTriggerExit(Collider& other) {
    SceneObject& touched = other.object();
    if (!RunState::isPausedOrPlacing() && (GameTagComparer::isMarine(touched) || GameTagComparer::isDrone(touched)))
        alien().considerForgettingVictim(touched);
}

bool AlienColliderScript::canSeeTarget(const SceneObject& probe) const {
    const Vec3 eye = position() + WORLD_UP * SENSOR_EYE_HEIGHT;
    // Measured from the sensor's origin, not from the eye, so the extra 2 covers the slant: a
    // level probe 4 away gets a reach of 6, and the ray needs 5.
    const float reach = distance(position(), probe.position()) + 2;
    const auto hit = Physics::raycast({eye, probe.position() - eye}, reach, layermask);
    return hit && hit->object.get() == &probe;
}

void BaseVisibleColliderScript::onTriggerStay(Collider& other) {
    if (RunState::isPausedOrPlacing())
        return;
    alien().disableBaseVisibleCollider();
    if (GameTagComparer::isBase(other.object()))
        alien().targetBaseStructure(other.object());
}

void BaseVisibleColliderScript::onTriggerExit(Collider& other) {
    if (!RunState::isPausedOrPlacing() && GameTagComparer::isBase(other.object()))
        alien().unTargetBaseStructure(other.object());
}

void AttackingObstacleScript::onTriggerStay(Collider& other) {
    if (RunState::isPausedOrPlacing())
        return;
    SceneObject& touched = other.object();
    // The vehicle tag is tested first, and a vehicle that the alien turns down is not tried again
    // as an obstacle.
    const bool isHandled = GameTagComparer::isVehicle(touched)
                               ? alien().considerAttackingVehicle(touched)
                               : GameTagComparer::isObstacle(touched) && alien().considerAttackingObstacle(touched);
    // This keeps a resting victim sensor at rest for as long as the contact lasts.
    if (isHandled)
        alien().lastConsideredVictim = Time::now();
}

void AttackingObstacleScript::onTriggerExit(Collider& other) {
    SceneObject& touched = other.object();
    // This clears the references but not the state; an alien that was biting goes idle in its next
    // attackObstacle(), which finds no obstacle.
    if (!RunState::isPausedOrPlacing() && (GameTagComparer::isVehicle(touched) || GameTagComparer::isObstacle(touched)))
        alien().stopAttackingObstacle();
}

void BecameVisibleRelay::onBecameVisible() {
    alienScriptNew->onBecameVisible();
}

void BecameVisibleRelay::onBecameInvisible() {
    if (alienScriptNew)
        alienScriptNew->onBecameInvisible();
}

} // namespace lw
