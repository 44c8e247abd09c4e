/*
 * Fills the rows of a slot page from the summaries of the save files. An empty slot shows its
 * message, a damaged one the damage text with its load button disabled, and a saved one its wave
 * and progress.
 */
#include "game/saves/slot_panels.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/saves/unique_save_manager.h"

#include <fmt/format.h>

namespace lw {

void SlotPanel::populateSlots() {
    for (int number = 1; number <= UniqueSaveManager::SLOT_COUNT; ++number) {
        const SaveGameSlotMetadata summary = UniqueSaveManager::getGameSlotMetadata(number);
        // Slots count from 1 and rows from 0, so slot 3 fills slot[2].
        const Row& row = slot[number - 1];
        row.emptyMessage->setActive(summary.isEmpty());
        row.waveNumberText->object().setActive(!summary.isEmpty());
        row.waveNumberText->setText(summary.isDamaged ? UniqueSaveManager::DAMAGED_SLOT_TEXT
                                                      : fmt::format("WAVE # [{}]", summary.waveNumber));
        if (row.loadButton)
            row.loadButton->setInteractable(summary.slotSaved);
        if (const Ref<Text> progress = row.completionPercentageText) {
            progress->object().setActive(summary.slotSaved);
            progress->setText(fmt::format("MISSION PROGRESS [{}]", summary.waveCompletionPercentage));
        }
    }
}

void OptionsLoadGameScript::onEnable() {
    // The message may still stand from an earlier visit to the page.
    if (gameLoadedSuccessfullyObject)
        gameLoadedSuccessfullyObject->hide();
    populateSlots();
}

} // namespace lw
