/*
 * Holds the shop's price list and decides whether an item can be bought. The shop uses the list in
 * two ways: by position, to match items with their buy buttons, and by handler, to find what to
 * charge. The conditions read the drone state afresh at each call, so a purchase can change the
 * answer for its own item and for others.
 */
#include "game/base/shop_items.h"

#include "game/control/credits_and_tallies.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/support/drone_state.h"

namespace lw {

namespace {
using Prices = InventoryItemPrices;
using Shop = MenuOptionsControllerScript;

bool lacksWeaponsSystem() {
    return !DroneState::droneWeaponsSystemEnabled;
}

// Missiles need the weapons system first, then a free place: if missile had four places, a count
// of 3 would allow a purchase and a count of 4 would not.
bool hasRoomForMissile() {
    return DroneState::droneWeaponsSystemEnabled && DroneState::missileCount < int(DroneState::missile.size());
}

bool lacksLazarusChamber() {
    return !DroneState::lazarusChamberEnabled;
}

} // namespace

// The order must match buyButtons, and no handler may appear twice, as the lookup takes the first
// match. Rows must number exactly SHOP_ITEM_COUNT: one too many does not compile, but one too few
// leaves an entry with a null tab and a price of 0. Template names are spelled as in PLACED_KINDS.
constexpr std::array<ShopItem, Prices::SHOP_ITEM_COUNT> SHOP_ITEMS{{
    {&STRUCTURES_TAB, 1, Prices::BARRIER_PALLETS, "palletBarrierL1", &Shop::buyPallets1Clicked},
    {&STRUCTURES_TAB, 2, Prices::BARRIER_CONTAINER_1, "containerBarrierBlue", &Shop::buyContainerBarrier1Clicked},
    {&STRUCTURES_TAB, 3, Prices::BARRIER_CONTAINER_2, "containerBarrierRed", &Shop::buyContainerBarrier2Clicked},
    {&STRUCTURES_TAB, 4, Prices::BARRIER_CONTAINER_3, "containerBarrierWhite", &Shop::buyContainerBarrier3Clicked},
    {&STRUCTURES_TAB, 5, Prices::BARRIER_PIPES_1, "pipeBarrierL1", &Shop::buyPipeBarrierL1Clicked},
    {&STRUCTURES_TAB, 6, Prices::BARRIER_PIPES_2, "pipeBarrierL2", &Shop::buyPipeBarrierL2Clicked},
    {&STRUCTURES_TAB, 7, Prices::BARRIER_PIPES_3, "pipeBarrierL3", &Shop::buyPipeBarrierL3Clicked},
    {&STRUCTURES_TAB, 8, Prices::BARRIER_CONCRETE_1, "wall1", &Shop::buyWall1Clicked},
    {&STRUCTURES_TAB, 9, Prices::BARRIER_CONCRETE_2, "wall2", &Shop::buyWall2Clicked},
    {&STRUCTURES_TAB, 10, Prices::BARRIER_CONCRETE_3, "wall3", &Shop::buyWall3Clicked},

    {&DEFENCES_TAB, 1, Prices::LANDMINE_1, "landmine1", &Shop::buyLandmine1Clicked},
    {&DEFENCES_TAB, 2, Prices::LANDMINE_2, "landmine2", &Shop::buyLandmine2Clicked},
    {&DEFENCES_TAB, 3, Prices::LANDMINE_3, "landmine3", &Shop::buyLandmine3Clicked},
    {&DEFENCES_TAB, 4, Prices::FIREWALL_1, "firewall1", &Shop::buyFirewall1Clicked},
    {&DEFENCES_TAB, 5, Prices::FIREWALL_2, "firewall2", &Shop::buyFirewall2Clicked},
    {&DEFENCES_TAB, 6, Prices::SENTRY_GUN_1, "sentryGun1", &Shop::buySentry1Clicked},
    {&DEFENCES_TAB, 7, Prices::SENTRY_GUN_2, "sentryGun2", &Shop::buySentry2Clicked},
    {&DEFENCES_TAB, 8, Prices::DRONE_WEAPONS_SYSTEM, {}, &Shop::buyDroneWeaponsSystemClicked, lacksWeaponsSystem},
    {&DEFENCES_TAB, 9, Prices::MISSILE, {}, &Shop::buyDroneMissile1Clicked, hasRoomForMissile},
    {&DEFENCES_TAB, 10, Prices::BOG_TRAP, "BogTrap", &Shop::buyBogTrapClicked},
    {&DEFENCES_TAB, 11, Prices::MORTAR_GUN, "mortarGun", &Shop::buyMortarGunClicked},

    {&MISCELLANEOUS_TAB, 1, Prices::EXTERNAL_LIGHTING, "LightingModule1", &Shop::buyLighting1Clicked},
    {&MISCELLANEOUS_TAB, 2, Prices::POWER_SUBSTATION, "PowerSubstation", &Shop::buyPowerSubstationClicked},
    {&MISCELLANEOUS_TAB, 3, Prices::FIXED_SCANNER, "FixedScanner", &Shop::buyFixedScannerClicked},
    {&MISCELLANEOUS_TAB, 4, Prices::LAZARUS_CHAMBER, {}, &Shop::buyLazarusChamberClicked, lacksLazarusChamber},
}};

bool ShopItem::canBeBought() const {
    // A balance equal to the price is enough. The pointer is tested before the call because most
    // items have no condition and count as on offer.
    return CreditsAndTallies::creditBalance >= price && (!isOnOffer || isOnOffer());
}

} // namespace lw
