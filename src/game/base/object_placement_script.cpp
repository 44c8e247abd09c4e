/*
 * Carries an object from placement through building to use. While it is being placed, the sliders
 * and nudges move it, its place goes to its save record if it has one, and
 * isObjectPlaceableAtPosition() judges the spot. Two periodic checks then drive it: one looks for
 * power each second, the other adds up building time, marks the object built and finishes it on a
 * later tick. setValuesFromFlyWeight() links the record and passes its values on to the structure
 * and the gun.
 */
#include "game/base/object_placement_script.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/terrain/terrain.h"
#include "game/base/in_vicinity_of_power_source_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/obstacle_script.h"
#include "game/base/placement_limits.h"
#include "game/base/sentry_gun_script.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/frontend/display_settings.h"
#include "game/interface/bar_text.h"
#include "game/marines/a_star_work_queue.h"
#include "game/marines/sit_on_landscape.h"
#include "game/saves/placeable_object_definition.h"
#include "game/support/drone_state.h"

namespace lw {

namespace {

constexpr float BUILD_TICK_SECONDS = 5;
// A record with this as a health value leaves the object's own value in place.
constexpr int NOT_RECORDED = -1;

bool isBuildPhase() {
    return RunState::gamePhase == RunState::GAME_PHASE_BUILD;
}

} // namespace

bool PlacementLimits::isTooFarFromBaseBuilding(Vec3 point) {
    return distance(point, SceneLinks::mainBaseBuilding->position()) > maxAllowedDistanceFromBaseBuilding;
}

bool PlacementLimits::isTooCloseToBaseBuilding(Vec3 point, float minDistanceAllowed) {
    return distance(point, SceneLinks::mainBaseBuilding->position()) < minDistanceAllowed;
}

// Runs at creation and again at start, so each timer is armed twice. The pace of building counts on that, and it lets
// the build phase finish an object within one frame.
void ObjectPlacementScript::startUp() {
    hideObjectSelectedIndicator();
    // Sets the two fixed tilts but keeps the heading; an object with a record gets its heading
    // from setValuesFromFlyWeight().
    if (RunState::isObjectPlacementMode && dontModifyRotationOnStartup)
        object().setEulerAngles({fixRotationX, object().eulerAngles().y, fixRotationZ});
    if (objectRequiresPower)
        every(0, 1, "periodicallyCheckPowerSourceAvailability",
              &ObjectPlacementScript::periodicallyCheckPowerSourceAvailability);
    if (!buildProgressBarLabel)
        return;
    buildProgressBarTextMesh = buildProgressBarLabel->get<TextMesh>();
    buildProgressBarTextMesh->setText(getbuildProgressBarDisplayTextValue());
    every(0, BUILD_TICK_SECONDS, "progressBuild", &ObjectPlacementScript::progressBuild);
    showHealthBar(false);
}

void ObjectPlacementScript::onDestroy() {
    if (placeableObjectDefinitionObject)
        placeableObjectDefinitionObject->destroy();
}

void ObjectPlacementScript::setValuesFromFlyWeight(Ref<SceneObject> podObj) {
    placeableObjectDefinitionObject = podObj;
    placeableObjectDefinitionScript = podObj->get<PlaceableObjectDefinition>();
    if (!placeableObjectDefinitionScript) {
        // The record object is already linked, so onDestroy() destroys it as well.
        object().destroy();
        return;
    }
    loadMirroredFields(*this, *placeableObjectDefinitionScript);
    restoreHealth();
    if (dontModifyRotationOnStartup)
        object().setEulerAngles({fixRotationX, placeableObjectDefinitionScript->rotationY, fixRotationZ});
    if (isReloadable)
        restoreAmmunition();
    if (!RunState::isObjectPlacementMode)
        disablePlaceableObjectCollider();
    storeCurrentPositionToPlaceableObjectDefinition();
    // Comes after restoreHealth(), since the dents depend on the health.
    restoreDents();
}

void ObjectPlacementScript::restoreHealth() {
    const Ref<ObstacleScript> obstacle = object().get<ObstacleScript>();
    if (!obstacle)
        return;
    const PlaceableObjectDefinition& record = *placeableObjectDefinitionScript;
    if (record.health != NOT_RECORDED)
        obstacle->health = record.health;
    if (record.maxHealth != NOT_RECORDED)
        obstacle->maxHealth = record.maxHealth;
    obstacle->placeableObjectDefinitionScript = placeableObjectDefinitionScript;
    obstacle->updatePropertiesOfDefinition();
    if (isRepairable)
        obstacle->objectPlacementScript = this;
}

// A reloadable object must carry a mortarGunScript or a SentryGunScript to match isMortarGun, as
// the component is used without a test.
void ObjectPlacementScript::restoreAmmunition() {
    if (isMortarGun) {
        mortarGunScript& mortar = *object().get<mortarGunScript>();
        mortar.objectPlacementScript = this;
        mortar.setValuesFromFlyWeight(placeableObjectDefinitionObject);
        return;
    }
    SentryGunScript& sentry = *object().get<SentryGunScript>();
    // The gun script may not be set yet, and the lines below use it.
    sentry.initialiseGunScriptIfNull();
    sentry.gunScript->objectPlacementScript = this;
    loadMirroredFields(*sentry.gunScript, *placeableObjectDefinitionScript);
    sentry.gunScript->recalculateAmmunitionPercentage();
}

void ObjectPlacementScript::restoreDents() {
    const Ref<ObstacleScript> obstacle = object().get<ObstacleScript>();
    if (obstacle && DisplaySettings::structuresDeform == 1)
        obstacle->performDeformationIfNotFullHealth();
    else if (obstacle)
        obstacle->disableDeformationStuff();
}

void ObjectPlacementScript::storeCurrentPositionToPlaceableObjectDefinition() {
    // Takes the angles from the record, so a move doesn't save a turn; the method below does the
    // reverse.
    if (const Ref<PlaceableObjectDefinition> record = placeableObjectDefinitionScript)
        record->setPositionAndRotation(position(), record->savedEulerAngles());
}

void ObjectPlacementScript::storeCurrentRotationToPlaceableObjectDefinition() {
    if (const Ref<PlaceableObjectDefinition> record = placeableObjectDefinitionScript)
        record->setPositionAndRotation(record->savedPosition(), object().eulerAngles());
}

// The first failed test gives the answer, so an object that lacks power and is also too far away
// reports NO_POWER. A position exactly at either distance limit passes.
std::string_view ObjectPlacementScript::isObjectPlaceableAtPosition() const {
    if (RunState::isTutorialMode)
        return PLACEABLE;
    if (objectRequiresPower && !InVicinityOfPowerSourceScript::isObjectInVicinityOfPowerSource(object()))
        return NO_POWER;
    if (cannotBePlacedNearToBaseBuilding &&
        PlacementLimits::isTooCloseToBaseBuilding(position(), minDistanceToBaseBuildingAllowed))
        return TOO_CLOSE;
    return PlacementLimits::isTooFarFromBaseBuilding(position()) ? TOO_FAR : PLACEABLE;
}

void ObjectPlacementScript::rotateFromOrigPos(float rotationFactor) {
    // The heading is set afresh, not added to, so dragging the slider back and forth doesn't build
    // up: 0.25 of 180 gives 45 degrees each time.
    object().setEulerAngles({fixRotationX, angleOfRotationSupported * rotationFactor, fixRotationZ});
    storeCurrentPositionToPlaceableObjectDefinition();
    storeCurrentRotationToPlaceableObjectDefinition();
}

void ObjectPlacementScript::adjustHeightFromOrigPos(float adjustmentFactor) {
    // At the default scale of 10, a factor of 0.75 raises by 2.5 and 0.25 lowers by 2.5. At 0.5
    // the object isn't moved.
    const float raise = (adjustmentFactor - 0.5f) * heightAdjustmentScale;
    if (raise != 0)
        object().setPosition(Terrain::onGround(position(), raise + objectPlacementHeightAdjustment));
    storeCurrentPositionToPlaceableObjectDefinition();
}

void ObjectPlacementScript::adjustPositionX(float adjustment) {
    nudge({-adjustment, 0, 0});
}

void ObjectPlacementScript::adjustPositionZ(float adjustment) {
    nudge({0, 0, -adjustment});
}

// The offset is meant for the camera as it stood when the scene began, and turns with it.
void ObjectPlacementScript::nudge(Vec3 offset) {
    // A camera turned by 30 degrees since the scene began turns the offset by 30 as well, so a
    // nudge keeps its direction as the player sees it.
    const float diffAngle =
        SceneLinks::getMainCamera()->object().localEulerAngles().y - DroneState::mainCameraOrigRotationY;
    const Vec3 moved = position() + rotationAbout(WORLD_UP, diffAngle) * offset;
    object().setPosition(withY(moved, Terrain::groundHeight(position()) + objectPlacementHeightAdjustment));
    storeCurrentPositionToPlaceableObjectDefinition();
}

void ObjectPlacementScript::purchaseConfirmed() {
    if (diableSitOnLandscapeScriptsWhenPurchaseConfirmed)
        for (const Ref<SitOnLandscape>& follower : object().getAllInChildren<SitOnLandscape>())
            follower->setEnabled(false);
}

void ObjectPlacementScript::disablePlaceableObjectCollider() {
    if (placeableObjectCollider)
        placeableObjectCollider->hide();
}

void ObjectPlacementScript::showObjectSelectedIndicator() {
    if (objectSelectedIndicator)
        objectSelectedIndicator->show();
}

void ObjectPlacementScript::hideObjectSelectedIndicator() {
    if (objectSelectedIndicator)
        objectSelectedIndicator->hide();
}

void ObjectPlacementScript::queuePathUpdate() const {
    if (requiresAStarPathRecalcAfterPlacement)
        AStarWorkQueue::enqueue(position(), collisionGraphSize);
}

void ObjectPlacementScript::periodicallyCheckPowerSourceAvailability() {
    hasPower = InVicinityOfPowerSourceScript::isObjectInVicinityOfPowerSource(object());
    // In the build phase power is enough; otherwise the object must be built too. A kind that
    // needs no power doesn't come here and gets isOperational from finishBuild().
    isOperational = hasPower && (state == STATE_BUILT || isBuildPhase());
    if (powerOutageIndicator)
        powerOutageIndicator->setActive(!hasPower);
}

// Marking as built and finishing take separate ticks. With a buildTime of 60, the twelfth counted
// tick reaches 60, which isn't yet more than 60; the thirteenth marks the object built and the
// next one finishes it. Ticks while paused or placing add nothing.
void ObjectPlacementScript::progressBuild() {
    if (state == STATE_BUILT) {
        finishBuild();
    } else if (isBuildPhase() || RunState::isTutorialMode) {
        setBuilt();
    } else if (!RunState::isPausedOrPlacing()) {
        timeSpentBuilding += BUILD_TICK_SECONDS;
        if (timeSpentBuilding > buildTime)
            setBuilt();
        else
            buildProgressBarTextMesh->setText(getbuildProgressBarDisplayTextValue());
    }
}

void ObjectPlacementScript::setBuilt() {
    lw::writeThrough(*this, placeableObjectDefinitionScript, state, STATE_BUILT);
}

void ObjectPlacementScript::finishBuild() {
    // A kind that needs power may lose this again at its next power check.
    isOperational = true;
    // Without this, later ticks would come back here and could queue further path updates.
    cancelTimer("progressBuild");
    buildProgressBarLabel->hide();
    showHealthBar(true);
    setCollidersEnabled(object(), true);
    // Comes after the colliders are switched on, so the update isn't queued before they are.
    if (!isBuildPhase())
        queuePathUpdate();
}

void ObjectPlacementScript::showHealthBar(bool isShown) {
    const Ref<ObstacleScript> obstacle = object().get<ObstacleScript>();
    if (obstacle && obstacle->healthBarLabel)
        obstacle->healthBarLabel->setActive(isShown);
}

std::string ObjectPlacementScript::getbuildProgressBarDisplayTextValue() const {
    // 30 of 60 seconds gives 0.5 and 60 gives 1; past that, progressBuild() marks the object built
    // instead of asking for this text.
    return barText(timeSpentBuilding / buildTime, BUILD_BAR_PREFIX, displayBuildProgessBarBackwards);
}

} // namespace lw
