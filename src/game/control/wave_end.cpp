/*
 * Takes a wave from its last moments to one of two end windows. waveComingToAnEnd starts the
 * aliens' retreat, and 15 seconds later waveComplete counts the miners: enough of them home pays
 * the rewards and opens the wave-complete window, while too few leads to waveFailure. A breach
 * goes through baseBreached and processWaveFailed, whose timed sounds end in the same waveFailure.
 * Both endings stop play and fill the tallies before their window is shown.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/control/game_settings_script.h"
#include "game/control/game_state_fields.h"
#include "game/control/general_dialog_window.h"
#include "game/control/wave_end_screens.h"
#include "game/frontend/performance.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/scene_paths.h"

#include <fmt/format.h>

namespace lw {
namespace {

constexpr float RETREAT_TIME = 15;

// With no miners to rescue the target is 0, so this holds from the start; in campaign wave 8,
// which asks for 2, it holds from the second arrival.
bool areEnoughMinersHome() {
    return Game::countMinersArrivedAtBase >= Game::waveNumberOfMinersToRescue;
}

void showNumber(Ref<Text> row, int number) {
    if (row) {
        row->object().show();
        row->setText(std::to_string(number));
    }
}

} // namespace

void WaveEndTallies::show() const {
    showNumber(creditsEarned, Game::creditsEarnedDuringWave);
    showNumber(hostilesDispatched, Game::countHostilesDispatchedDuringWave);
    showNumber(minersRescued, Game::countMinersArrivedAtBase);
    if (minersRescuedTarget)
        minersRescuedTarget->setText(fmt::format(" / {}", Game::waveNumberOfMinersToRescue));
    const bool hasMiners = Game::waveNumberOfMinersToRescue > 0;
    if (minersRescuedHeading)
        minersRescuedHeading->setActive(hasMiners);
    // This has to follow showNumber, which shows its row whatever the target is; in a wave without
    // miners the row is hidden again here.
    for (const Ref<Text>& row : {minersRescued, minersRescuedTarget})
        if (row)
            row->object().setActive(hasMiners);
}

namespace {

void destroyAllObjectsHavingName(std::initializer_list<ObjectName> names) {
    for (const Ref<SceneObject>& object : Scene::allObjects())
        if (std::ranges::find(names, object->name()) != names.end())
            object->destroy();
}

void clearAllAliens() {
    destroyAllObjectsHavingName({Names::XENOMORPH, Names::XENOMORPH_RECORD});
    Game::xenomorphsRetreat = false;
    Game::countActiveAliens = 0;
}

void clearAllPods() {
    destroyAllObjectsHavingName({Names::SUPPLY_POD_RECORD});
}

} // namespace

void RunState::waveComingToAnEnd() {
    if (SurvivalStartGameParameters::type == RunType::BENCHMARK) {
        isGamePaused = true;
        benchmarkPerformanceScript::saveBenchmarkValue();
        Game::sceneSelector->get<SceneSelectorScript>()->goToGameMode();
        return;
    }
    // The message goes by the miners home at this moment, but waveComplete decides the result, so
    // a miner who arrives during the retreat still counts.
    if (areEnoughMinersHome())
        GeneralDialogWindow::displayMessage("WAVE COMPLETE!", "Good job team!");
    writeThroughGameState(xenomorphsRetreat, true);
    waveCompleted = true;
    Game::INSTANCE->after(RETREAT_TIME, "waveComplete", &GameSettingsScript::waveComplete);
}

void GameSettingsScript::waveComplete() {
    if (!areEnoughMinersHome()) {
        // The reason is set before waveFailure shows the window, because the window reads it as it
        // opens.
        waveFailedDidNotRescueEnoughMiners = true;
        waveFailure();
        return;
    }
    stopPlay();
    waveCompleteScreen->tallies.show();
    payEarlyCompletionBonus();
    showNumber(waveCompleteScreen->waveCompletionBonus, waveCompletionReward);
    creditBalance += waveCompletionReward;

    waveElapsedTime = WAVE_CLOCK_START;
    clearAllAliens();
    clearAllPods();
    mainCanvas->hide();
    waveFailedWindow->hide();
    waveCompleteWindow->show();
}

// Uses the row for the bonus or hides it. An early finish of campaign wave 1 pays 1000 here, and
// waveComplete adds the reward of 1500, 2500 in all.
void GameSettingsScript::payEarlyCompletionBonus() {
    const bool isEarned = waveCompletedPrematurely && waveEarlyCompletionBonus > 0;
    waveCompleteEarlyCompletionHeading->setActive(isEarned);
    waveCompleteEarlyCompletionField->setActive(isEarned);
    if (!isEarned)
        return;
    showNumber(waveCompleteEarlyCompletionField->get<Text>(), waveEarlyCompletionBonus);
    creditBalance += waveEarlyCompletionBonus;
}

void RunState::baseBreached() {
    if (hasPlayStopped)
        return;
    Game::INSTANCE->after(2, "baseBreachedDelayed", [] {
        waveFailed = true;
        Game::INSTANCE->processWaveFailed(true);
    });
}

// waveFailed is a one-time signal: it is cleared here, so a second call does nothing until
// something sets it again. The timers are cancelled before the new calls are scheduled, which also
// drops a waveComplete still waiting from the retreat.
void GameSettingsScript::processWaveFailed(bool blastDoorsBreached) {
    if (!waveFailed)
        return;
    cancelTimers();
    waveFailed = false;
    if (!blastDoorsBreached) {
        after(5, "waveFailure", &GameSettingsScript::waveFailure);
        return;
    }
    isBlastDoorBreached = true;
    after(1, "playAudioDoorsBreached", [this] { audioSourceStatic->playOneShot(audioDoorsBreached); });
    after(4, "playAudioTheyreInsideTheBuilding", [this] {
        audioSourceStatic->playOneShot(audioTheyreInsideTheBuilding);
        isGamePaused = true;
    });
    after(8.5f, "playAudioTheyveFoundMe", [this] { audioSourceStatic->playOneShot(audioTheyveFoundMe); });
    after(12, "playAudioHorribleDeath", [this] { audioSourceStatic->playOneShot(audioHorribleDeath); });
    after(15, "bloodSplatter", [this] {
        if (bloodSplatterObject)
            bloodSplatterObject->show();
    });
    after(20, "waveFailure", &GameSettingsScript::waveFailure);
}

void GameSettingsScript::waveFailure() {
    stopPlay();
    waveFailedScreen->tallies.show();
    mainCanvas->hide();
    waveCompleteWindow->hide();
    waveFailedWindow->show();
}

void WaveEndLinks::hideBloodSplatter() {
    if (bloodSplatterObject)
        bloodSplatterObject->hide();
}

} // namespace lw
