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

    // The run's kind, its wave clock and its found nests outlive the reset.
    static inline bool isTutorialMode = false;
    static inline bool isSandBoxGame = false;
    static inline float waveElapsedTime = 0;
    static inline bool hasNestBeenDiscoveredYet = false;
    // The retry file holds the start of this very wave.
    static inline bool canRetryWave = false;
    // The wave's clock: when it started, by the game's clock, and the seconds by which the mission clock is off.
    static inline float waveStartedTime = 0;
    static inline int missionTimerRandomSecondsOffset = 0;

    // What every reset gives back.
    struct Start {
        int gamePhase = GAME_PHASE_BUILD;
        int gameControlMode = GAME_CONTROL_MODE_DRONE;
        bool isGamePaused = false;
        bool isObjectPlacementMode = false;
        int waveCompletionPercentage = 0;
        // An end window is open or the scene is being left: the pause holds, whoever clears it.
        bool hasPlayStopped = false;

        // How the wave ends.
        bool waveCompleted = false;
        bool waveFailed = false;
        bool xenomorphsRetreat = false;
        bool waveCompletedPrematurely = false;
        std::string waveCompletedPrematurelyReason;
        bool isBlastDoorBreached = false;
        bool waveFailedLostTooManyMiners = false;
        bool waveFailedDidNotRescueEnoughMiners = false;

        // The wave's timed events.
        bool haveHadQuake = false;
        bool haveHadSupplyPodPending = false;
        bool haveHadSupplyPodLand = false;
        bool isQuakeOccuring = false;

        bool operator==(const Start&) const = default;
    };
    static Start state;
    static constexpr int& gamePhase = state.gamePhase;
    static constexpr int& gameControlMode = state.gameControlMode;
    static constexpr bool& isGamePaused = state.isGamePaused;
    static constexpr bool& isObjectPlacementMode = state.isObjectPlacementMode;
    static constexpr int& waveCompletionPercentage = state.waveCompletionPercentage;
    static constexpr bool& hasPlayStopped = state.hasPlayStopped;
    static constexpr bool& waveCompleted = state.waveCompleted;
    static constexpr bool& waveFailed = state.waveFailed;
    static constexpr bool& xenomorphsRetreat = state.xenomorphsRetreat;
    static constexpr bool& waveCompletedPrematurely = state.waveCompletedPrematurely;
    static constexpr std::string& waveCompletedPrematurelyReason = state.waveCompletedPrematurelyReason;
    static constexpr bool& isBlastDoorBreached = state.isBlastDoorBreached;
    static constexpr bool& waveFailedLostTooManyMiners = state.waveFailedLostTooManyMiners;
    static constexpr bool& waveFailedDidNotRescueEnoughMiners = state.waveFailedDidNotRescueEnoughMiners;
    static constexpr bool& haveHadQuake = state.haveHadQuake;
    static constexpr bool& haveHadSupplyPodPending = state.haveHadSupplyPodPending;
    static constexpr bool& haveHadSupplyPodLand = state.haveHadSupplyPodLand;
    static constexpr bool& isQuakeOccuring = state.isQuakeOccuring;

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
