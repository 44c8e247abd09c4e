/*
 * Prices and carries out the repairs, reloads and sales of the selected placed object, and the
 * reload and sale of the truck's gun. For the selection, one pair of fractions feeds both the
 * prices on the panel and the amount charged, so the player pays what is shown. The selection is
 * shared through SelectionState and may be empty or dead when a button is tapped, so each of its
 * services checks it first. Repairs and reloads then redraw the panel. The truck's gun is found
 * apart from the selection, and its true fractions are used even in the tutorial.
 */
#include "engine/ui/text.h"
#include "game/base/gun_turret_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/base/sentry_gun_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/selection_state.h"
#include "game/interface/service_prices.h"
#include "game/saves/game_state_definition.h"

// The object panel's prices, and the repairs, reloads and sales of placed objects and of the truck's gun.
namespace lw {

namespace {

// The tutorial shows every object as about half worn, so that there is something to buy.
constexpr float TUTORIAL_FRACTION = 0.51f;

using Services = ObjectPanelServices;

// An object without an ObstacleScript counts as having no health left. The casts make this a
// division of floats: 30 of 40 gives 0.75.
float healthFraction(const SceneObject& placedObject) {
    const Ref<ObstacleScript> structure = placedObject.get<ObstacleScript>();
    return structure ? float(structure->health) / float(structure->maxHealth) : 0;
}

// The object must carry a mortarGunScript, or else a SentryGunScript whose gunScript is set.
float ammunitionFraction(const SceneObject& gun) {
    if (const Ref<mortarGunScript> mortar = gun.get<mortarGunScript>())
        return float(mortar->mortarCount) / float(mortar->maxMortarCount);
    const gunTurretScript& turret = *gun.get<SentryGunScript>()->gunScript;
    return turret.ammunitionCount / turret.maxAmmunitionCount;
}

float selectedHealthFraction() {
    return shownHealthFraction(*SelectionState::currentlySelectedObject);
}

float selectedAmmunitionFraction() {
    return shownAmmunitionFraction(*SelectionState::currentlySelectedObject);
}

// With a resaleValue of 200, an object at three quarters of its health is worth 150; in the
// tutorial it is worth 102 whatever its health. An object that can't be resold gives 0, which both
// sale methods take as a refusal.
float selectedResaleValue() {
    const ObjectPlacementScript& placement = *SelectionState::currentlySelectedObjectPlacementScript;
    return placement.isResellable ? selectedHealthFraction() * placement.resaleValue : 0;
}

// The script pointer is tested before isDead is asked through it, so an empty selection simply
// gives false.
bool isStandingObjectSelected() {
    return SelectionState::currentlySelectedObject && SelectionState::currentlySelectedObstacleScript &&
           !SelectionState::currentlySelectedObstacleScript->isDead();
}

// False, with nothing spent, when the level is reached already or costs more than the player has.
bool chargeForLevel(float fraction, int percentage, float costPerPercentagePoint) {
    // The credits are taken before the work is done, so a caller must carry out the repair or
    // reload once this returns true. A price equal to the balance is accepted.
    const std::optional<int> price = servicePrice(fraction, percentage, costPerPercentagePoint);
    if (!price || *price > CreditsAndTallies::creditBalance)
        return false;
    CreditsAndTallies::spendCredit(*price);
    return true;
}

// The gun keeps its own record up to date.
void reload(const SceneObject& gun, int percentage) {
    // Tests for a mortar first, as ammunitionFraction does, so the weapon that is filled is the
    // one whose level set the price.
    if (const Ref<mortarGunScript> mortar = gun.get<mortarGunScript>())
        mortar->reloadToPercentage(percentage);
    else
        gun.get<SentryGunScript>()->gunScript->reloadToPercentage(percentage);
}

} // namespace

// In the tutorial the object isn't looked at: even an undamaged one is priced from 0.51.
float shownHealthFraction(const SceneObject& placedObject) {
    return RunState::isTutorialMode ? TUTORIAL_FRACTION : healthFraction(placedObject);
}

float shownAmmunitionFraction(const SceneObject& gun) {
    return RunState::isTutorialMode ? TUTORIAL_FRACTION : ammunitionFraction(gun);
}

// Redraws the panel from the current selection, and does nothing when there is none. It reads the
// placement script without a test, so that must be set whenever an object is selected.
void ConsolePanels::setObjectProfileSettings() {
    if (!SelectionState::currentlySelectedObject)
        return;
    const ObjectPlacementScript& placement = *SelectionState::currentlySelectedObjectPlacementScript;
    if (Services::repairHeading)
        Services::repairHeading->setText("[ " + placement.objectPanelRepairHeadingValue + " ]");
    Services::resale.showValue(selectedResaleValue());

    // A panel without one of the sections offers the rest.
    if (Services::reload.section)
        Services::reload.section->setActive(placement.isReloadable);
    // Ammunition is read for reloadable objects alone, because ammunitionFraction needs a gun and
    // a plain wall has none.
    if (placement.isReloadable)
        Services::reload.buttons.showPrices(selectedAmmunitionFraction(), placement.percentagePointReloadCost);

    if (Services::repair.section)
        Services::repair.section->setActive(placement.isRepairable);
    if (placement.isRepairable)
        Services::repair.buttons.showPrices(selectedHealthFraction(),
                                            SelectionState::currentlySelectedObstacleScript->percentagePointRepairCost);
}

void ConsolePanels::setObjectProfileSettingsForGivenGameObject() {
    if (SelectionState::currentlySelectedObject)
        setObjectProfileSettings();
    else
        SelectionState::unsetCurrentlySelectedObject();
}

// The level bought is a target, not an amount to add: 75 repairs up to 75 percent. The panel is
// redrawn even when the charge is refused.
void ConsoleServices::repairCurrentlySelectedObjectToPercentage(int percentage) {
    if (!isStandingObjectSelected() || !SelectionState::currentlySelectedObjectPlacementScript->isRepairable)
        return;
    ObstacleScript& structure = *SelectionState::currentlySelectedObstacleScript;
    if (chargeForLevel(selectedHealthFraction(), percentage, structure.percentagePointRepairCost))
        structure.repairToPercentage(percentage);
    ConsolePanels::setObjectProfileSettings();
}

// The isReloadable test also keeps objects without a gun away from the ammunition count.
void ConsoleServices::reloadCurrentlySelectedObjectToPercentage(int percentage) {
    if (!isStandingObjectSelected() || !SelectionState::currentlySelectedObjectPlacementScript->isReloadable)
        return;
    const float cost = SelectionState::currentlySelectedObjectPlacementScript->percentagePointReloadCost;
    if (chargeForLevel(selectedAmmunitionFraction(), percentage, cost))
        reload(*SelectionState::currentlySelectedObject, percentage);
    ConsolePanels::setObjectProfileSettings();
}

// Only opens the confirmation; nothing is sold until confirmSellCurrentlySelectedObject runs.
void ConsoleServices::sellCurrentlySelectedObject() {
    if (isStandingObjectSelected() && selectedResaleValue() > 0)
        confirmSaleOfItemPanel->show();
}

void ConsoleServices::confirmSellCurrentlySelectedObject() {
    // Hidden before the checks, so the panel closes even when the sale falls through. The checks
    // are repeated because the object may have died or been deselected while the question was
    // open.
    confirmSaleOfItemPanel->hide();
    if (!isStandingObjectSelected())
        return;
    // Worked out before setDead, so that the payment rests on the health the object had while it
    // stood.
    const float value = selectedResaleValue();
    if (value <= 0)
        return;
    SelectionState::currentlySelectedObjectPlacementScript->queuePathUpdate();
    SelectionState::currentlySelectedObstacleScript->setDead();
    CreditsAndTallies::addCredit(roundToInt(value), true);
    ConsolePanels::setObjectProfileSettings();
}

// Which gun is fitted is read from the active flags of the two scene objects. The first wins if
// both are active, and null means that the truck has none.
Ref<SceneObject> ConsoleServices::fittedTruckSentryGun() {
    for (const Ref<SceneObject>& gun : {SceneLinks::truckSentryGunOne, SceneLinks::truckSentryGunTwo}) {
        if (gun && gun->isActiveSelf())
            return gun;
    }
    return nullptr;
}

void ConsoleServices::fitTruckSentryGun(int gunNumber) {
    // At most one gun is left active: 1 or 2 picks that gun, and another number such as 0 switches
    // both off. The number is also recorded in the game state, which keeps it in step with the
    // scene.
    SceneLinks::truckSentryGunOne->setActive(gunNumber == 1);
    SceneLinks::truckSentryGunTwo->setActive(gunNumber == 2);
    SaveLinks::gameStateScript->truckGunTurretInstalled = gunNumber;
}

void ConsoleServices::reloadTruckMountedWeaponToPercentage(int percentage) {
    const Ref<SceneObject> gun = fittedTruckSentryGun();
    if (!gun)
        return;
    // Uses the gun's real ammunition, not the tutorial's fraction, and leaves the object panel
    // alone because the gun isn't the selection.
    const float cost = gun->get<ObjectPlacementScript>()->percentagePointReloadCost;
    if (chargeForLevel(ammunitionFraction(*gun), percentage, cost))
        reload(*gun, percentage);
}

void ConsoleServices::sellCurrentTruckMountedObject() {
    confirmSaleOfTruckMountedObjectPanel->show();
}

void ConsoleServices::confirmSellCurrentTruckMountedObject() {
    confirmSaleOfTruckMountedObjectPanel->hide();
    // Looked up again here, since the panel may be answered when no gun is fitted any more.
    const Ref<SceneObject> gun = fittedTruckSentryGun();
    if (!gun)
        return;
    // The payment must come before the guns are unequipped, while the fitted gun is still at hand
    // to be valued.
    CreditsAndTallies::addCredit(roundToInt(healthFraction(*gun) * gun->get<ObjectPlacementScript>()->resaleValue),
                                 true);
    unEquipTruckSentryGuns();
    ConsolePanels::hideVehicleTruckMountedPanels();
}

} // namespace lw
