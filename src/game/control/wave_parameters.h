#pragma once

#include "engine/core/class_wide.h"
#include "game/marines/squad_size.h"

#include <string>

namespace lw {

// The wave's parameters, which the wave set-up writes from the run type or the wave table. Its length, its quake and
// its pod are timed in wave-seconds, which pass at half the speed of real ones; a time of 0 means that the event does
// not happen. The controller inherits them.
struct WaveParameters {
    static constexpr const char* NIGHT = "night";

    // The wave's number, forces and rewards outlive the reset.
    static inline int waveNumber = 0;
    LW_CLASS_WIDE(waveNumber);
    static inline float waveDurationSeconds = 180;
    LW_CLASS_WIDE(waveDurationSeconds);
    static inline int wavePreparationSeconds = 200;
    LW_CLASS_WIDE(wavePreparationSeconds);
    static inline int waveNumberConcurrentXenomorphs = 3;
    LW_CLASS_WIDE(waveNumberConcurrentXenomorphs);
    static inline int waveNestCount = 3;
    LW_CLASS_WIDE(waveNestCount);
    static inline int waveNestCountStatic = 3;
    LW_CLASS_WIDE(waveNestCountStatic);
    static inline int countQueensInEachNest = 0;
    LW_CLASS_WIDE(countQueensInEachNest);
    static inline float queenSpawnFrequency = 0;
    LW_CLASS_WIDE(queenSpawnFrequency);
    static inline float ratioOfArmouredXenos = 0;
    LW_CLASS_WIDE(ratioOfArmouredXenos);
    static inline int waveCompletionReward = 200;
    LW_CLASS_WIDE(waveCompletionReward);
    // Each wave's set-up takes it back to none before the table gives one.
    static constexpr int NO_EARLY_COMPLETION_BONUS = 0;
    static inline int waveEarlyCompletionBonus = NO_EARLY_COMPLETION_BONUS;
    LW_CLASS_WIDE(waveEarlyCompletionBonus);
    static inline float waveRecoverSupplyPodOccurenceSeconds = 0;
    LW_CLASS_WIDE(waveRecoverSupplyPodOccurenceSeconds);
    static inline int waveRecoverSupplyPodReward = 0;
    LW_CLASS_WIDE(waveRecoverSupplyPodReward);
    static inline int waveRecoverPodLocationNumber = 0;
    LW_CLASS_WIDE(waveRecoverPodLocationNumber);
    static inline int waveNumberOfMinersGenerated = 0;
    LW_CLASS_WIDE(waveNumberOfMinersGenerated);
    static inline float waveRescueMinersOccurenceSeconds = 0;
    LW_CLASS_WIDE(waveRescueMinersOccurenceSeconds);
    static inline bool waveTrucksAreRepairable = true;
    LW_CLASS_WIDE(waveTrucksAreRepairable);
    // Set from a sandbox run's parameters; the squad is always whole.
    static inline int waveCountMarines = SQUAD_SIZE;
    LW_CLASS_WIDE(waveCountMarines);
    // Only the nests of a sandbox run take these two.
    static inline int waveNestStartHealth = 500;
    LW_CLASS_WIDE(waveNestStartHealth);
    static inline int waveNestDestructionReward = 500;
    LW_CLASS_WIDE(waveNestDestructionReward);
    // Part of the save format, and of nothing else.
    static inline int waveNumberConcurrentBerserkers = 1;
    LW_CLASS_WIDE(waveNumberConcurrentBerserkers);
    static inline float waveBerserkerSpawnFrequency = 30;
    LW_CLASS_WIDE(waveBerserkerSpawnFrequency);

    // Its quake, rescue, breakdown and hour start afresh with every reset.
    struct Start {
        int waveQuakeOccurenceSeconds = 0;
        int waveQuakeDamagePercentage = 0;
        int waveQuakeDuration = 0;
        int waveNumberOfMinersToRescue = 0;
        std::string waveTimeOfDay = NIGHT;
        bool waveDroneOutOfAction = false;
        float waveDroneOutOfActionDuration = 0;

        bool operator==(const Start&) const = default;
    };
    static Start state;
    LW_CLASS_WIDE(state);
    static constexpr int& waveQuakeOccurenceSeconds = state.waveQuakeOccurenceSeconds;
    static constexpr int& waveQuakeDamagePercentage = state.waveQuakeDamagePercentage;
    static constexpr int& waveQuakeDuration = state.waveQuakeDuration;
    static constexpr int& waveNumberOfMinersToRescue = state.waveNumberOfMinersToRescue;
    static constexpr std::string& waveTimeOfDay = state.waveTimeOfDay;
    static constexpr bool& waveDroneOutOfAction = state.waveDroneOutOfAction;
    static constexpr float& waveDroneOutOfActionDuration = state.waveDroneOutOfActionDuration;

    static void reset() { state = {}; }
};

inline WaveParameters::Start WaveParameters::state;

} // namespace lw
