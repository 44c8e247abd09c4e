/*
 * Fills the two end windows at the moment they are shown. Each onEnable reads the run's state
 * once, so whoever opens a window must have set the failure flags and the wave number before that.
 * The wave-complete window also remembers itself in openWindow, through which refreshSlots can
 * redraw the save slots later.
 */
#include "game/control/wave_end_screens.h"

#include "engine/ui/text.h"
#include "game/control/game_instance.h"
#include "game/control/run_state.h"
#include "game/control/wave_end_links.h"
#include "game/control/wave_parameters.h"
#include "game/control/wave_table.h"
#include "game/saves/unique_save_manager.h"

namespace lw {
namespace {

// A window that the scene leaves active is enabled before there is a controller.
void clearTheView() {
    if (GameInstance::INSTANCE)
        WaveEndLinks::hideBloodSplatter();
}

void fillSlotRow(const WaveCompleteScreenScript::SlotRow& row, const SaveGameSlotMetadata& summary) {
    row.empty->setActive(summary.isEmpty());
    row.waveNumber->object().setActive(!summary.isEmpty());
    row.waveNumber->setText(summary.finishedWaveText());
    row.savedDate->object().setActive(summary.slotSaved);
    row.savedDate->setText(summary.dateText());
}

// The order matters when several flags are set: a breach hides the other reasons, and lost miners
// come before unrescued ones.
const char* failureReason() {
    if (RunState::isBlastDoorBreached)
        return "Base blast doors were breached.";
    if (RunState::waveFailedLostTooManyMiners)
        return "Too many miners lost.";
    return RunState::waveFailedDidNotRescueEnoughMiners ? "Failed to safely return miners to base." : "";
}

} // namespace

void WaveCompleteScreenScript::onEnable() {
    clearTheView();
    waveCompletedPrematurelyReason->setText(RunState::waveCompletedPrematurelyReason);

    const bool goesOn = !RunState::isSandBoxGame;
    saveGameProgressPrompt->setActive(goesOn);
    divider->setActive(goesOn);
    for (const SlotRow& row : saveGameSlot)
        row.button->setActive(goesOn);
    // After wave 29 the next-wave button shows; after wave 30, the last, the rescue party's does.
    // A sandbox game shows neither.
    const bool isRescued = WaveParameters::waveNumber >= WaveTable::LAST_WAVE;
    nextWaveButton->setActive(goesOn && !isRescued);
    rescuePartyButton->setActive(goesOn && isRescued);

    // refreshSlots works through openWindow, so this has to be set first.
    openWindow = this;
    refreshSlots();
}

void WaveCompleteScreenScript::refreshSlots() {
    // Slots are numbered from 1 and rows from 0, so SLOT_COUNT must not exceed the three rows.
    for (int number = 1; openWindow && number <= UniqueSaveManager::SLOT_COUNT; ++number)
        fillSlotRow(openWindow->saveGameSlot[number - 1], UniqueSaveManager::getGameSlotMetadata(number));
}

void WaveFailedScreenScript::onEnable() {
    clearTheView();
    reasonForFailure->setText(failureReason());
    retryWaveButton->setActive(RunState::canRetryWave);
}

} // namespace lw
