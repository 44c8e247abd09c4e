#include "game/control/game_settings_script.h"
#include "support/engine_test.h"

namespace lw {
namespace {

class GameStateTest : public EngineTest {};

// Each test runs in a process of its own, so these are the values that the program starts with.
TEST_F(GameStateTest, TheResetGivesBackTheStartValuesSaveTwo) {
    EXPECT_EQ(Game::maxAllowedDistanceFromBaseBuilding, 220);
    EXPECT_EQ(Game::formationDesiredSize, 0);

    Game::creditBalance = 5;
    Game::maxNumberOfAliensPermitted = 7;
    Game::formationCurrentlySelected = "two";
    Game::formationCatchmentAreaRadius = 9;
    Game::minAllowedDistanceToBaseBuilding = 1;
    Game::hudTransparencyValue = 1;
    Game::displayRotorBlades = Game::isRaining = false;
    Game::waveTimeOfDay = "day";
    Game::waveQuakeDuration = 4;
    Game::gamePhase = Game::GAME_PHASE_COMBAT;
    Game::gameControlMode = Game::GAME_CONTROL_MODE_MAP;
    Game::isGamePaused = Game::waveCompleted = Game::blockMarineSelection = Game::hideRain = true;
    Game::missileCount = 3;
    Game::registeredObjectsAffectedByNameLabelVisibility.push_back(SceneObject::create("label"));

    Game::resetStatics();
    EXPECT_EQ(Game::maxAllowedDistanceFromBaseBuilding, 250);
    EXPECT_EQ(Game::formationDesiredSize, 1);
    EXPECT_EQ(Game::creditBalance, 800);
    EXPECT_EQ(Game::maxNumberOfAliensPermitted, 40);
    EXPECT_EQ(Game::formationCurrentlySelected, "disband");
    EXPECT_EQ(Game::formationCatchmentAreaRadius, 40);
    EXPECT_EQ(Game::minAllowedDistanceToBaseBuilding, 50);
    EXPECT_EQ(Game::hudTransparencyValue, 0.5f);
    EXPECT_TRUE(Game::displayRotorBlades && Game::isRaining);
    EXPECT_EQ(Game::waveTimeOfDay, "night");
    EXPECT_EQ(Game::waveQuakeDuration, 0);
    EXPECT_EQ(Game::gamePhase, Game::GAME_PHASE_BUILD);
    EXPECT_EQ(Game::gameControlMode, Game::GAME_CONTROL_MODE_DRONE);
    EXPECT_FALSE(Game::isGamePaused || Game::waveCompleted || Game::blockMarineSelection || Game::hideRain);
    EXPECT_EQ(Game::missileCount, 0);
    EXPECT_TRUE(Game::registeredObjectsAffectedByNameLabelVisibility.empty());
}

TEST_F(GameStateTest, TheResetLeavesTheRunAndTheWavesForcesAlone) {
    Game::waveNumber = 12;
    Game::waveDurationSeconds = 90;
    Game::waveNestCount = 5;
    Game::waveRecoverSupplyPodReward = 300;
    Game::isTutorialMode = Game::isSandBoxGame = true;
    Game::alienBountyCredits = 4;
    Game::marineHeadCamMinimizedIsLeftAligned = false;
    Game::currentInventoryMode = "misc";

    Game::resetStatics();
    EXPECT_EQ(Game::waveNumber, 12);
    EXPECT_EQ(Game::waveDurationSeconds, 90);
    EXPECT_EQ(Game::waveNestCount, 5);
    EXPECT_EQ(Game::waveRecoverSupplyPodReward, 300);
    EXPECT_TRUE(Game::isTutorialMode && Game::isSandBoxGame);
    EXPECT_EQ(Game::alienBountyCredits, 4);
    EXPECT_FALSE(Game::marineHeadCamMinimizedIsLeftAligned);
    EXPECT_EQ(Game::currentInventoryMode, "misc");
}

} // namespace
} // namespace lw
