#include "engine/scene/scene_object.h"
#include "game/base/placement_limits.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/game_instance.h"
#include "game/control/run_state.h"
#include "game/control/wave_parameters.h"
#include "game/interface/display_state.h"
#include "game/interface/tutorial_locks.h"
#include "game/marines/squad_state.h"
#include "game/support/drone_state.h"
#include "support/engine_test.h"

namespace lw {
namespace {

class GameStateTest : public EngineTest {};

// Each test runs in a process of its own, so these are the values that the program starts with.
TEST_F(GameStateTest, TheResetGivesBackTheStartValuesSaveTwo) {
    EXPECT_EQ(PlacementLimits::maxAllowedDistanceFromBaseBuilding, 220);
    EXPECT_EQ(SquadState::formationDesiredSize, 0);

    CreditsAndTallies::creditBalance = 5;
    CreditsAndTallies::maxNumberOfAliensPermitted = 7;
    SquadState::formationCurrentlySelected = "two";
    SquadState::formationCatchmentAreaRadius = 9;
    PlacementLimits::minAllowedDistanceToBaseBuilding = 1;
    DisplayState::hudTransparencyValue = 1;
    DisplayState::displayRotorBlades = DisplayState::isRaining = false;
    WaveParameters::waveTimeOfDay = "day";
    WaveParameters::waveQuakeDuration = 4;
    RunState::gamePhase = RunState::GAME_PHASE_COMBAT;
    RunState::gameControlMode = RunState::GAME_CONTROL_MODE_MAP;
    RunState::isGamePaused = RunState::waveCompleted = TutorialLocks::blockMarineSelection = DisplayState::hideRain =
        true;
    DroneState::missileCount = 3;
    DisplayState::registeredObjectsAffectedByNameLabelVisibility.push_back(SceneObject::create("label"));

    GameInstance::resetStatics();
    EXPECT_EQ(PlacementLimits::maxAllowedDistanceFromBaseBuilding, 250);
    EXPECT_EQ(SquadState::formationDesiredSize, 1);
    EXPECT_EQ(CreditsAndTallies::creditBalance, 800);
    EXPECT_EQ(CreditsAndTallies::maxNumberOfAliensPermitted, 40);
    EXPECT_EQ(SquadState::formationCurrentlySelected, "disband");
    EXPECT_EQ(SquadState::formationCatchmentAreaRadius, 40);
    EXPECT_EQ(PlacementLimits::minAllowedDistanceToBaseBuilding, 50);
    EXPECT_EQ(DisplayState::hudTransparencyValue, 0.5f);
    EXPECT_TRUE(DisplayState::displayRotorBlades && DisplayState::isRaining);
    EXPECT_EQ(WaveParameters::waveTimeOfDay, "night");
    EXPECT_EQ(WaveParameters::waveQuakeDuration, 0);
    EXPECT_EQ(RunState::gamePhase, RunState::GAME_PHASE_BUILD);
    EXPECT_EQ(RunState::gameControlMode, RunState::GAME_CONTROL_MODE_DRONE);
    EXPECT_FALSE(RunState::isGamePaused || RunState::waveCompleted || TutorialLocks::blockMarineSelection ||
                 DisplayState::hideRain);
    EXPECT_EQ(DroneState::missileCount, 0);
    EXPECT_TRUE(DisplayState::registeredObjectsAffectedByNameLabelVisibility.empty());
}

TEST_F(GameStateTest, TheResetLeavesTheRunAndTheWavesForcesAlone) {
    WaveParameters::waveNumber = 12;
    WaveParameters::waveDurationSeconds = 90;
    WaveParameters::waveNestCount = 5;
    WaveParameters::waveRecoverSupplyPodReward = 300;
    RunState::isTutorialMode = RunState::isSandBoxGame = true;
    CreditsAndTallies::alienBountyCredits = 4;
    DisplayState::marineHeadCamMinimizedIsLeftAligned = false;
    PlacementLimits::currentInventoryMode = "misc";

    GameInstance::resetStatics();
    EXPECT_EQ(WaveParameters::waveNumber, 12);
    EXPECT_EQ(WaveParameters::waveDurationSeconds, 90);
    EXPECT_EQ(WaveParameters::waveNestCount, 5);
    EXPECT_EQ(WaveParameters::waveRecoverSupplyPodReward, 300);
    EXPECT_TRUE(RunState::isTutorialMode && RunState::isSandBoxGame);
    EXPECT_EQ(CreditsAndTallies::alienBountyCredits, 4);
    EXPECT_FALSE(DisplayState::marineHeadCamMinimizedIsLeftAligned);
    EXPECT_EQ(PlacementLimits::currentInventoryMode, "misc");
}

} // namespace
} // namespace lw
