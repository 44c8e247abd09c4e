#pragma once

#include "engine/audio/audio_clip.h"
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
#include "game/marines/squad_size.h"
#include "game/marines/squad_state.h"
#include "game/support/control_modes.h"
#include "game/support/drone_console.h"
#include "game/support/drone_state.h"
#include "game/support/drone_weapons.h"

#include <array>
#include <optional>
#include <string>

namespace lw {

// The game scene's controller. Its class-wide fields are the state of the game, which every subsystem reads and
// several write; they outlive the scene, and resetStatics() prepares them for the next. They come in groups, each in
// the folder of the subsystem that owns it and each with the reset of its own fields; the controller inherits them
// all, so that every field is also the controller's. Its operations are spread over source files by job, each in the
// folder of the subsystem that it serves.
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
    // ---- The run, its waves and its saves (control/) ----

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

    // ---- The squad: formations, voice lines and equipment (marines/) ----

    // ---- The drone, the truck and the miners (support/) ----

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
