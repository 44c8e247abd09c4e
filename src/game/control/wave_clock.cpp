/*
 * Runs the clock of a wave and what hangs on it. The end of the build phase sets up miners and
 * nests and starts two repeating ticks: one advances the wave's time and sets off the quake and
 * the supply pod as they fall due, the other shows progress and ends the wave when its time is up.
 * A wave can also end early, by success or by the loss of too many miners, through
 * checkForPrematureWaveCompletion(). Events that have happened are marked by flags written through
 * to the game-state record.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/control/game_settings_script.h"
#include "game/control/game_state_fields.h"
#include "game/control/general_dialog_window.h"
#include "game/control/level_start_state_script.h"
#include "game/control/quake_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/advice_windows.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/marines/voice_lines.h"
#include "game/saves/supply_pod_definition.h"
#include "game/support/drone_script.h"
#include "game/support/miner_generators.h"
#include "game/support/supply_pod_script.h"

namespace lw {
namespace {

// Real seconds.
constexpr float TICK_PERIOD = 10;
// Wave time runs at half the speed of real time: each tick comes after 10 real seconds and adds 5
// wave-seconds, so 300 wave-seconds take about 600 real ones.
constexpr float QUAKE_WARNING_TIME = 5;
// Wave-seconds.
constexpr float TICK_LENGTH = 5;
constexpr float POD_WARNING_TIME = 30;
constexpr int FREQUENT_QUAKE_INTERVAL = 45;

constexpr std::array<Vec3, 6> POD_SITES{{{343, 3.06f, 230},
                                         {1093.4f, 4.52f, 404.25f},
                                         {73, 4.89f, 455},
                                         {124, 6.48f, 1072},
                                         {712, 1.34f, 1138},
                                         {375, 4.63f, 1138}}};

bool isWaveRunning() {
    return !Game::isGamePaused && !Game::waveFailed && !Game::waveCompleted;
}

// True on the first tick after `time`, and only then.
bool becomesDue(float time, bool& hasHappened) {
    // The time has to be passed, not just reached. An event set for 45 is not due at 45 and comes
    // on the tick that makes it 50.
    if (hasHappened || Game::waveElapsedTime <= time)
        return false;
    writeThroughGameState(hasHappened, true);
    return true;
}

// A sandbox's quake comes only once unless its frequency has been raised.
void scheduleAftershock() {
    const std::string& frequency = SurvivalStartGameParameters::quakeFrequency;
    if (frequency == "LOW")
        return;
    // A quake set for 100 is followed by one set for 145 on "HIGH", and by one set for 190 on any
    // other value but "LOW". Clearing the flag below is what lets becomesDue() fire again.
    Game::waveQuakeOccurenceSeconds += frequency == "HIGH" ? FREQUENT_QUAKE_INTERVAL : 2 * FREQUENT_QUAKE_INTERVAL;
    writeThroughGameState(Game::haveHadQuake, false);
}

void landPod(Vec3 site) {
    auto& record = createRecord<SupplyPodDefinition>("SupplyPodDefinition");
    // The record is filled in before the pod is built from it, so that the pod is made with its
    // site already known.
    record.isSupplyPodRecoverable = true;
    record.positionX = site.x;
    record.positionY = site.y;
    record.positionZ = site.z;
    SupplyPodScript& pod = *SupplyPodScript::fromFlyWeight(record.object()).get<SupplyPodScript>();
    pod.rewardAmount = Game::waveRecoverSupplyPodReward;
    pod.setSupplyPodRecoverable();
}

} // namespace

void RunState::buildPhaseCompleteButtonClicked() {
    Game::INSTANCE->buildPhaseComplete();
}

void GameSettingsScript::buildPhaseComplete() {
    // A second click finds the phase already changed and does nothing, so a wave is not set up
    // twice.
    if (gamePhase != GAME_PHASE_BUILD || hasPlayStopped)
        return;
    buildPhasePromptSt->hide();
    WeAreReadyLetsDoThis::on();
    DroneScript::hudActive = true;
    initializeGeneralWaveStuff();
    initializeTrappedMiners();
    LevelStartStateScript::initializeNests();
    LevelStartStateScript::activateNestsForWave(waveNestCount);
    // The phase must change before the ticks start, because incrementWaveElapsedTime() ignores any
    // tick in the build phase.
    gamePhase = GAME_PHASE_COMBAT;
    combatPhaseStarted();
}

void GameSettingsScript::initializeTrappedMiners() {
    // A mortar or a missile may have flattened an entrance during the build phase.
    std::vector<Ref<SceneObject>> standing(mineEntrance.begin(), mineEntrance.end());
    // Lost entrances are null and are removed before the draw, so each one still standing has an
    // equal chance.
    std::erase(standing, nullptr);
    if (waveNumberOfMinersToRescue <= 0 || standing.empty())
        return;
    activeTrappedMiners = standing[Random::play().rangeInt(0, int(standing.size()))];
    activeTrappedMiners->get<MineEntranceScript>()->activateGenerator(waveRescueMinersOccurenceSeconds,
                                                                      waveNumberOfMinersGenerated);
}

void GameSettingsScript::combatPhaseStarted() {
    every(0, TICK_PERIOD, "incrementWaveElapsedTime", &GameSettingsScript::incrementWaveElapsedTime);
    every(0, TICK_PERIOD, "updateWaveTimer", &GameSettingsScript::updateWaveTimer);
}

void GameSettingsScript::incrementWaveElapsedTime() {
    if (isTutorialMode || isGamePaused || gamePhase == GAME_PHASE_BUILD)
        return;
    writeThroughGameState(waveElapsedTime, waveElapsedTime + TICK_LENGTH);

    // A quake time below 1 means no quake. That test comes first, so becomesDue() is not asked and
    // the flag stays clear.
    if (waveQuakeOccurenceSeconds >= 1 && becomesDue(float(waveQuakeOccurenceSeconds), haveHadQuake)) {
        GeneralDialogWindow::displayMessage("QUAKE IMMINENT", "Tremors detected");
        // The duration is read when the quake starts, not when the warning is given.
        after(QUAKE_WARNING_TIME, "startQuake", [] { quakeScript->quake(waveQuakeDuration); });
        if (isSandBoxGame)
            scheduleAftershock();
    }
    // Zero or less means no pod. With a landing at 100 the warning is due after 70 and comes on
    // the tick to 75, and the pod lands on the tick to 105. The flags are set before the handlers
    // check whether the wave is still running, so a pod that falls due after the wave has ended is
    // not announced later.
    if (const float landing = waveRecoverSupplyPodOccurenceSeconds; landing > 0) {
        if (becomesDue(landing - POD_WARNING_TIME, haveHadSupplyPodPending))
            supplyPodPending();
        if (becomesDue(landing, haveHadSupplyPodLand))
            supplyPodArrival();
    }
}

void GameSettingsScript::updateWaveTimer() {
    if (!isWaveRunning())
        return;
    const int percentage =
        menuOptionsControllerScript->displayWaveCompletionPercentage(waveElapsedTime, waveDurationSeconds);
    // Only the stored figure is capped, since the last tick can carry the time past the wave's
    // duration. From 100 on, every tick calls waveComingToAnEnd() until the wave is marked as over
    // or the game is paused.
    waveCompletionPercentage = std::min(percentage, 100);
    if (percentage >= 100)
        waveComingToAnEnd();
}

void GameSettingsScript::supplyPodPending() {
    if (!isWaveRunning())
        return;
    GeneralDialogWindow::displayMessage("SUPPLY POD INBOUND", "ETA : 2 MINUTES");
    audioSourceStatic->playOneShot(audioPodInbound);
}

void GameSettingsScript::supplyPodArrival() {
    if (!isWaveRunning())
        return;
    GeneralDialogWindow::displayMessage("SUPPLY POD DOWN", "LOCATION PLOTTED ON TRACKERS");
    AdviceWindows::displayAdviceSupplyPod();
    // Locations count from 1 to 6, so 1 picks the first site and 6 the last. The check keeps the
    // index inside the array.
    if (waveRecoverPodLocationNumber >= 1 && waveRecoverPodLocationNumber <= std::ssize(POD_SITES))
        landPod(POD_SITES[waveRecoverPodLocationNumber - 1]);
}

void GameSettingsScript::checkForPrematureWaveCompletion() {
    if (isPausedOrPlacing())
        return;
    const bool hasRescue = waveNumberOfMinersToRescue > 0;
    // Success is tested first, so a wave whose goals are met cannot fail here for lost miners.
    // With nobody to rescue, the second condition holds at once and the nests alone decide.
    if (countNestsDestroyedInCurrentWave >= waveNestCount && countMinersArrivedAtBase >= waveNumberOfMinersToRescue) {
        waveCompletedPrematurely = true;
        waveCompletedPrematurelyReason =
            hasRescue ? "All nests destroyed and all miners rescued!" : "All nests destroyed!";
        waveComingToAnEnd();
    } else if (hasRescue && waveNumberOfMinersGenerated - countMinersLostDuringWave < waveNumberOfMinersToRescue) {
        GeneralDialogWindow::displayMessage("WAVE FAILED!", "We lost too many miners.");
        // Both flags are set before processWaveFailed() runs, and waveFailed also stops the
        // progress tick and the pod's messages.
        waveFailed = waveFailedLostTooManyMiners = true;
        processWaveFailed(false);
    }
}

void SceneLinks::launchMinerOnMission() {
    minerOnMissionGeneratorScript->launchMiner();
}

} // namespace lw
