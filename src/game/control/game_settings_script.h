#pragma once

#include "engine/scene/behaviour.h"
#include "game/base/placement_limits.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/game_instance.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/control/wave_end_links.h"
#include "game/control/wave_parameters.h"
#include "game/frontend/display_settings.h"
#include "game/interface/advice_windows.h"
#include "game/interface/console_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/display_state.h"
#include "game/interface/overlay_settings.h"
#include "game/interface/selection_state.h"
#include "game/interface/tutorial_locks.h"
#include "game/marines/squad_state.h"
#include "game/support/control_modes.h"
#include "game/support/drone_console.h"
#include "game/support/drone_state.h"
#include "game/support/drone_weapons.h"

namespace lw {

// The game scene's controller: it starts the run's scene, sets up each wave, runs the wave's clock on its timers and
// ends the wave. The state of the game, which every subsystem reads and several write, is in groups of class-wide
// fields and operations, each in the folder of the subsystem that owns it and each with the reset of its own fields;
// they outlive the scene, and resetStatics() prepares them for the next game. The controller inherits them all, so
// that each of their names is also the controller's. A source that uses only groups includes their headers: this one
// is for the few that make the controller, hold it or call what is left here.
class GameSettingsScript : public Behaviour,
                           public GameInstance,
                           public WaveParameters,
                           public WaveEndLinks,
                           public RunState,
                           public CreditsAndTallies,
                           public SaveLinks,
                           public SceneLinks,
                           public SquadState,
                           public DroneState,
                           public DroneConsole,
                           public DroneWeapons,
                           public ControlModes,
                           public PlacementLimits,
                           public SelectionState,
                           public ConsoleLinks,
                           public ConsolePanels,
                           public ConsoleServices,
                           public AdviceWindows,
                           public OverlaySettings,
                           public DisplayState,
                           public TutorialLocks,
                           public DisplaySettings {
public:
    // save_bridge.cpp
    static void setValuesFromFlyWeight(SceneObject& gameStateDefinitionObject);
    static void reInitializeFollowingLoadGame();
    void setValuesFromGameStateDefinition();

    // wave_setup.cpp
    void startNextWave();
    static void initializeGeneralWaveStuff();
    static void setTimeOfDayLightingForWave();

    // wave_clock.cpp
    void buildPhaseComplete();
    void checkForPrematureWaveCompletion();
    void supplyPodArrival();

private:
    // start_up.cpp
    void start() override;
    void physicsStep() override;
    void lateFrame() override;
    void findSceneObjects();
    void showCustomProfilePhotos() const;
    [[nodiscard]] bool reloadSaveForRunType();
    static void startNewMission();
    static void saveRetryWave();

    // wave_setup.cpp
    void applyEffectSettings();
    void prepareDrone();
    void applyWaveParameters();
    void launchDrone();
    void startBuildPhase();
    void startDroneBreakdown();

    // wave_clock.cpp
    void initializeTrappedMiners();
    void combatPhaseStarted();
    void incrementWaveElapsedTime();
    void updateWaveTimer();
    void supplyPodPending();

    // wave_end.cpp
    void waveComplete();
    void waveFailure();
    void processWaveFailed(bool blastDoorsBreached);
    void payEarlyCompletionBonus();

    // The wave's operations that the rest of the game calls go on with the controller's own.
    friend struct RunState;
};

// The controller, as the rest of the game names it.
using Game = GameSettingsScript;

} // namespace lw
