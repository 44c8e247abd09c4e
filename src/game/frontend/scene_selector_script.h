#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <string>

namespace lw {

inline constexpr int SCENE_LAUNCH = 0;
inline constexpr int SCENE_SPLASH_SCREEN = 1;
inline constexpr int SCENE_MISSION_BRIEFING = 2;
inline constexpr int SCENE_CRASH_CUT_SCENE_1 = 3;
inline constexpr int SCENE_CRASH_CUT_SCENE_2 = 4;
inline constexpr int SCENE_SETTING_THE_SCENE = 5;
inline constexpr int SCENE_GAME_MODE = 6;
inline constexpr int SCENE_SURVIVAL_NEW_OR_SAVED_GAME = 7;
inline constexpr int SCENE_SANDBOX_SETUP = 8;
inline constexpr int SCENE_INITIALISING_SCREEN = 9;
inline constexpr int SCENE_GAME = 10;
inline constexpr int SCENE_RESCUE_PARTY_ARRIVAL = 11;
inline constexpr int SCENE_OPERATIONS_MANUAL = 12;
inline constexpr int SCENE_TEAM_MEMBERS = 13;
inline constexpr int SCENE_SYSTEM_SETTINGS = 14;
inline constexpr int SCENE_MINERS_CAN_REPAIR_TRUCK = 15;

// The way from one scene to the next. Every scene has one, on its object "SceneSelector". A hop takes half a second,
// and of several the first wins.
class SceneSelectorScript : public Behaviour {
public:
    void goToSceneNumber(int sceneNumber) { startRoutine(goToSceneNumberLogic(sceneNumber)); }

    void goToSplashScreen() { goToSceneNumber(SCENE_SPLASH_SCREEN); }
    void goToCrashCutScene1() { goToSceneNumber(SCENE_CRASH_CUT_SCENE_1); }
    void goToCrashCutScene2() { goToSceneNumber(SCENE_CRASH_CUT_SCENE_2); }
    void goToSettingTheScene() { goToSceneNumber(SCENE_SETTING_THE_SCENE); }
    void goToSurvivalNewOrSavedGameScreen() { goToSceneNumber(SCENE_SURVIVAL_NEW_OR_SAVED_GAME); }
    void startSandboxGame() { goToSceneNumber(SCENE_SANDBOX_SETUP); }
    void goToInitialisingScreen() { goToSceneNumber(SCENE_INITIALISING_SCREEN); }
    void goToRescuePartyArrivalGameComplete() { goToSceneNumber(SCENE_RESCUE_PARTY_ARRIVAL); }
    void goToOperationsManual();
    void goToTeamMembersScreen() { goToSceneNumber(SCENE_TEAM_MEMBERS); }
    void goToSystemSettings() { goToSceneNumber(SCENE_SYSTEM_SETTINGS); }
    void goToMinersCanRepairTruckScreen() { goToSceneNumber(SCENE_MINERS_CAN_REPAIR_TRUCK); }
    // The only way back to the menu: it resets the state of the last run.
    void goToGameMode();
    void startTutorialGame();
    // Both lead to the initialising screen, by way of the miners' offer to repair the truck when that is due.
    void goToWaveAfter(int finishedWave);
    void continueFromSlot(int slotNumber);
    // Loads the game scene, without the wait.
    void startGame();

    // Logs, below the error level, the scene that the manual replaces.
    void unloadAllLevels();

    // Resets the start parameters and the state of the last run. A game scene that is still running only stops, and
    // keeps its state until it ends.
    void resetStatics();

    // Ends a game scene that cannot be played at once, and has the menu tell the player why.
    static void abandonGame(std::string reason);

private:
    Routine goToSceneNumberLogic(int sceneNumber);
    void onDestroy() override;

    bool isResetPending = false;
};

// Tells the player, in the game-mode menu, why a game was abandoned. It sits on the notice, which starts active and
// hides itself when there is nothing to tell.
class AbandonedGameNotice : public Behaviour {
public:
    static inline std::string pendingReason;
    LW_CLASS_WIDE(pendingReason);

    // Set by the scene.
    Ref<Text> text;

private:
    void start() override;
};

// Hops to another scene some time after its start. The scene sets every field.
class GoToSceneDelayed : public Behaviour {
public:
    Ref<SceneSelectorScript> sceneSelector;
    int sceneNumber = SCENE_LAUNCH;
    int timeDelaySeconds = 10;

    void goToScene() { sceneSelector->goToSceneNumber(sceneNumber); }

private:
    void start() override { after(float(timeDelaySeconds), "goToScene", &GoToSceneDelayed::goToScene); }
};

} // namespace lw
