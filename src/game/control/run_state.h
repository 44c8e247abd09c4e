#pragma once

#include "engine/core/class_wide.h"

#include <string>

namespace lw {

// The state of the run and of its wave: the phase, the pause, the control mode and how the wave ends. Pause is a flag
// that everything tests: the clock runs on. The controller inherits them.
struct RunState {
    static constexpr int GAME_PHASE_BUILD = 0;
    static constexpr int GAME_PHASE_COMBAT = 1;
    static constexpr int GAME_CONTROL_MODE_DRONE = 0;
    static constexpr int GAME_CONTROL_MODE_MAP = 1;

    // The run's kind and its found nests outlive the reset.
    static inline bool isTutorialMode = false;
    LW_CLASS_WIDE(isTutorialMode);
    static inline bool isSandBoxGame = false;
    LW_CLASS_WIDE(isSandBoxGame);
    static inline bool hasNestBeenDiscoveredYet = false;
    LW_CLASS_WIDE(hasNestBeenDiscoveredYet);
    // The retry file holds the start of this very wave.
    static inline bool canRetryWave = false;
    LW_CLASS_WIDE(canRetryWave);
    // The wave's clock: when it started, by the game's clock, and the seconds by which the mission clock is off.
    static inline float waveStartedTime = 0;
    LW_CLASS_WIDE(waveStartedTime);
    static inline int missionTimerRandomSecondsOffset = 0;
    LW_CLASS_WIDE(missionTimerRandomSecondsOffset);
    // The wave's clock in wave-seconds, which outlives the reset: each wave's set-up, the end of its build phase, a
    // reload and the wave's completion set it back to its start.
    static constexpr float WAVE_CLOCK_START = 0;
    static inline float waveElapsedTime = WAVE_CLOCK_START;
    LW_CLASS_WIDE(waveElapsedTime);

    // How far the wave has come, which each wave's set-up gives back too.
    struct WaveProgress {
        int waveCompletionPercentage = 0;
        bool waveCompleted = false;
        bool waveFailed = false;

        bool operator==(const WaveProgress&) const = default;
    };
    // Play going on and no reason yet for a wave's end, which the start of each game scene gives back too.
    struct SceneStart {
        // An end window is open or the scene is being left: the pause holds, whoever clears it.
        bool hasPlayStopped = false;
        std::string waveCompletedPrematurelyReason;
        bool waveFailedLostTooManyMiners = false;

        bool operator==(const SceneStart&) const = default;
    };
    // The wave's timed events, which the end of its build phase and a reload give back too.
    struct TimedEvents {
        bool haveHadQuake = false;
        bool haveHadSupplyPodPending = false;
        bool haveHadSupplyPodLand = false;
        bool isQuakeOccuring = false;

        bool operator==(const TimedEvents&) const = default;
    };

    // What every reset gives back.
    struct Start {
        int gamePhase = GAME_PHASE_BUILD;
        int gameControlMode = GAME_CONTROL_MODE_DRONE;
        bool isGamePaused = false;
        bool isObjectPlacementMode = false;
        WaveProgress waveProgress;
        SceneStart sceneStart;

        // How else the wave ends.
        bool xenomorphsRetreat = false;
        bool waveCompletedPrematurely = false;
        bool isBlastDoorBreached = false;
        bool waveFailedDidNotRescueEnoughMiners = false;

        TimedEvents timedEvents;

        bool operator==(const Start&) const = default;
    };
    static Start state;
    LW_CLASS_WIDE(state);
    static constexpr int& gamePhase = state.gamePhase;
    static constexpr int& gameControlMode = state.gameControlMode;
    static constexpr bool& isGamePaused = state.isGamePaused;
    static constexpr bool& isObjectPlacementMode = state.isObjectPlacementMode;
    static constexpr WaveProgress& waveProgress = state.waveProgress;
    static constexpr int& waveCompletionPercentage = waveProgress.waveCompletionPercentage;
    static constexpr bool& waveCompleted = waveProgress.waveCompleted;
    static constexpr bool& waveFailed = waveProgress.waveFailed;
    static constexpr SceneStart& sceneStart = state.sceneStart;
    static constexpr bool& hasPlayStopped = sceneStart.hasPlayStopped;
    static constexpr std::string& waveCompletedPrematurelyReason = sceneStart.waveCompletedPrematurelyReason;
    static constexpr bool& waveFailedLostTooManyMiners = sceneStart.waveFailedLostTooManyMiners;
    static constexpr bool& xenomorphsRetreat = state.xenomorphsRetreat;
    static constexpr bool& waveCompletedPrematurely = state.waveCompletedPrematurely;
    static constexpr bool& isBlastDoorBreached = state.isBlastDoorBreached;
    static constexpr bool& waveFailedDidNotRescueEnoughMiners = state.waveFailedDidNotRescueEnoughMiners;
    static constexpr TimedEvents& timedEvents = state.timedEvents;
    static constexpr bool& haveHadQuake = timedEvents.haveHadQuake;
    static constexpr bool& haveHadSupplyPodPending = timedEvents.haveHadSupplyPodPending;
    static constexpr bool& haveHadSupplyPodLand = timedEvents.haveHadSupplyPodLand;
    static constexpr bool& isQuakeOccuring = timedEvents.isQuakeOccuring;

    // What the rest of the game asks of the wave, which the controller carries on with. The build phase's button,
    // which the countdown presses too (wave_clock.cpp).
    static void buildPhaseCompleteButtonClicked();
    // wave_end.cpp. Every nest is down and enough miners are home: the aliens retreat, and the wave is won when they
    // are gone.
    static void waveComingToAnEnd();
    // The blast door has fallen: the wave is lost two seconds later.
    static void baseBreached();
    // game_state.cpp. "HH:MM:SS", as the helmet cameras show it.
    [[nodiscard]] static std::string getMissionTimeValue();

    // Aliens, their senses, mines and blasts stand still during a pause and while an object is being placed.
    [[nodiscard]] static bool isPausedOrPlacing() { return isGamePaused || isObjectPlacementMode; }
    [[nodiscard]] static bool isCombatRunning() { return gamePhase != GAME_PHASE_BUILD && !isPausedOrPlacing(); }
    // Looking through the drone or at the map.
    [[nodiscard]] static bool isMapShown() { return gameControlMode == GAME_CONTROL_MODE_MAP; }

    static void reset() { state = {}; }
};

inline RunState::Start RunState::state;

} // namespace lw
