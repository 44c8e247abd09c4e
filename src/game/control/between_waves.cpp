#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/wave_end_screens.h"
#include "game/control/wave_parameters.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/saves/unique_save_manager.h"

namespace lw {

void MenuOptionsControllerScript::saveGameSlot(int slotNumber) {
    startRoutine(saveSlotCoRoutine(slotNumber));
}

void MenuOptionsControllerScript::nextWaveClicked() {
    if (!isLeavingWave)
        startRoutine(saveNextWaveCoRoutine());
}

void MenuOptionsControllerScript::retryWaveClicked() {
    if (!isLeavingWave && RunState::canRetryWave)
        startRoutine(retryWaveCoRoutine());
}

// Each routine lets a frame pass first, so that its message is on the screen while it works, and holds the game
// still while it saves or leaves.
Routine MenuOptionsControllerScript::saveSlotCoRoutine(int slotNumber) {
    savingGameMessage->show();
    co_await nextFrame();
    pause();
    saveAndReport(UniqueSaveManager::slotSaveName(slotNumber));
    WaveCompleteScreenScript::refreshSlots();
}

Routine MenuOptionsControllerScript::saveNextWaveCoRoutine() {
    isLeavingWave = true;
    savingGameMessage->show();
    co_await nextFrame();
    pause();
    if (!saveAndReport(UniqueSaveManager::NEXT_WAVE)) {
        isLeavingWave = false;
        co_return;
    }
    sceneSelector->resetStatics();
    SurvivalStartGameParameters::setTypeNextWave();
    sceneSelector->goToWaveAfter(WaveParameters::waveNumber);
}

Routine MenuOptionsControllerScript::retryWaveCoRoutine() {
    isLeavingWave = true;
    savingGameMessage->show();
    co_await nextFrame();
    pause();
    // The retry file has no place for this choice of a sandbox's.
    const std::string quakeFrequency = SurvivalStartGameParameters::quakeFrequency;
    sceneSelector->resetStatics();
    SurvivalStartGameParameters::quakeFrequency = quakeFrequency;
    SurvivalStartGameParameters::setTypeRetryWaveSt();
    sceneSelector->goToInitialisingScreen();
}

bool MenuOptionsControllerScript::saveAndReport(std::string_view saveName) {
    bool isSaved = true;
    try {
        SaveLinks::saveGame(saveName);
    } catch (const Store::Error& failure) {
        Log::error("The game could not be saved as {}: {}", saveName, failure.what());
        isSaved = false;
    }
    savingGameMessage->hide();
    // Hidden first, so that a second save starts their time on the screen afresh.
    gameSavedSuccessfullyMessage->hide().setActive(isSaved);
    gameSaveFailedMessage->hide().setActive(!isSaved);
    return isSaved;
}

} // namespace lw
