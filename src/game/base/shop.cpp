/*
 * Opens and closes the shop, keeps its buy buttons in step with the credits, and sells what takes
 * effect at once. Opening it abandons any placement under way, shows the panel of the current mode
 * and refreshes the buttons. An immediate purchase goes through payAtOnce, which charges by the
 * item's entry in SHOP_ITEMS; only then does the handler change the drone state and show the shop
 * again with the new balance. Fuel and grenade shells bypass that table: they are sold to one
 * marine and end by syncing the marine profiles.
 */
#include "game/interface/menu_options_controller_script.h"

#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "game/base/handle_object_selection.h"
#include "game/base/placement_limits.h"
#include "game/base/shop_items.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/game_state_fields.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/all_marine_profiles_script.h"
#include "game/interface/selection_state.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/support/drone_state.h"
#include "game/support/drone_weapons.h"

#include <fmt/format.h>

namespace lw {

namespace {

using Shop = MenuOptionsControllerScript;

constexpr float MAX_GRENADE_SHELLS = 20;

void sellFuelTo(Ref<MarineScriptNew> marine) {
    if (!marine || marine->primaryWeapon == MarineScriptNew::PRIMARY_WEAPON_PULSE_RIFLE)
        return;
    // Only compares the balance; unlike sellGrenadeShellTo, this function spends no credit itself.
    if (CreditsAndTallies::creditBalance >= FlameThrowerScript::COST_REFUEL_FIVE_PCT)
        marine->flameThrowerScript->refuelFivePercent();
    AllMarineProfilesScript::syncValues();
}

void sellGrenadeShellTo(Ref<MarineScriptNew> marine, int price) {
    // The limit is the count at which selling stops: a marine with 19 shells can buy one more, one
    // with 20 cannot.
    if (!marine || marine->getCountGrenadeShellsRemaining() >= MAX_GRENADE_SHELLS)
        return;
    if (CreditsAndTallies::creditBalance >= price) {
        marine->incrementAvailableGrenadeShells();
        CreditsAndTallies::spendCredit(price);
    }
    AllMarineProfilesScript::syncValues();
}

} // namespace

void Shop::resetShopControls() {
    // The last scene may have ended in the middle of a confirmation.
    processingObjectPlacementConfirmClicked = false;
}

void Shop::frame() {
    // Runs whether or not the inventory is on show, as a placement can be under way with the
    // shop's pages hidden.
    advancePlacement();
    // Bounties come in while the player browses.
    if (inventoryMenuOptions->isActive())
        hideBuyButtonsForUnaffordableItems();
}

void Shop::showInventory() {
    discardObjectPlaced();
    RunState::isObjectPlacementMode = false;
    inventoryMenuOptions->show();
    showInventoryOptionsForCurrentMode();
}

// Leaves currentInventoryMode alone, so the shop comes up again on the tab that was open.
void Shop::hideInventory() {
    discardObjectPlaced();
    RunState::isObjectPlacementMode = false;
    hideShopPages();
}

void Shop::hideShopPages() {
    for (const Ref<SceneObject>& page :
         {inventoryMenuOptions, inventoryStructures, inventoryDefences, inventoryMiscellaneous})
        page->hide();
}

// Has to follow each change of mode, since the setters below only store the string. A mode that
// matches no tab would hide all three panels.
void Shop::showInventoryOptionsForCurrentMode() {
    inventoryStructures->setActive(PlacementLimits::currentInventoryMode == STRUCTURES_TAB.mode);
    inventoryDefences->setActive(PlacementLimits::currentInventoryMode == DEFENCES_TAB.mode);
    inventoryMiscellaneous->setActive(PlacementLimits::currentInventoryMode == MISCELLANEOUS_TAB.mode);
    hideBuyButtonsForUnaffordableItems();
}

void Shop::showInventoryOptionsNicely() {
    showInventory();
    redisplayCreditAmount();
}

void Shop::setInvetoryModeStructural() {
    PlacementLimits::currentInventoryMode = STRUCTURES_TAB.mode;
}

void Shop::setInvetoryModeDefensive() {
    PlacementLimits::currentInventoryMode = DEFENCES_TAB.mode;
}

void Shop::setInvetoryModeMisc() {
    PlacementLimits::currentInventoryMode = MISCELLANEOUS_TAB.mode;
}

void Shop::inventoryStructuresHideBuyButtonsForUnaffordableItems() {
    hideBuyButtonsForUnaffordableItems(&STRUCTURES_TAB);
}

void Shop::inventoryDefensesHideBuyButtonsForUnaffordableItems() {
    hideBuyButtonsForUnaffordableItems(&DEFENCES_TAB);
}

void Shop::inventoryMiscellaneousHideBuyButtonsForUnaffordableItems() {
    hideBuyButtonsForUnaffordableItems(&MISCELLANEOUS_TAB);
}

// buyButtons[i] belongs to SHOP_ITEMS[i], so the two must keep the same order. Without a tab,
// every button is refreshed. Buttons are switched both ways: one that was hidden comes back once
// its item can be bought. Tabs are compared by address, which works because each is a single
// inline constant.
void Shop::hideBuyButtonsForUnaffordableItems(const ShopTab* onlyOnTab) {
    for (std::size_t i = 0; i < buyButtons.size(); ++i)
        if (!onlyOnTab || SHOP_ITEMS[i].tab == onlyOnTab)
            buyButtons[i]->setActive(SHOP_ITEMS[i].canBeBought());
}

// Charges for the item whose button calls that handler, if it can be bought.
bool Shop::payAtOnce(void (Shop::*buyClicked)()) {
    // Comes before the check, so a refused purchase registers the time too.
    SceneLinks::handleObjectSelectionSt->registerTimeMarineLastSelected();
    // The handler serves as the key, so each one that calls this must have its own entry in
    // SHOP_ITEMS.
    const ShopItem& item = *std::ranges::find(SHOP_ITEMS, buyClicked, &ShopItem::buyClicked);
    // Asked again although the button is hidden for such items, because the button only reflects
    // the last refresh.
    if (!item.canBeBought())
        return false;
    CreditsAndTallies::spendCredit(item.price);
    return true;
}

void Shop::buyDroneWeaponsSystemClicked() {
    if (!payAtOnce(&Shop::buyDroneWeaponsSystemClicked))
        return;
    // From here on lacksWeaponsSystem is false, so the refresh at the end hides this item's button
    // and can bring up the missile's.
    writeThroughGameState(DroneState::droneWeaponsSystemEnabled, true);
    DroneWeapons::refreshDroneWeaponsDisplay();
    showInventoryOptionsNicely();
}

void Shop::buyDroneMissile1Clicked() {
    if (!payAtOnce(&Shop::buyDroneMissile1Clicked))
        return;
    DroneWeapons::incrementMissileCount();
    DroneWeapons::refreshDroneWeaponsDisplay();
    showInventoryOptionsNicely();
}

void Shop::buyLazarusChamberClicked() {
    if (!payAtOnce(&Shop::buyLazarusChamberClicked))
        return;
    writeThroughGameState(DroneState::lazarusChamberEnabled, true);
    showInventoryOptionsNicely();
}

void Shop::flameGunFuelPurchased() {
    sellFuelTo(SelectionState::currentlySelectedMarineScript);
}

void Shop::flameGunFuelPurchasedMarine(int marineNumber) {
    // Marines count from 1, so marine 1 is at index 0.
    sellFuelTo(SquadState::marineScripts.at(marineNumber - 1));
}

void Shop::grenadeShellPurchased() {
    const Ref<MarineScriptNew> marine = SelectionState::currentlySelectedMarineScript;
    if (marine && marine->primaryWeapon != MarineScriptNew::PRIMARY_WEAPON_FLAMETHROWER)
        sellGrenadeShellTo(marine, InventoryItemPrices::PULSE_RIFLE_GRENADE_SHELL);
}

void Shop::grenadeShellPurchasedMarine(int marineNumber) {
    sellGrenadeShellTo(SquadState::marineScripts.at(marineNumber - 1), InventoryItemPrices::PULSE_RIFLE_GRENADE_SHELL);
}

} // namespace lw
