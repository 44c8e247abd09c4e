/*
 * Runs a gun turret from timers and trigger events. onTriggerStay picks an alien in view and
 * switches the detecting collider off; aim turns the gun, lateFrame pitches the barrel, and
 * nextFiringTime shoots or drops the target. Each shot or reload goes through
 * storeAmmunitionCount, which renews the percentage and the mirrored count, and drawReadout shows
 * the result once a second.
 */
#include "game/base/gun_turret_script.h"

#include "engine/graphics/text_mesh.h"
#include "engine/physics/physics.h"
#include "game/aliens/alien_lookups.h"
#include "game/base/ammunition_readout.h"
#include "game/base/object_placement_script.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/placeable_object_definition.h"
#include "game/support/vehicle_script.h"

namespace lw {

namespace {

constexpr float WARNING_PERCENTAGE = 10;
// Counted in rounds, unlike the warning limit, which is a percentage.
constexpr float CRITICAL_SHOT_COUNT = 3;

// The flag stays set after the first message, so later calls are silent until reloadToPercentage
// clears it.
void warnOnce(bool& hasWarned, const char* heading, float ammunitionCount) {
    if (!std::exchange(hasWarned, true))
        GeneralDialogWindow::displayMessage(heading, fmt::format("Sentry Gun ammunition at {}% !", ammunitionCount));
}

} // namespace

void gunTurretScript::start() {
    collider = object().get<SphereCollider>();
    ammoReadout = ammoCountText->get<TextMesh>();
    // Must come before the first drawing, which uses the percentage.
    recalculateAmmunitionPercentage();
    drawReadout();
    every(1.5f, 1.5f, "hideGunFireFlare", [this] { gunfireFlare->hide(); });
    every(gunFiringRate, gunFiringRate, "nextFiringTime", &gunTurretScript::nextFiringTime);
    every(1, 1, "drawReadout", &gunTurretScript::drawReadout);
    every(0, 0.2f, "aim", &gunTurretScript::aim);
    every(frequencyToConsiderTarget, frequencyToConsiderTarget, "reEnableColliderPeriodically",
          &gunTurretScript::reEnableColliderPeriodically);
}

bool gunTurretScript::isOperational() const {
    // The truck's guns are hidden until they are fitted, and timers run on hidden objects too.
    return object().isActive() && objectPlacementScript && objectPlacementScript->isEnabled &&
           objectPlacementScript->isOperational && !isOnDeadTruck();
}

bool gunTurretScript::isOnDeadTruck() const {
    // For a gun that is not on the truck the test ends at the first operand, and the truck is not
    // looked up.
    return isMountedOnTruck && SceneLinks::mainTruckVehicleScript->isDead;
}

void gunTurretScript::onTriggerStay(Collider& other) {
    if (RunState::isPausedOrPlacing() || !isOperational() || !GameTagComparer::isAlien(other.object()))
        return;
    // An alien that hides the candidate will do just as well.
    const Ref<Collider> seen = firstThingSeenTowards(other.object());
    const Ref<AlienScriptNew> alien = seen ? alienOf(*seen) : nullptr;
    if (!alien)
        return;
    alienScript = alien;
    gunTarget = seen->object();
    timeLastTargettedAlien = Time::now();
    // With the collider off no other target is taken until reEnableColliderPeriodically switches
    // it on.
    collider->setEnabled(false);
}

Ref<Collider> gunTurretScript::firstThingSeenTowards(const SceneObject& candidate) const {
    const Vec3 eye = position() + WORLD_UP * height;
    const Vec3 aimPoint = candidate.position() + WORLD_UP;
    const float reach = distance(position(), candidate.position()) + 2;
    const auto hit = Physics::raycast({eye, aimPoint - eye}, reach, legitTargetlayermask);
    return hit ? hit->collider : nullptr;
}

void gunTurretScript::reEnableColliderPeriodically() {
    // With a period of 1 and a target taken at 2.4, the tick at 3 leaves the collider off and the
    // tick at 4 switches it on.
    if (Time::now() > timeLastTargettedAlien + frequencyToConsiderTarget)
        collider->setEnabled(true);
}

void gunTurretScript::aim() {
    disabledIndicator->setActive(objectPlacementScript && !objectPlacementScript->isEnabled);
    if (!isOperational() || !gunTarget)
        return;
    rotateTowards(gunTarget->position());
    // The barrel's pitch is left to lateFrame, after the turn made here.
    needToPerformLateStep = true;
}

// The forward axis points up. Tipping it away from a point, however slightly, swings the muzzle round to face it.
void gunTurretScript::rotateTowards(Vec3 point) {
    turnForwardAxisTowards(position() - point);
    keepOnlyTurnAboutLocalZ();
}

void gunTurretScript::rotateAwayFrom(Vec3 point) {
    turnForwardAxisTowards(point - position());
    keepOnlyTurnAboutLocalZ();
}

void gunTurretScript::turnForwardAxisTowards(Vec3 direction) {
    object().lookAlong(lw::rotateTowards(object().forward(), direction, degrees(rotationSpeed * Time::frameTime())));
}

void gunTurretScript::keepOnlyTurnAboutLocalZ() {
    const Quat turn = object().localRotation();
    // Dropping x and y leaves only the turn about the local z axis, so that lookAlong cannot tilt
    // the gun off its mount.
    object().setLocalRotation(Quat(turn.w, 0, 0, turn.z));
}

void gunTurretScript::lateFrame() {
    // The request is cleared even when the target has gone, so a stale one cannot move the barrel
    // later.
    if (!std::exchange(needToPerformLateStep, false) || !gunTarget || !alienScript)
        return;
    const Vec3 toTarget = alienScript->beenHitDebris->position() - gunBarrel->position();
    const float pitch = toEuler(lookRotation(toTarget, WORLD_RIGHT)).x;
    gunBarrel->setLocalEulerAngles({-pitch, 0, 0});
}

void gunTurretScript::nextFiringTime() {
    if (RunState::isGamePaused || isOnDeadTruck())
        return;
    if (isOperational() && gunTarget && ammunitionCount > 0 && alienScript && !alienScript->isDead) {
        shoot();
        return;
    }
    // Reached when the gun is not operational, has no ammunition or has no living target.
    // Forgetting the target stops aim from turning the gun, which then swings to face away from
    // the base entrance.
    gunTarget = nullptr;
    if (SceneLinks::baseEntrance)
        rotateAwayFrom(SceneLinks::baseEntrance->position());
}

void gunTurretScript::shoot() {
    gunfireFlare->show();
    alienScript->inflictDamage(bulletDamage, *this);
    ammunitionCount -= 1;
    storeAmmunitionCount();
    if (ammunutionPercentage > 0 && ammunutionPercentage < WARNING_PERCENTAGE)
        warnOnce(hasShownWarning, "Sentry Gun Warning", ammunitionCount);
}

void gunTurretScript::reloadToPercentage(int percentage) {
    // With room for 200 rounds, 50 percent gives 50 * 2 = 100.
    ammunitionCount = float(percentage) * (maxAmmunitionCount / 100);
    storeAmmunitionCount();
    // storeAmmunitionCount has just renewed the percentage tested here. A reload to 5 percent
    // clears only the critical flag, and one to 50 percent clears both.
    if (ammunutionPercentage > 1)
        hasShownCritical = false;
    if (ammunutionPercentage > WARNING_PERCENTAGE)
        hasShownWarning = false;
}

void gunTurretScript::storeAmmunitionCount() {
    recalculateAmmunitionPercentage();
    // The truck's gun mirrors its count in the game state, and any other gun in the definition of
    // its own placed object.
    if (isMountedOnTruck)
        syncMirroredFields(*this, SaveLinks::gameStateScript, ammunitionCount);
    else
        syncMirroredFields(*this, objectPlacementScript->placeableObjectDefinitionScript, ammunitionCount);
}

void gunTurretScript::drawReadout() {
    // A count of 2 is Critical and a count of 3 is Enough.
    const AmmunitionLevel level = ammunitionCount < 1                     ? AmmunitionLevel::Empty
                                  : ammunitionCount < CRITICAL_SHOT_COUNT ? AmmunitionLevel::Critical
                                                                          : AmmunitionLevel::Enough;
    // In the tutorial the gun of a dead truck keeps its readout.
    if (isOnDeadTruck() && !RunState::isTutorialMode)
        ammoReadout->setText("");
    else if (const auto text = ammunitionReadout(level, ammunutionPercentage))
        ammoReadout->setText(*text);
    else
        warnOnce(hasShownCritical, "Sentry Gun Critical", ammunitionCount);
}

} // namespace lw
