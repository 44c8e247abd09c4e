#include "game/base/inventory_item_prices.h"
#include "game/control/game_settings_script.h"
#include "game/interface/all_marine_profiles_script.h"
#include "game/interface/console_panels.h"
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

void GameSettingsScript::repairCurrentlySelectedMarine() {
    giveMedikit(currentlySelectedMarineScript);
}

void GameSettingsScript::repairMarine(int marineNumber) {
    giveMedikit(marineScripts.at(marineNumber - 1));
}

bool GameSettingsScript::isLazarusChamberInUse() {
    return std::ranges::any_of(marineScripts,
                               [](const Ref<MarineScriptNew>& member) { return member && member->inLazarusChamber; });
}

bool GameSettingsScript::isViableForLazarus(const MarineScriptNew& deadMarine) {
    return isSandBoxGame || deadMarine.waveKilledIn >= waveNumber - 1;
}

void GameSettingsScript::lazarusMarine(int marineNumber) {
    MarineScriptNew& patient = *marineScripts.at(marineNumber - 1);
    if (!patient.isDead || isLazarusChamberInUse() || !isViableForLazarus(patient) ||
        creditBalance < InventoryItemPrices::LAZARUS_CHAMBER_TREATMENT)
        return;
    patient.sendToLazarusChamber();
    spendCredit(InventoryItemPrices::LAZARUS_CHAMBER_TREATMENT);
}

void GameSettingsScript::equipFlameGun() {
    equip(currentlySelectedMarineScript, InHand::FlameGun);
}

void GameSettingsScript::equipFlameGunMarine(int marineNumber) {
    equip(marineScripts.at(marineNumber - 1), InHand::FlameGun);
}

void GameSettingsScript::equipGrenades() {
    equip(currentlySelectedMarineScript, InHand::Grenades);
}

void GameSettingsScript::equipGrenadesMarine(int marineNumber) {
    equip(marineScripts.at(marineNumber - 1), InHand::Grenades);
}

void GameSettingsScript::equipShells() {
    equip(currentlySelectedMarineScript, InHand::Shells);
}

void GameSettingsScript::equipShellsMarine(int marineNumber) {
    equip(marineScripts.at(marineNumber - 1), InHand::Shells);
}

void GameSettingsScript::equipTracker() {
    equip(currentlySelectedMarineScript, InHand::Tracker);
}

void GameSettingsScript::equipTrackerMarine(int marineNumber) {
    equip(marineScripts.at(marineNumber - 1), InHand::Tracker);
}

} // namespace lw
