#pragma once

#include <string>

namespace lw {

// The state of the run and of its wave: the phase, the pause, the control mode and how the wave ends. Pause is a flag
// that everything tests: the clock runs on. The controller inherits them.
struct RunState {
    static constexpr int GAME_PHASE_BUILD = 0;
    static constexpr int GAME_PHASE_COMBAT = 1;
    static constexpr int GAME_CONTROL_MODE_DRONE = 0;
    static constexpr int GAME_CONTROL_MODE_MAP = 1;

    static inline int gamePhase = GAME_PHASE_BUILD;
    static inline int gameControlMode = GAME_CONTROL_MODE_DRONE;
    static inline bool isGamePaused = false;
    static inline bool isObjectPlacementMode = false;
    static inline bool isTutorialMode = false;
    static inline bool isSandBoxGame = false;
    static inline float waveElapsedTime = 0;
    static inline int waveCompletionPercentage = 0;
    static inline bool hasNestBeenDiscoveredYet = false;
    // An end window is open or the scene is being left: the pause holds, whoever clears it.
    static inline bool hasPlayStopped = false;
    // The retry file holds the start of this very wave.
    static inline bool canRetryWave = false;

    // How the wave ends.
    static inline bool waveCompleted = false;
    static inline bool waveFailed = false;
    static inline bool xenomorphsRetreat = false;
    static inline bool waveCompletedPrematurely = false;
    static inline std::string waveCompletedPrematurelyReason;
    static inline bool isBlastDoorBreached = false;
    static inline bool waveFailedLostTooManyMiners = false;
    static inline bool waveFailedDidNotRescueEnoughMiners = false;

    // The wave's timed events.
    static inline bool haveHadQuake = false;
    static inline bool haveHadSupplyPodPending = false;
    static inline bool haveHadSupplyPodLand = false;
    static inline bool isQuakeOccuring = false;

    // The wave's clock: when it started, by the game's clock, and the seconds by which the mission clock is off.
    static inline float waveStartedTime = 0;
    static inline int missionTimerRandomSecondsOffset = 0;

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

    // The run's kind, its wave clock and its found nests outlive the reset.
    static void reset() {
        gamePhase = GAME_PHASE_BUILD;
        gameControlMode = GAME_CONTROL_MODE_DRONE;
        isGamePaused = hasPlayStopped = isObjectPlacementMode = false;
        waveCompletionPercentage = 0;
        waveCompleted = waveFailed = xenomorphsRetreat = waveCompletedPrematurely = false;
        waveCompletedPrematurelyReason.clear();
        isBlastDoorBreached = waveFailedLostTooManyMiners = waveFailedDidNotRescueEnoughMiners = false;
        haveHadQuake = haveHadSupplyPodPending = haveHadSupplyPodLand = isQuakeOccuring = false;
    }
};

} // namespace lw
