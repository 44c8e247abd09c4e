/*
 * Builds the list of saved games once at the start, then hands the player's choice to the scene
 * selector. A new game sets the run type here, while continuing leaves the slot number to the
 * selector.
 */
#include "game/frontend/survival_new_or_saved_game_script.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/saves/unique_save_manager.h"

namespace lw {

void SurvivalNewOrSavedGameScript::start() {
    workingPrompt->hide();
    // Hidden first, then shown again by the first slot that is not empty, even a damaged one.
    saveGamePrompt->hide();
    for (int number = 1; number <= UniqueSaveManager::SLOT_COUNT; ++number) {
        const SaveGameSlotMetadata summary = UniqueSaveManager::getGameSlotMetadata(number);
        // Slots are numbered from 1 and the array from 0, so SLOT_COUNT must not exceed the
        // array's three entries.
        const Slot& slot = saveGameSlot[number - 1];
        slot.button->object().setActive(!summary.isEmpty());
        slot.button->setInteractable(summary.slotSaved);
        slot.waveNumber->setText(summary.finishedWaveText());
        slot.savedDate->setText(summary.dateText());
        if (!summary.isEmpty())
            saveGamePrompt->show();
    }
}

void SurvivalNewOrSavedGameScript::newGameClicked() {
    workingPrompt->show();
    // The run type is set before the selector is asked to leave this screen.
    SurvivalStartGameParameters::setTypeStartNewGame();
    sceneSelector->goToInitialisingScreen();
}

void SurvivalNewOrSavedGameScript::slotClicked(int slotNumber) {
    workingPrompt->show();
    sceneSelector->continueFromSlot(slotNumber);
}

} // namespace lw
