#include "game/control/game_settings_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/first_time_flag.h"

namespace lw {

namespace {

FirstTimeFlag hasEverPlayedGame{"hasEverPlayedGame"};
FirstTimeFlag hasEverPlayedTutorial{"hasEverPlayedTutorial"};
FirstTimeFlag hasEverOpenedOperationsManual{"hasEverOpenedOperationsManual"};

FirstTimeFlag hasEverDisplayedAdviceDockDrone{"hasEverDisplayedAdviceDockDrone"};
FirstTimeFlag hasEverDisplayedAdviceOutOfCredits{"hasEverDisplayedAdviceOutOfCredits"};
FirstTimeFlag hasEverDisplayedAdviceBlastDoors{"hasEverDisplayedAdviceBlastDoors"};
FirstTimeFlag hasEverDisplayedAdviceSupplyPod{"hasEverDisplayedAdviceSupplyPod"};
FirstTimeFlag hasEverDisplayedAdviceMinersLocated{"hasEverDisplayedAdviceMinersLocated"};
FirstTimeFlag hasEverDisplayedAdviceMarineLowHealth{"hasEverDisplayedAdviceMarineLowHealth"};
FirstTimeFlag hasEverDisplayedAdviceObjectNeedsRepair{"hasEverDisplayedAdviceObjectNeedsRepair"};
FirstTimeFlag hasEverDisplayedAdviceMarineKilled{"hasEverDisplayedAdviceMarineKilled"};
FirstTimeFlag hasEverDisplayedAdviceTruckRepaired{"hasEverDisplayedAdviceTruckRepaired"};

// Advice is for a real game: neither the tutorial nor an unattended benchmark may use up its one showing.
void displayOnce(Ref<SceneObject> window, FirstTimeFlag& hasEverDisplayed) {
    if (GameSettingsScript::isTutorialMode || SurvivalStartGameParameters::type == RunType::BENCHMARK ||
        hasEverDisplayed.isSet())
        return;
    window->show();
    hasEverDisplayed.update(true);
}

} // namespace

void GameSettingsScript::readAdviceFlags() {
    for (FirstTimeFlag* flag :
         {&hasEverDisplayedAdviceDockDrone, &hasEverDisplayedAdviceOutOfCredits, &hasEverDisplayedAdviceBlastDoors,
          &hasEverDisplayedAdviceSupplyPod, &hasEverDisplayedAdviceMinersLocated,
          &hasEverDisplayedAdviceMarineLowHealth, &hasEverDisplayedAdviceObjectNeedsRepair,
          &hasEverDisplayedAdviceMarineKilled, &hasEverDisplayedAdviceTruckRepaired})
        flag->restore();
}

void GameSettingsScript::displayAdviceWindowDockDrone() {
    displayOnce(adviceWindowDockDrone, hasEverDisplayedAdviceDockDrone);
}

void GameSettingsScript::displayAdviceWindowOutOfCredits() {
    displayOnce(adviceWindowOutOfCredits, hasEverDisplayedAdviceOutOfCredits);
}

void GameSettingsScript::displayAdviceBlastDoors() {
    displayOnce(adviceWindowBlastDoors, hasEverDisplayedAdviceBlastDoors);
}

void GameSettingsScript::displayAdviceSupplyPod() {
    displayOnce(adviceWindowSupplyPod, hasEverDisplayedAdviceSupplyPod);
}

void GameSettingsScript::displayAdviceMinersLocated() {
    displayOnce(adviceWindowMinersLocated, hasEverDisplayedAdviceMinersLocated);
}

void GameSettingsScript::displayAdviceMarineLowHealth() {
    displayOnce(adviceWindowMarineLowHealth, hasEverDisplayedAdviceMarineLowHealth);
}

void GameSettingsScript::displayAdviceObjectNeedsRepair() {
    displayOnce(adviceWindowObjectNeedsRepair, hasEverDisplayedAdviceObjectNeedsRepair);
}

void GameSettingsScript::displayAdviceMarineKilled() {
    displayOnce(adviceWindowMarineKilled, hasEverDisplayedAdviceMarineKilled);
}

void GameSettingsScript::displayAdviceTruckRepaired() {
    displayOnce(adviceWindowTruckRepaired, hasEverDisplayedAdviceTruckRepaired);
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
