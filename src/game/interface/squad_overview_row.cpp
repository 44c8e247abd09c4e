/*
 * Fills one marine's row from his present state, in the order identity, health, Lazarus chamber
 * and weapons. Each part sets its objects both on and off, so nothing lingers when the row is
 * shown again. Credits and the state of the chamber are read during the call, so a change in them
 * appears only at the next one.
 */
#include "game/interface/squad_overview_row.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/inventory_item_prices.h"
#include "game/control/credits_and_tallies.h"
#include "game/interface/console_services.h"
#include "game/interface/service_prices.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/marine_script_new.h"
#include "game/support/drone_state.h"

#include <fmt/format.h>

namespace lw {

void SquadOverviewRow::show(const MarineScriptNew& marine) const {
    // Only the surname field is tested; the other parts are used as they are, so a row must be
    // given all of them together.
    if (!isFound())
        return;
    showIdentity(marine);
    showHealth(marine);
    showLazarusChamber(marine);
    showWeapons(marine);
}

void SquadOverviewRow::showIdentity(const MarineScriptNew& marine) const {
    surnameField->setText(marine.surname);
    firstnameField->setText(marine.firstName);
    rankField->setText(marine.rank);
    const bool hasPhoto = marine.customProfilePhoto != nullptr;
    defaultProfilePhoto->setActive(!hasPhoto);
    customProfilePhoto->picture = marine.customProfilePhoto;
    customProfilePhoto->object().setActive(hasPhoto);
}

void SquadOverviewRow::showHealth(const MarineScriptNew& marine) const {
    healthbarText->setText(marine.getHealthbarTextForCurrentHealth());
    healthbarText->object().setActive(!marine.isDead);
    armourBarText->setText(marine.getArmourHealthbarTextForCurrentHealth());
    // Armour of the standard grade gets no bar text, nor does a dead marine.
    armourBarText->object().setActive(!marine.isDead && marine.armourLevel > MarineScriptNew::ARMOUR_GRADE_STD);
    showMedikitOffer(marine, *applyMediKit, *applyMediKitInsufficientFunds);
}

void SquadOverviewRow::showLazarusChamber(const MarineScriptNew& marine) const {
    // The chamber is offered only for the dead and only once enabled; for a living marine every
    // object below is switched off.
    const bool isOffered = marine.isDead && DroneState::lazarusChamberEnabled;
    const bool isInside = isOffered && marine.inLazarusChamber;
    useLazarus->setActive(isOffered);
    useLazarusWorking->setActive(isInside);
    lazarusProgressBarText->object().setActive(isInside);
    if (isInside)
        lazarusProgressBarText->setText(marine.getLazarusProgressBarText());

    // Of the reasons against a treatment, only the first is shown.
    const bool isWaiting = isOffered && !isInside;
    // For a dead marine outside, lack of credits hides the other two reasons, and a busy chamber
    // hides the last. Having exactly the price is enough.
    const bool isAffordable = CreditsAndTallies::creditBalance >= InventoryItemPrices::LAZARUS_CHAMBER_TREATMENT;
    const bool isBusy = ConsoleServices::isLazarusChamberInUse();
    useLazarusInsufficientFunds->setActive(isWaiting && !isAffordable);
    useLazarusInUse->setActive(isWaiting && isAffordable && isBusy);
    useLazarusNotViable->setActive(isWaiting && isAffordable && !isBusy &&
                                   !ConsoleServices::isViableForLazarus(marine));
}

void SquadOverviewRow::showWeapons(const MarineScriptNew& marine) const {
    weaponsSection->setActive(!marine.isDead);
    // The fields below keep their old contents for a dead marine.
    if (marine.isDead)
        return;
    equipment.showFor(marine);
    // Any weapon other than the pulse rifle is treated as a flame thrower, so either the grenade
    // parts or the fuel parts are shown.
    const bool hasRifle = marine.primaryWeapon == MarineScriptNew::PRIMARY_WEAPON_PULSE_RIFLE;

    grenadeCountField->setText(fmt::format("{}", marine.getCountGrenadeShellsRemaining()));
    grenadeCountField->setEnabled(hasRifle);
    grenadeCountTotal->setActive(hasRifle);
    grenadeCostField->setText(fmt::format("[{}cr]", InventoryItemPrices::PULSE_RIFLE_GRENADE_SHELL));
    grenadeCountIncreaseButton->setActive(hasRifle);

    // The fuel is read for riflemen too, before its field is switched off, so every living marine
    // needs a flameThrowerScript.
    flameGunFuelField->setText(std::to_string(marine.flameThrowerScript->getCurrentFuelPercentage()));
    flameGunFuelField->setEnabled(!hasRifle);
    flameGunFuelTotal->setActive(!hasRifle);
    flameGunRefuelButton->setActive(!hasRifle);
}

} // namespace lw
