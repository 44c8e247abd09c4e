#include "engine/ui/text.h"
#include "game/base/gun_turret_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/base/sentry_gun_script.h"
#include "game/control/game_settings_script.h"
#include "game/interface/console_panels.h"
#include "game/interface/service_prices.h"
#include "game/saves/game_state_definition.h"

// The object panel's prices, and the repairs, reloads and sales of placed objects and of the truck's gun.
namespace lw {

namespace {

// The tutorial shows every object as about half worn, so that there is something to buy.
constexpr float TUTORIAL_FRACTION = 0.51f;

using Services = ObjectPanelServices;

float healthFraction(const SceneObject& placedObject) {
    const Ref<ObstacleScript> structure = placedObject.get<ObstacleScript>();
    return structure ? float(structure->health) / float(structure->maxHealth) : 0;
}

float ammunitionFraction(const SceneObject& gun) {
    if (const Ref<mortarGunScript> mortar = gun.get<mortarGunScript>())
        return float(mortar->mortarCount) / float(mortar->maxMortarCount);
    const gunTurretScript& turret = *gun.get<SentryGunScript>()->gunScript;
    return turret.ammunitionCount / turret.maxAmmunitionCount;
}

float selectedHealthFraction() {
    return shownHealthFraction(*Game::currentlySelectedObject);
}

float selectedAmmunitionFraction() {
    return shownAmmunitionFraction(*Game::currentlySelectedObject);
}

float selectedResaleValue() {
    const ObjectPlacementScript& placement = *Game::currentlySelectedObjectPlacementScript;
    return placement.isResellable ? selectedHealthFraction() * placement.resaleValue : 0;
}

bool isStandingObjectSelected() {
    return Game::currentlySelectedObject && Game::currentlySelectedObstacleScript &&
           !Game::currentlySelectedObstacleScript->isDead();
}

// False, with nothing spent, when the level is reached already or costs more than the player has.
bool chargeForLevel(float fraction, int percentage, float costPerPercentagePoint) {
    const std::optional<int> price = servicePrice(fraction, percentage, costPerPercentagePoint);
    if (!price || *price > Game::creditBalance)
        return false;
    Game::spendCredit(*price);
    return true;
}

// The gun keeps its own record up to date.
void reload(const SceneObject& gun, int percentage) {
    if (const Ref<mortarGunScript> mortar = gun.get<mortarGunScript>())
        mortar->reloadToPercentage(percentage);
    else
        gun.get<SentryGunScript>()->gunScript->reloadToPercentage(percentage);
}

} // namespace

float shownHealthFraction(const SceneObject& placedObject) {
    return Game::isTutorialMode ? TUTORIAL_FRACTION : healthFraction(placedObject);
}

float shownAmmunitionFraction(const SceneObject& gun) {
    return Game::isTutorialMode ? TUTORIAL_FRACTION : ammunitionFraction(gun);
}

void ConsolePanels::setObjectProfileSettings() {
    if (!Game::currentlySelectedObject)
        return;
    const ObjectPlacementScript& placement = *Game::currentlySelectedObjectPlacementScript;
    if (Services::repairHeading)
        Services::repairHeading->setText("[ " + placement.objectPanelRepairHeadingValue + " ]");
    Services::resale.showValue(selectedResaleValue());

    // A panel without one of the sections offers the rest.
    if (Services::reload.section)
        Services::reload.section->setActive(placement.isReloadable);
    if (placement.isReloadable)
        Services::reload.buttons.showPrices(selectedAmmunitionFraction(), placement.percentagePointReloadCost);

    if (Services::repair.section)
        Services::repair.section->setActive(placement.isRepairable);
    if (placement.isRepairable)
        Services::repair.buttons.showPrices(selectedHealthFraction(),
                                            Game::currentlySelectedObstacleScript->percentagePointRepairCost);
}

void ConsolePanels::setObjectProfileSettingsForGivenGameObject() {
    if (Game::currentlySelectedObject)
        setObjectProfileSettings();
    else
        Game::unsetCurrentlySelectedObject();
}

void GameSettingsScript::repairCurrentlySelectedObjectToPercentage(int percentage) {
    if (!isStandingObjectSelected() || !currentlySelectedObjectPlacementScript->isRepairable)
        return;
    ObstacleScript& structure = *currentlySelectedObstacleScript;
    if (chargeForLevel(selectedHealthFraction(), percentage, structure.percentagePointRepairCost))
        structure.repairToPercentage(percentage);
    ConsolePanels::setObjectProfileSettings();
}

void GameSettingsScript::reloadCurrentlySelectedObjectToPercentage(int percentage) {
    if (!isStandingObjectSelected() || !currentlySelectedObjectPlacementScript->isReloadable)
        return;
    const float cost = currentlySelectedObjectPlacementScript->percentagePointReloadCost;
    if (chargeForLevel(selectedAmmunitionFraction(), percentage, cost))
        reload(*currentlySelectedObject, percentage);
    ConsolePanels::setObjectProfileSettings();
}

void GameSettingsScript::sellCurrentlySelectedObject() {
    if (isStandingObjectSelected() && selectedResaleValue() > 0)
        confirmSaleOfItemPanel->show();
}

void GameSettingsScript::confirmSellCurrentlySelectedObject() {
    confirmSaleOfItemPanel->hide();
    if (!isStandingObjectSelected())
        return;
    const float value = selectedResaleValue();
    if (value <= 0)
        return;
    currentlySelectedObjectPlacementScript->queuePathUpdate();
    currentlySelectedObstacleScript->setDead();
    addCredit(roundToInt(value), true);
    ConsolePanels::setObjectProfileSettings();
}

Ref<SceneObject> GameSettingsScript::fittedTruckSentryGun() const {
    for (const Ref<SceneObject>& gun : {truckSentryGunOne, truckSentryGunTwo}) {
        if (gun && gun->isActiveSelf())
            return gun;
    }
    return nullptr;
}

void GameSettingsScript::fitTruckSentryGun(int gunNumber) {
    truckSentryGunOne->setActive(gunNumber == 1);
    truckSentryGunTwo->setActive(gunNumber == 2);
    gameStateScript->truckGunTurretInstalled = gunNumber;
}

void GameSettingsScript::reloadTruckMountedWeaponToPercentage(int percentage) {
    const Ref<SceneObject> gun = fittedTruckSentryGun();
    if (!gun)
        return;
    const float cost = gun->get<ObjectPlacementScript>()->percentagePointReloadCost;
    if (chargeForLevel(ammunitionFraction(*gun), percentage, cost))
        reload(*gun, percentage);
}

void GameSettingsScript::sellCurrentTruckMountedObject() {
    confirmSaleOfTruckMountedObjectPanel->show();
}

void GameSettingsScript::confirmSellCurrentTruckMountedObject() {
    confirmSaleOfTruckMountedObjectPanel->hide();
    const Ref<SceneObject> gun = fittedTruckSentryGun();
    if (!gun)
        return;
    addCredit(roundToInt(healthFraction(*gun) * gun->get<ObjectPlacementScript>()->resaleValue), true);
    unEquipTruckSentryGuns();
    ConsolePanels::hideVehicleTruckMountedPanels();
}

} // namespace lw
