/*
 * Carries a purchase from the shop button to the payment. Buying puts an unpaid object on the
 * ground in the middle of the view, where sliders and nudges adjust it; confirming it, on the
 * ground or as a gun on the truck, starts a short wait, and the credits are taken when that wait
 * is settled. One object is in hand at a time, held in objectPlaced with its price in
 * costOfObjectPlaced, and processingObjectPlacementConfirmClicked locks it between confirmation
 * and settlement. advancePlacement has to be called repeatedly to bring a confirmed purchase to
 * its end.
 */
#include "game/interface/menu_options_controller_script.h"

#include "engine/graphics/camera.h"
#include "engine/paths/path_finder.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "game/aliens/defensive_sector_monitor.h"
#include "game/base/handle_object_selection.h"
#include "game/base/in_vicinity_of_power_source_script.h"
#include "game/base/landmine_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/object_placement_buttons_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/sentry_gun_script.h"
#include "game/base/shop_items.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/interface/console_services.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/placeable_object_definition.h"
#include "game/saves/record_templates.h"
#include "game/scene_paths.h"
#include "game/support/drone_console.h"

namespace lw {

namespace {

using Shop = MenuOptionsControllerScript;

// A drone that looks down by less than the first is tilted to the second, so that it has ground in the middle of view.
constexpr float SHALLOW_PITCH = 28;
constexpr float PLACEMENT_PITCH = 45;
constexpr float PLACEMENT_RAY_LENGTH = 10000;

// An object whose name has no placed kind counts as nothing.
bool counts(const SceneObject& placed, PlacedRole role) {
    const PlacedKind* kind = placedKindOf(placed.name());
    return kind && kind->countsAs == role;
}

} // namespace

// The map keeps the drone's controls as it has them.
void Shop::buyLandmine1Clicked() {
    if (buyAndPlace("landmine1") && !RunState::isMapShown())
        DroneConsole::showControlPanelsMinimized();
}

bool Shop::buyAndPlace(std::string_view templateName) {
    // The name must be one in SHOP_ITEMS, since the search result is used without a test for the
    // end.
    const ShopItem& item = *std::ranges::find(SHOP_ITEMS, templateName, &ShopItem::templateName);
    if (processingObjectPlacementConfirmClicked || !item.canBeBought())
        return false;
    // The object in hand goes first, even if the new one then finds no ground to stand on.
    discardObjectPlaced();
    // The tap on the button must neither give a move order nor begin a drag.
    SceneLinks::handleObjectSelectionSt->registerTimeMarineLastSelected();
    // This has to come before the object is placed, because the placing ray follows the camera's
    // forward direction.
    tiltCameraDownIfNeedBe();

    RunState::isObjectPlacementMode = true;
    if (!placeObjectOnTerrain(templateName)) {
        RunState::isObjectPlacementMode = false;
        return false;
    }
    // The price is only noted here. The credits are spent in settleConfirmedPlacement.
    costOfObjectPlaced = item.price;
    hideShopPages();
    showObjectPlacementControls();
    showPlacementSpheres(true);

    // Guns turn by themselves; everything else takes the sliders as they stand.
    if (!objectPlaced->get<SentryGunScript>() && !objectPlacedObjectPlacementScriptStatic->isMortarGun) {
        objectSelectionHeightSliderValueChanged();
        objectSelectionRotationSliderValueChanged();
    }
    return true;
}

void Shop::tiltCameraDownIfNeedBe() {
    if (RunState::gameControlMode == RunState::GAME_CONTROL_MODE_MAP)
        return;
    SceneObject& camera = SceneLinks::getMainCamera()->object();
    const Vec3 angles = camera.eulerAngles();
    // A pitch of 20 becomes 45, while 30 stays as it is. Heading and roll are kept.
    if (angles.x < SHALLOW_PITCH) {
        camera.setEulerAngles({PLACEMENT_PITCH, angles.y, angles.z});
    }
}

bool Shop::placeObjectOnTerrain(std::string_view resourceName) {
    const SceneObject& camera = SceneLinks::getMainCamera()->object();
    const auto hit = Physics::raycast({camera.position(), camera.forward()}, PLACEMENT_RAY_LENGTH, clickableLayerMask);
    // The first thing that the ray meets must be the terrain itself; if it is anything else, no
    // record or object is created.
    if (!hit || hit->object->name() != Names::TERRAIN)
        return false;

    // The record comes first, with the point on the ground, because the new object takes its
    // values from it. The object is then raised by its own height adjustment, and that final
    // position is stored back, so that record and object agree.
    auto& record = createRecord<PlaceableObjectDefinition>(recordTemplateOf(resourceName));
    record.setPositionAndRotation(hit->point, record.savedEulerAngles());
    objectPlaced = objectPlacedStatic = Scene::instantiate(resourceName, ORIGIN);
    ObjectPlacementScript& placement = *objectPlaced->get<ObjectPlacementScript>();
    objectPlacedObjectPlacementScriptStatic = placement;
    placement.setValuesFromFlyWeight(record.object());
    objectPlaced->setPosition(hit->point + WORLD_UP * placement.objectPlacementHeightAdjustment);
    placement.storeCurrentPositionToPlaceableObjectDefinition();
    return true;
}

// The rings of the new object's own reach, and of the power that it could draw on.
void Shop::showPlacementSpheres(bool areShown) {
    // Done before the test for an object, so that the power rings go even when the object has
    // already been destroyed.
    if (!areShown)
        InVicinityOfPowerSourceScript::hidePowerDistributionSpheres();
    if (!objectPlaced)
        return;
    if (areShown && objectPlacedObjectPlacementScriptStatic->objectRequiresPower)
        InVicinityOfPowerSourceScript::showPowerDistributionSpheres(*objectPlaced);
    if (const Ref<LandmineScript> mine = objectPlaced->get<LandmineScript>())
        areShown ? mine->showBlastRadiusSphere() : mine->hideBlastRadiusSphere();
    if (const Ref<SentryGunScript> gun = objectPlaced->get<SentryGunScript>())
        areShown ? gun->showRangeSphere() : gun->hideRangeSphere();
}

void Shop::showObjectPlacementControls() {
    objectPlacementControls->show();
}

// Ends the placement mode along with the controls. Cancelling, discarding and settling all pass
// through here.
void Shop::hideObjectPlacementControls() {
    objectPlacementControls->hide();
    RunState::isObjectPlacementMode = false;
}

// Empty unless an object is being placed and has yet to be confirmed.
Ref<ObjectPlacementScript> Shop::adjustablePlacement() const {
    // objectPlacedObjectPlacementScriptStatic is not cleared together with objectPlaced, so it may
    // be used only after this test.
    if (!objectPlaced || processingObjectPlacementConfirmClicked)
        return nullptr;
    return objectPlacedObjectPlacementScriptStatic;
}

void Shop::objectSelectionRotationSliderValueChanged() {
    if (const Ref<ObjectPlacementScript> placement = adjustablePlacement())
        placement->rotateFromOrigPos(objectPlacementRotationSlider->value());
}

void Shop::objectSelectionHeightSliderValueChanged() {
    if (const Ref<ObjectPlacementScript> placement = adjustablePlacement())
        placement->adjustHeightFromOrigPos(objectPlacementHeightSlider->value());
}

void Shop::nudgeObjectPlaced(float across, float along) {
    const Ref<ObjectPlacementScript> placement = adjustablePlacement();
    if (!placement)
        return;
    // One axis moves at a time, and across wins: a nudge of (1, 1) moves the object along X alone.
    if (across != 0)
        placement->adjustPositionX(across);
    else
        placement->adjustPositionZ(along);
    objectSelectionHeightSliderValueChanged();
}

// Enters the object in the game's registers at once, although it is paid for later. Whatever is
// registered here must be undone in takeBackConfirmedPlacement, in case the credits are gone by
// then.
void Shop::objectPlacementOkayClicked() {
    const Ref<ObjectPlacementScript> placement = adjustablePlacement();
    if (!placement || placement->isObjectPlaceableAtPosition() != ObjectPlacementScript::PLACEABLE)
        return;
    // A balance equal to the price is enough. With less, the click works as a cancel.
    if (CreditsAndTallies::creditBalance < costOfObjectPlaced) {
        objectPlacementCancelClicked();
        return;
    }
    showPlacementSpheres(false);
    AllInteractableObjectsPanelScript::registerObject(objectPlaced);
    if (counts(*objectPlaced, PlacedRole::PowerSource))
        InVicinityOfPowerSourceScript::registerPowerSource(objectPlaced);
    DefensiveSectorMonitor::registerDefensiveScoreForObject(objectPlaced);
    placement->disablePlaceableObjectCollider();
    placement->purchaseConfirmed();
    placement->queuePathUpdate();
    // It was bought where the drone looked and dragged from there; its record began with no target at all.
    if (const Ref<mortarGunScript> mortar = objectPlaced->get<mortarGunScript>())
        mortar->takeOwnPositionAsTarget();
    isMountingOnTruck = false;
    awaitFinalisation();
}

// Puts the gun in hand on the truck instead of the ground. A light gun goes to mount one and a
// heavy gun to mount two; for any other object the click does nothing.
void Shop::equipObjectToTruckClicked() {
    if (!adjustablePlacement())
        return;
    const bool isGunOne = counts(*objectPlaced, PlacedRole::LightGun);
    if (!isGunOne && !counts(*objectPlaced, PlacedRole::HeavyGun))
        return;
    if (CreditsAndTallies::creditBalance < costOfObjectPlaced) {
        objectPlacementCancelClicked();
        return;
    }
    // The rings have to go while objectPlaced is still set, as they are reached through it.
    showPlacementSpheres(false);
    tooCloseToBuildingPanel->hide();
    equipToVehicleControls->hide();
    if (isGunOne)
        ConsoleServices::equipTruckSentryGunOne();
    else
        ConsoleServices::equipTruckSentryGunTwo();
    // The copy on the ground is no longer needed. With objectPlaced empty, the settlement has just
    // the price to deal with, and isMountingOnTruck tells it what to undo.
    std::exchange(objectPlaced, nullptr)->destroy();
    isMountingOnTruck = true;
    awaitFinalisation();
}

// Once confirmed, a purchase can no longer be cancelled here; its settlement decides what becomes
// of it.
void Shop::objectPlacementCancelClicked() {
    if (processingObjectPlacementConfirmClicked)
        return;
    hideObjectPlacementControls();
    showInventory();
}

void Shop::discardObjectPlaced() {
    // The object may have been destroyed under the player's hand and left its controls behind.
    if (processingObjectPlacementConfirmClicked || (!objectPlaced && !RunState::isObjectPlacementMode))
        return;
    showPlacementSpheres(false);
    hideObjectPlacementControls();
    if (objectPlaced)
        std::exchange(objectPlaced, nullptr)->destroy();
}

// Both ways of confirming end here. From now on adjustablePlacement gives nothing, so the object
// can be neither moved nor confirmed twice.
void Shop::awaitFinalisation() {
    timeConfirmObjectPlacementClicked = Time::now();
    processingObjectPlacementConfirmClicked = true;
    if (const auto buttons = objectPlacementControls->get<ObjectPlacementButtonsScript>())
        buttons->setConfirmClicked();
}

// Moves a placement on by one step. While play goes on, a confirmed one waits for its display
// time, which the tutorial skips. Once play has stopped, a confirmed one is settled without any
// wait and an unconfirmed one is discarded.
void Shop::advancePlacement() {
    // Copied, because settling clears the flag while the choices below still need the state at the
    // start of the call.
    const bool isConfirmed = processingObjectPlacementConfirmClicked;
    panelHideMenu->setActive(isConfirmed && !RunState::isTutorialMode);
    // Nothing unpaid may reach the save that follows a wave.
    if (RunState::hasPlayStopped && isConfirmed)
        settleConfirmedPlacement();
    else if (RunState::hasPlayStopped)
        discardObjectPlaced();
    else if (isConfirmed && (RunState::isTutorialMode ||
                             Time::now() > timeConfirmObjectPlacementClicked + displayObjectPlacementWorkingDuration))
        performObjectPlacementFinalisation();
}

// While the path finder is busy this returns with the purchase still marked as confirmed, so the
// next call of advancePlacement tries again.
void Shop::performObjectPlacementFinalisation() {
    if (PathFinder::active() && !PathFinder::active()->isIdle())
        return;
    settleConfirmedPlacement();
    // The new object may be in somebody's way.
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts)
        if (marine && !RunState::isTutorialMode)
            marine->replanPathToUltimateTargetPosition();
    showInventoryOptionsNicely();
}

void Shop::settleConfirmedPlacement() {
    processingObjectPlacementConfirmClicked = false;
    hideObjectPlacementControls();
    // The balance is tested a second time, since it may have fallen during the wait.
    if (CreditsAndTallies::creditBalance >= costOfObjectPlaced)
        CreditsAndTallies::spendCredit(costOfObjectPlaced);
    else
        takeBackConfirmedPlacement();
    // Lets go of the object without destroying it. If it stayed in hand, the next purchase would
    // discard the one just paid for.
    objectPlaced = nullptr;
}

// The credits went on something else between the confirmation and the payment.
void Shop::takeBackConfirmedPlacement() {
    // A gun meant for the truck has left no object on the ground, so its undoing ends at the test
    // below.
    if (isMountingOnTruck)
        ConsoleServices::unEquipTruckSentryGuns();
    if (!objectPlaced)
        return;
    AllInteractableObjectsPanelScript::deRegisterObject(objectPlaced);
    InVicinityOfPowerSourceScript::unregisterPowerSource(objectPlaced);
    DefensiveSectorMonitor::decrementDefensiveScoreForObject(objectPlaced);
    // The path update is asked for before the object is destroyed, since the script that queues it
    // belongs to that object.
    objectPlacedObjectPlacementScriptStatic->queuePathUpdate();
    objectPlaced->destroy();
}

} // namespace lw
