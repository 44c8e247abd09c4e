/*
 * Heals and revives marines for credit, and changes what they have in hand. The calls for the
 * selected marine and those for a marine by number meet in giveMedikit and equip, which do nothing
 * when there is no marine. A paid service checks all its conditions first, refuses without a word
 * if one fails, and takes the credit only once it has been given. Marine numbers run from 1, and
 * one outside the squad makes `at` throw.
 */
#include "game/base/inventory_item_prices.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/wave_parameters.h"
#include "game/interface/all_marine_profiles_script.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/selection_state.h"
#include "game/interface/service_prices.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/marine_definition.h"

// Medikits, the lazarus chamber, and what a marine has in hand.
namespace lw {

namespace {

// A marine in better health than this is refused a medikit.
constexpr float MEDIKIT_MAX_HEALTH_FRACTION = 0.9f;

// Grenades and Shells are the same pulse rifle, with its grenade mode on or off. The tracker is no
// weapon, and taking it out leaves the primary weapon and its mode unchanged.
enum class InHand { FlameGun, Grenades, Shells, Tracker };

void redrawPanels() {
    ConsolePanels::setMarineProfileToggles();
    AllMarineProfilesScript::syncValues();
}

void giveMedikit(Ref<MarineScriptNew> marine) {
    // The limits themselves pass: health of exactly 0.9 is treated, 0.95 is not, and credit equal
    // to the price is enough.
    if (!marine || marine->isDead || marine->getCurrentHealthPercentage() > MEDIKIT_MAX_HEALTH_FRACTION ||
        CreditsAndTallies::creditBalance < MEDIKIT_PRICE)
        return;
    marine->applyMediKit();
    CreditsAndTallies::spendCredit(MEDIKIT_PRICE);
    // Drawn last, so that the panels are filled after both the treatment and the payment.
    redrawPanels();
}

void drawWeapon(MarineScriptNew& marine, InHand weapon) {
    // The scanner is put away before any weapon is drawn, so choosing a weapon is also the way to
    // end tracking.
    marine.deactivateScanner();
    // The mode is set for every weapon, not just for grenades, so changing to shells or the flame
    // gun also switches it off.
    marine.writeThrough(marine.firingGrenadesMode, weapon == InHand::Grenades);
    if (weapon == InHand::FlameGun)
        marine.setPrimaryWeaponFlameThrower();
    else
        marine.setPrimaryWeaponPulseRifle();
}

void equip(Ref<MarineScriptNew> marine, InHand item) {
    if (!marine)
        return;
    if (item == InHand::Tracker) {
        // This has to be asked before the scanner is activated, or the answer would always be yes
        // and the signal would never sound. Choosing the tracker again while it is on makes no
        // sound.
        if (!marine->isScannerActivated())
            SquadState::playAudioMultipleSignals();
        marine->activateScanner();
    } else
        drawWeapon(*marine, item);
    redrawPanels();
}

} // namespace

void ConsoleServices::repairCurrentlySelectedMarine() {
    giveMedikit(SelectionState::currentlySelectedMarineScript);
}

void ConsoleServices::repairMarine(int marineNumber) {
    giveMedikit(SquadState::marineScripts.at(marineNumber - 1));
}

bool ConsoleServices::isLazarusChamberInUse() {
    // The chamber holds one marine at a time. Empty slots in the squad are passed over.
    return std::ranges::any_of(SquadState::marineScripts,
                               [](const Ref<MarineScriptNew>& member) { return member && member->inLazarusChamber; });
}

bool ConsoleServices::isViableForLazarus(const MarineScriptNew& deadMarine) {
    // In wave 5 a marine killed in wave 4 or 5 can still be brought back, one killed in wave 3
    // cannot. A sandbox game sets no such limit.
    return RunState::isSandBoxGame || deadMarine.waveKilledIn >= WaveParameters::waveNumber - 1;
}

void ConsoleServices::lazarusMarine(int marineNumber) {
    MarineScriptNew& patient = *SquadState::marineScripts.at(marineNumber - 1);
    // The conditions are tested again here, whatever the caller has already asked, so a living
    // marine, a chamber in use, a death too long ago or too little credit costs nothing.
    if (!patient.isDead || isLazarusChamberInUse() || !isViableForLazarus(patient) ||
        CreditsAndTallies::creditBalance < InventoryItemPrices::LAZARUS_CHAMBER_TREATMENT)
        return;
    patient.sendToLazarusChamber();
    CreditsAndTallies::spendCredit(InventoryItemPrices::LAZARUS_CHAMBER_TREATMENT);
}

void ConsoleServices::equipFlameGun() {
    equip(SelectionState::currentlySelectedMarineScript, InHand::FlameGun);
}

void ConsoleServices::equipFlameGunMarine(int marineNumber) {
    equip(SquadState::marineScripts.at(marineNumber - 1), InHand::FlameGun);
}

void ConsoleServices::equipGrenades() {
    equip(SelectionState::currentlySelectedMarineScript, InHand::Grenades);
}

void ConsoleServices::equipGrenadesMarine(int marineNumber) {
    equip(SquadState::marineScripts.at(marineNumber - 1), InHand::Grenades);
}

void ConsoleServices::equipShells() {
    equip(SelectionState::currentlySelectedMarineScript, InHand::Shells);
}

void ConsoleServices::equipShellsMarine(int marineNumber) {
    equip(SquadState::marineScripts.at(marineNumber - 1), InHand::Shells);
}

void ConsoleServices::equipTracker() {
    equip(SelectionState::currentlySelectedMarineScript, InHand::Tracker);
}

void ConsoleServices::equipTrackerMarine(int marineNumber) {
    equip(SquadState::marineScripts.at(marineNumber - 1), InHand::Tracker);
}

} // namespace lw
