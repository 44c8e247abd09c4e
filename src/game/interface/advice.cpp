#include "game/control/game_settings_script.h"
#include "game/control/tip_windows_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/first_time_flag.h"

#include <algorithm>

namespace lw {

namespace {

constinit FirstTimeFlag hasEverPlayedGame{"hasEverPlayedGame"};
constinit FirstTimeFlag hasEverPlayedTutorial{"hasEverPlayedTutorial"};
constinit FirstTimeFlag hasEverOpenedOperationsManual{"hasEverOpenedOperationsManual"};

// The advice windows that open once in the life of an installation, each with the flag that records it. The openers,
// the reading ahead and the table of stored tags all walk this list.
struct Advice {
    Ref<SceneObject> GameSettingsScript::*window;
    FirstTimeFlag hasEverDisplayed;
};

constinit Advice adviceOfInstallation[] = {
    {&GameSettingsScript::adviceWindowDockDrone, FirstTimeFlag("hasEverDisplayedAdviceDockDrone")},
    {&GameSettingsScript::adviceWindowOutOfCredits, FirstTimeFlag("hasEverDisplayedAdviceOutOfCredits")},
    {&GameSettingsScript::adviceWindowBlastDoors, FirstTimeFlag("hasEverDisplayedAdviceBlastDoors")},
    {&GameSettingsScript::adviceWindowSupplyPod, FirstTimeFlag("hasEverDisplayedAdviceSupplyPod")},
    {&GameSettingsScript::adviceWindowMinersLocated, FirstTimeFlag("hasEverDisplayedAdviceMinersLocated")},
    {&GameSettingsScript::adviceWindowMarineLowHealth, FirstTimeFlag("hasEverDisplayedAdviceMarineLowHealth")},
    {&GameSettingsScript::adviceWindowObjectNeedsRepair, FirstTimeFlag("hasEverDisplayedAdviceObjectNeedsRepair")},
    {&GameSettingsScript::adviceWindowMarineKilled, FirstTimeFlag("hasEverDisplayedAdviceMarineKilled")},
    {&GameSettingsScript::adviceWindowTruckRepaired, FirstTimeFlag("hasEverDisplayedAdviceTruckRepaired")},
};

// Advice is for a real game: neither the tutorial nor an unattended benchmark may use up its one showing.
void displayOnce(GameSettingsScript& game, Ref<SceneObject> GameSettingsScript::*window) {
    Advice& advice = *std::ranges::find(adviceOfInstallation, window, &Advice::window);
    if (GameSettingsScript::isTutorialMode || SurvivalStartGameParameters::type == RunType::BENCHMARK ||
        advice.hasEverDisplayed.isSet())
        return;
    (game.*window)->show();
    advice.hasEverDisplayed.update(true);
}

} // namespace

std::vector<std::string_view> flagsFileTags() {
    std::vector<std::string_view> tags{TipWindowsScript::ENABLED_TAG};
    for (const FirstTimeFlag* flag : {&hasEverPlayedGame, &hasEverPlayedTutorial, &hasEverOpenedOperationsManual})
        tags.push_back(flag->tag());
    for (const Advice& advice : adviceOfInstallation)
        tags.push_back(advice.hasEverDisplayed.tag());
    return tags;
}

void GameSettingsScript::readAdviceFlags() {
    for (Advice& advice : adviceOfInstallation)
        advice.hasEverDisplayed.restore();
}

void GameSettingsScript::displayAdviceWindowDockDrone() {
    displayOnce(*this, &GameSettingsScript::adviceWindowDockDrone);
}

void GameSettingsScript::displayAdviceWindowOutOfCredits() {
    displayOnce(*this, &GameSettingsScript::adviceWindowOutOfCredits);
}

void GameSettingsScript::displayAdviceBlastDoors() {
    displayOnce(*this, &GameSettingsScript::adviceWindowBlastDoors);
}

void GameSettingsScript::displayAdviceSupplyPod() {
    displayOnce(*this, &GameSettingsScript::adviceWindowSupplyPod);
}

void GameSettingsScript::displayAdviceMinersLocated() {
    displayOnce(*this, &GameSettingsScript::adviceWindowMinersLocated);
}

void GameSettingsScript::displayAdviceMarineLowHealth() {
    displayOnce(*this, &GameSettingsScript::adviceWindowMarineLowHealth);
}

void GameSettingsScript::displayAdviceObjectNeedsRepair() {
    displayOnce(*this, &GameSettingsScript::adviceWindowObjectNeedsRepair);
}

void GameSettingsScript::displayAdviceMarineKilled() {
    displayOnce(*this, &GameSettingsScript::adviceWindowMarineKilled);
}

void GameSettingsScript::displayAdviceTruckRepaired() {
    displayOnce(*this, &GameSettingsScript::adviceWindowTruckRepaired);
}

void GameSettingsScript::displayAdviceWindowTruckRepairable() {
    if (!isTutorialMode)
        adviceWindowTruckRepairable->show();
}

void GameSettingsScript::save_hasEverPlayedGame(bool value) {
    hasEverPlayedGame.update(value);
}

bool GameSettingsScript::restore_hasEverPlayedGame() {
    return hasEverPlayedGame.restore();
}

void GameSettingsScript::save_hasEverPlayedTutorial(bool value) {
    hasEverPlayedTutorial.update(value);
}

bool GameSettingsScript::restore_hasEverPlayedTutorial() {
    return hasEverPlayedTutorial.restore();
}

void GameSettingsScript::save_hasEverOpenedOperationsManual(bool value) {
    hasEverOpenedOperationsManual.update(value);
}

bool GameSettingsScript::restore_hasEverOpenedOperationsManual() {
    return hasEverOpenedOperationsManual.restore();
}

} // namespace lw
