/*
 * Brings miners into the scene: trapped ones, let out one by one after an announcement, and the
 * engineer sent to repair a truck. Both kinds start as a MinerDefinition record from which
 * MinerScript::fromFlyWeight builds the miner, so the record must be filled in before that call.
 * For a mine, activateGenerator sets the cap and starts the delay, activate opens the gate, and
 * the generate timer, running since start, then releases miners.
 */
#include "game/support/miner_generators.h"

#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/interface/advice_windows.h"
#include "game/saves/miner_definition.h"
#include "game/support/drone_state.h"
#include "game/support/miner_script.h"

namespace lw {

namespace {

constexpr float ACTIVATION_RETRY_SECONDS = 2;

// The record gets no height here; the miner is put on the ground by his own physics step.
MinerDefinition& createMinerRecord(Vec3 place) {
    MinerDefinition& record = createRecord<MinerDefinition>("MinerDefinition", place);
    record.positionX = place.x;
    record.positionZ = place.z;
    record.state = MinerScript::STATE_IDLE;
    return record;
}

} // namespace

void TrappedMinerGenerator::start() {
    every(timeFrequency, timeFrequency, "generate", &TrappedMinerGenerator::generate);
}

void TrappedMinerGenerator::activateAfterDelay(float activationDelay) {
    every(activationDelay, ACTIVATION_RETRY_SECONDS, "activate", &TrappedMinerGenerator::activate);
}

void TrappedMinerGenerator::activate() {
    // Returning only postpones the announcement: the timer still runs and tries again 2 seconds
    // later.
    if (RunState::waveFailed || RunState::waveCompleted || RunState::isGamePaused)
        return;
    // Without this the announcement would come again every 2 seconds.
    cancelTimer("activate");
    isActive = true;
    GeneralDialogWindow::displayMessage("MINERS DETECTED", "LOCATION PLOTTED ON TRACKERS");
    AdviceWindows::displayAdviceMinersLocated();
}

void TrappedMinerGenerator::generate() {
    const bool isHeld = (isPausable && isPaused) || RunState::isPausedOrPlacing();
    if (!isActive || isHeld || RunState::gamePhase == RunState::GAME_PHASE_BUILD || countGenerated >= generationCap)
        return;
    launchNext();
    // Counted after the launch, because launchNext numbers the miner countGenerated + 1. With a
    // cap of 3, miners 1, 2 and 3 come out and later ticks return early.
    ++countGenerated;
}

void TrappedMinerGenerator::launchNext() {
    MinerDefinition& record = createMinerRecord(position());
    record.minerNumber = countGenerated + 1;
    MinerScript::fromFlyWeight(record.object());
}

void MineEntranceScript::activateGenerator(float activationDelay, int numberOfMiners) {
    TrappedMinerGenerator& generator = *minerGenerator->get<TrappedMinerGenerator>();
    generator.generationCap = numberOfMiners;
    generator.activateAfterDelay(activationDelay);
}

void MinerOnMissionGenerator::launchMiner() {
    if (DroneState::countMinersCurrentlyDeployedForVehicleRepair > 0)
        return;
    // MinerScript::releaseDispatch gives this place back when the engineer dies or returns.
    ++DroneState::countMinersCurrentlyDeployedForVehicleRepair;

    MinerDefinition& record = createMinerRecord(position());
    record.isOnRepairVehicleMission = true;
    SceneObject& engineer = MinerScript::fromFlyWeight(record.object());
    // Trapped miners are shown by setOff when they first move; the engineer has to be seen as soon
    // as he is out.
    engineer.get<MinerScript>()->showBodyParts();
    GeneralDialogWindow::displayMessageForced(engineer, "Miner - ready for truck repair",
                                              "I'm outside!\nI need escort to a broken down truck to salvage parts.");
}

} // namespace lw
