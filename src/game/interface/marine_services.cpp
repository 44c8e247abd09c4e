#include "game/base/inventory_item_prices.h"
#include "game/control/game_settings_script.h"
#include "game/interface/all_marine_profiles_script.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/service_prices.h"
#include "game/marines/marine_script_new.h"
#include "game/saves/marine_definition.h"

// Medikits, the lazarus chamber, and what a marine has in hand.
namespace lw {

namespace {

// A marine in better health than this is refused a medikit.
constexpr float MEDIKIT_MAX_HEALTH_FRACTION = 0.9f;

enum class InHand { FlameGun, Grenades, Shells, Tracker };

void redrawPanels() {
    ConsolePanels::setMarineProfileToggles();
    AllMarineProfilesScript::syncValues();
}

void giveMedikit(Ref<MarineScriptNew> marine) {
    if (!marine || marine->isDead || marine->getCurrentHealthPercentage() > MEDIKIT_MAX_HEALTH_FRACTION ||
        Game::creditBalance < MEDIKIT_PRICE)
        return;
    marine->applyMediKit();
    Game::spendCredit(MEDIKIT_PRICE);
    redrawPanels();
}

void drawWeapon(MarineScriptNew& marine, InHand weapon) {
    marine.deactivateScanner();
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
        if (!marine->isScannerActivated())
            Game::playAudioMultipleSignals();
        marine->activateScanner();
    } else
        drawWeapon(*marine, item);
    redrawPanels();
}

} // namespace

void ConsoleServices::repairCurrentlySelectedMarine() {
    giveMedikit(Game::currentlySelectedMarineScript);
}

void ConsoleServices::repairMarine(int marineNumber) {
    giveMedikit(Game::marineScripts.at(marineNumber - 1));
}

bool ConsoleServices::isLazarusChamberInUse() {
    return std::ranges::any_of(Game::marineScripts,
                               [](const Ref<MarineScriptNew>& member) { return member && member->inLazarusChamber; });
}

bool ConsoleServices::isViableForLazarus(const MarineScriptNew& deadMarine) {
    return Game::isSandBoxGame || deadMarine.waveKilledIn >= Game::waveNumber - 1;
}

void ConsoleServices::lazarusMarine(int marineNumber) {
    MarineScriptNew& patient = *Game::marineScripts.at(marineNumber - 1);
    if (!patient.isDead || isLazarusChamberInUse() || !isViableForLazarus(patient) ||
        Game::creditBalance < InventoryItemPrices::LAZARUS_CHAMBER_TREATMENT)
        return;
    patient.sendToLazarusChamber();
    Game::spendCredit(InventoryItemPrices::LAZARUS_CHAMBER_TREATMENT);
}

void ConsoleServices::equipFlameGun() {
    equip(Game::currentlySelectedMarineScript, InHand::FlameGun);
}

void ConsoleServices::equipFlameGunMarine(int marineNumber) {
    equip(Game::marineScripts.at(marineNumber - 1), InHand::FlameGun);
}

void ConsoleServices::equipGrenades() {
    equip(Game::currentlySelectedMarineScript, InHand::Grenades);
}

void ConsoleServices::equipGrenadesMarine(int marineNumber) {
    equip(Game::marineScripts.at(marineNumber - 1), InHand::Grenades);
}

void ConsoleServices::equipShells() {
    equip(Game::currentlySelectedMarineScript, InHand::Shells);
}

void ConsoleServices::equipShellsMarine(int marineNumber) {
    equip(Game::marineScripts.at(marineNumber - 1), InHand::Shells);
}

void ConsoleServices::equipTracker() {
    equip(Game::currentlySelectedMarineScript, InHand::Tracker);
}

void ConsoleServices::equipTrackerMarine(int marineNumber) {
    equip(Game::marineScripts.at(marineNumber - 1), InHand::Tracker);
}

} // namespace lw
