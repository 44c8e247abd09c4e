#pragma once

#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/wave_parameters.h"
#include "game/interface/display_state.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/mirrored_fields.h"
#include "game/support/drone_state.h"

namespace lw {

// The controller's class-wide fields that the game-state record mirrors. They belong to no one object, so this stands
// for them as the live side of the pair.
struct ControllerFields {};
inline constexpr ControllerFields CONTROLLER_FIELDS{};

template <class Visit>
void forEachMirroredField(const ControllerFields& /*live*/, GameStateDefinition& record, Visit visit) {
    // The run and the wave's parameters.
    visit(RunState::isSandBoxGame, record.isSandBoxGame, Mirror::AtSave);
    visit(WaveParameters::waveNumber, record.waveNumber, Mirror::AtSave);
    visit(CreditsAndTallies::creditBalance, record.creditBalance, Mirror::AtSave);
    visit(WaveParameters::waveDurationSeconds, record.waveDurationSeconds, Mirror::AtSave);
    visit(WaveParameters::wavePreparationSeconds, record.wavePreparationSeconds, Mirror::AtSave);
    visit(WaveParameters::waveTimeOfDay, record.waveTimeOfDay, Mirror::AtSave);
    visit(WaveParameters::waveNumberConcurrentXenomorphs, record.waveNumberConcurrentXenomorphs, Mirror::AtSave);
    visit(WaveParameters::waveNumberConcurrentBerserkers, record.waveNumberConcurrentBerserkers, Mirror::AtSave);
    visit(WaveParameters::waveBerserkerSpawnFrequency, record.waveBerserkerSpawnFrequency, Mirror::AtSave);
    visit(WaveParameters::waveNestCount, record.waveNestCount, Mirror::AtSave);
    visit(WaveParameters::waveNestDestructionReward, record.waveNestDestructionReward, Mirror::AtSave);
    visit(WaveParameters::waveNestStartHealth, record.waveNestStartHealth, Mirror::AtSave);
    visit(WaveParameters::waveCompletionReward, record.waveCompletionReward, Mirror::AtSave);
    visit(WaveParameters::waveQuakeOccurenceSeconds, record.waveQuakeOccurenceSeconds, Mirror::AtSave);
    visit(WaveParameters::waveQuakeDamagePercentage, record.waveQuakeDamagePercentage, Mirror::AtSave);
    visit(WaveParameters::waveQuakeDuration, record.waveQuakeDuration, Mirror::AtSave);
    visit(WaveParameters::waveRecoverSupplyPodOccurenceSeconds, record.waveRecoverSupplyPodOccurenceSeconds,
          Mirror::AtSave);
    visit(WaveParameters::waveRecoverSupplyPodReward, record.waveRecoverSupplyPodReward, Mirror::AtSave);
    visit(WaveParameters::waveRecoverPodLocationNumber, record.waveRecoverPodLocationNumber, Mirror::AtSave);
    visit(WaveParameters::waveNumberOfMinersToRescue, record.waveNumberOfMinersToRescue, Mirror::AtSave);
    visit(WaveParameters::waveRescueMinersOccurenceSeconds, record.waveRescueMinersOccurenceSeconds,
          Mirror::OnlyAtSave);

    // The drone's display and weapons, and the base's chamber.
    visit(DisplayState::hudTransparencyValue, record.hudTransparencyValue);
    visit(DisplayState::displayRotorBlades, record.displayRotorBlades);
    visit(DroneState::missileCount, record.missileCount);
    visit(DroneState::droneWeaponsSystemEnabled, record.droneWeaponsSystemEnabled);
    visit(DroneState::lazarusChamberEnabled, record.lazarusChamberEnabled);

    // The wave under way, of which a save keeps only the found nests and the count of aliens.
    visit(RunState::hasNestBeenDiscoveredYet, record.hasNestBeenDiscoveredYet);
    visit(CreditsAndTallies::countActiveAliens, record.countActiveAliens);
    visit(RunState::xenomorphsRetreat, record.xenomorphsRetreat);
    visit(CreditsAndTallies::countHostilesDispatchedDuringWave, record.countHostilesDispatchedDuringWave);
    visit(CreditsAndTallies::creditsEarnedDuringWave, record.creditsEarnedDuringWave);
    visit(CreditsAndTallies::creditsSpentDuringWave, record.creditsSpentDuringWave);
    visit(RunState::haveHadQuake, record.haveHadQuake);
    visit(RunState::haveHadSupplyPodPending, record.haveHadSupplyPodPending);
    visit(RunState::haveHadSupplyPodLand, record.haveHadSupplyPodLand);
    visit(RunState::waveElapsedTime, record.waveElapsedTime);
}

// Sets one of the controller's fields that the record mirrors, and the record's copy of it.
template <class Field, class Value>
void writeThroughGameState(Field& field, Value&& value) {
    writeThrough(CONTROLLER_FIELDS, SaveLinks::gameStateScript, field, std::forward<Value>(value));
}

// The record takes the current values of the given fields of the controller.
template <class... Fields>
void syncGameState(const Fields&... fields) {
    syncMirroredFields(CONTROLLER_FIELDS, SaveLinks::gameStateScript, fields...);
}

} // namespace lw
