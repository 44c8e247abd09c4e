#include "engine/store/store.h"
#include "game/control/game_settings_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/first_time_flag.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

#include <fstream>

namespace lw {
namespace {

class AdviceTest : public EngineTest {
protected:
    AdviceTest() {
        Store::setDataFolder(folder.path());
        game.adviceWindowDockDrone = window;
        game.adviceWindowMarineKilled = window;
    }

    bool opens(void (GameSettingsScript::*display)()) {
        window.hide();
        (game.*display)();
        return window.isActive();
    }

    TemporaryFolder folder;
    SceneObject& window = SceneObject::create("advice");
    GameSettingsScript& game = SceneObject::create("GameSettings").hide().add<GameSettingsScript>();
};

TEST_F(AdviceTest, EachOpensOnceForAnInstallationAndNeverInTheTutorial) {
    GameSettingsScript::isTutorialMode = true;
    EXPECT_FALSE(opens(&GameSettingsScript::displayAdviceMarineKilled));
    GameSettingsScript::isTutorialMode = false;
    EXPECT_TRUE(opens(&GameSettingsScript::displayAdviceMarineKilled));
    EXPECT_FALSE(opens(&GameSettingsScript::displayAdviceMarineKilled));

    // As the next launch finds the file.
    Store::setDataFolder(folder.path());
    EXPECT_TRUE(FirstTimeFlag("hasEverDisplayedAdviceMarineKilled").isSet());
    EXPECT_TRUE(opens(&GameSettingsScript::displayAdviceWindowDockDrone));
}

TEST_F(AdviceTest, ABenchmarkLeavesTheAdviceForTheFirstRealGame) {
    SurvivalStartGameParameters::setTypeBenchmarking();
    EXPECT_FALSE(opens(&GameSettingsScript::displayAdviceMarineKilled));
    SurvivalStartGameParameters::setTypeStartNewGame();
    EXPECT_TRUE(opens(&GameSettingsScript::displayAdviceMarineKilled));
}

TEST_F(AdviceTest, ADamagedFileReadsAsAFreshInstallation) {
    std::ofstream(folder.path() / "ppppp.txt") << "not a flags file";
    EXPECT_FALSE(GameSettingsScript::restore_hasEverPlayedTutorial());
    EXPECT_TRUE(opens(&GameSettingsScript::displayAdviceMarineKilled));
}

TEST_F(AdviceTest, AFlagThatCannotBeWrittenIsLoggedAndKeptThroughTheNextWave) {
    std::ofstream(folder.path() / "file") << "in the way";
    Store::setDataFolder(folder.path() / "file" / "data");
    expectErrors(1);
    EXPECT_TRUE(opens(&GameSettingsScript::displayAdviceWindowDockDrone));
    GameSettingsScript::resetStatics();
    GameSettingsScript::readAdviceFlags();
    EXPECT_FALSE(opens(&GameSettingsScript::displayAdviceWindowDockDrone));
}

} // namespace
} // namespace lw
