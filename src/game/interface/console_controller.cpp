/*
 * Shows and hides the console's pages and writes its credit and wave read-outs. The marine and
 * object pages both go through switchFullScreenPage, which also switches the background they
 * share. Opening or closing these pages or the settings ends object placement mode, a flag held in
 * RunState. The read-outs take their values from the caller, except that redisplayCreditAmount
 * uses the shared balance.
 */
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/interface/console_panels.h"
#include "game/interface/menu_options_controller_script.h"

#include <fmt/format.h>

// The console's start-up, its pages and its read-outs.
namespace lw {

void MenuOptionsControllerScript::start() {
    resetShopControls();
    hideRestart();
    hideInventory();
    hideSettings();
    hideMarineProfiles();
    hideObjectProfiles();
    hideObjectPlacementControls();
}

void MenuOptionsControllerScript::deselectAllButtons() {
    for (const Ref<SceneObject>& highlight :
         {buttonSettingsSelected, buttonInventorySelected, buttonMarinesSelected, buttonObjectsSelected,
          buttonResetSelected, buttonDroneManagementSelected})
        highlight->hide();
}

void MenuOptionsControllerScript::highlightAsSelected(Ref<SceneObject> highlight) {
    // Clearing comes first, since the highlight to be shown may be among those it hides.
    deselectAllButtons();
    highlight->show();
}

void MenuOptionsControllerScript::showRestart() {
    restartMenuOptions->show();
}

void MenuOptionsControllerScript::hideRestart() {
    restartMenuOptions->hide();
}

void MenuOptionsControllerScript::showSettings() {
    // The settings open on the drone tab, whichever tab was showing when they were closed.
    showSettingsTab(true);
    settingsMenuOptions->show();
    RunState::isObjectPlacementMode = false;
}

void MenuOptionsControllerScript::hideSettings() {
    settingsMenuOptions->hide();
    RunState::isObjectPlacementMode = false;
}

// Each tab has a panel, a lit button and the other tab's unlit button. The two groups are switched
// oppositely, so true shows the drone's three and hides the terminal's three.
void MenuOptionsControllerScript::showSettingsTab(bool droneTab) {
    for (const Ref<SceneObject>& part : {settingsDrone, settingsDroneButtonSelected, settingsTerminalButtonNotSelected})
        part->setActive(droneTab);
    for (const Ref<SceneObject>& part :
         {settingsTerminal, settingsTerminalButtonSelected, settingsDroneButtonNotSelected})
        part->setActive(!droneTab);
}

void MenuOptionsControllerScript::showMarineProfiles() {
    switchFullScreenPage(*marineProfilesPanel, true);
}

void MenuOptionsControllerScript::hideMarineProfiles() {
    switchFullScreenPage(*marineProfilesPanel, false);
}

void MenuOptionsControllerScript::showObjectProfiles() {
    switchFullScreenPage(*objectProfilesPanel, true);
    // Picks up objects placed or lost while the page was closed; it costs little if the registry
    // is unchanged.
    populateTheObjectProfilePanelObject->get<AllInteractableObjectsPanelScript>()->RefreshData();
}

void MenuOptionsControllerScript::hideObjectProfiles() {
    switchFullScreenPage(*objectProfilesPanel, false);
}

void MenuOptionsControllerScript::switchFullScreenPage(SceneObject& page, bool isShown) {
    if (populateTheListObject)
        populateTheListObject->hide();
    // Both pages use this background, so hiding one page takes it away from the other too. When
    // changing pages, hide the old one before showing the new.
    screenBackground->setActive(isShown);
    page.setActive(isShown);
    RunState::isObjectPlacementMode = false;
}

void MenuOptionsControllerScript::displayCreditAmount(int creditAmount) {
    creditAmountTextField->setText(fmt::format("Cr Bal [{}]", creditAmount));
}

void MenuOptionsControllerScript::redisplayCreditAmount() {
    // The floor is written back to the balance itself and not just to the display: a balance of
    // -30 becomes 0 for the rest of the game code as well.
    CreditsAndTallies::creditBalance = std::max(CreditsAndTallies::creditBalance, 0);
    displayCreditAmount(CreditsAndTallies::creditBalance);
}

void MenuOptionsControllerScript::displayWaveNumber(int waveNumber) {
    waveNumberTextField->setText(RunState::isSandBoxGame ? "[SANDBOX]" : fmt::format("Wave # [{}]", waveNumber));
}

// Returns the rounded percentage, so 45 seconds of 60 give 75. In the build phase the text is
// blanked and the result is 0, whatever the times.
int MenuOptionsControllerScript::displayWaveCompletionPercentage(float secondsElapsed, float waveDuration) {
    if (RunState::gamePhase == RunState::GAME_PHASE_BUILD) {
        waveCompletionPercentageTextField->setText("");
        return 0;
    }
    const int percentage = roundToInt(secondsElapsed / waveDuration * 100);
    // Past the full duration the text stays as last written while the result goes on rising: 66
    // seconds of 60 return 110.
    if (percentage <= 100)
        waveCompletionPercentageTextField->setText(fmt::format("Completion % [{}]", percentage));
    return percentage;
}

void MenuOptionsControllerScript::pause() {
    ConsolePanels::pause();
}

} // namespace lw
