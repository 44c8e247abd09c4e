#include "engine/store/store.h"
#include "game/control/game_settings_script.h"
#include "game/control/tip_windows_script.h"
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

// The identifiers under which "ppppp.txt" has always kept its flags. A file written before any change to the code
// must still be read, and a file written now must read the same to an older build.
std::string flagsFileEntry(std::string_view storedTag) {
    return "ppppp.txt?encrypt=true&encryptiontype=obfuscate&password=Vomelquin&tag=" + std::string(storedTag);
}

TEST_F(AdviceTest, TheFlagsFileKeepsItsStoredTags) {
    using Game = GameSettingsScript;
    struct Opener {
        void (Game::*display)();
        Ref<SceneObject> Game::*window;
        const char* storedTag;
    };
    const Opener openers[] = {
        {&Game::displayAdviceWindowDockDrone, &Game::adviceWindowDockDrone, "vofeev"},
        {&Game::displayAdviceWindowOutOfCredits, &Game::adviceWindowOutOfCredits, "btfbvy"},
        {&Game::displayAdviceBlastDoors, &Game::adviceWindowBlastDoors, "lhzdwv"},
        {&Game::displayAdviceSupplyPod, &Game::adviceWindowSupplyPod, "cdblph"},
        {&Game::displayAdviceMinersLocated, &Game::adviceWindowMinersLocated, "chirjy"},
        {&Game::displayAdviceMarineLowHealth, &Game::adviceWindowMarineLowHealth, "aersau"},
        {&Game::displayAdviceObjectNeedsRepair, &Game::adviceWindowObjectNeedsRepair, "ntbkyw"},
        {&Game::displayAdviceMarineKilled, &Game::adviceWindowMarineKilled, "pznkfc"},
        {&Game::displayAdviceTruckRepaired, &Game::adviceWindowTruckRepaired, "dhqaai"},
    };
    // Half the advice as an older build left it; the other half is shown now and written by this one.
    for (std::size_t k = 0; k < std::size(openers); ++k) {
        game.*openers[k].window = window;
        if (k % 2 == 0)
            Store::save(flagsFileEntry(openers[k].storedTag), true);
    }
    Game::readAdviceFlags();
    for (std::size_t k = 0; k < std::size(openers); ++k) {
        EXPECT_EQ(opens(openers[k].display), k % 2 != 0) << openers[k].storedTag;
        EXPECT_TRUE(Store::load<bool>(flagsFileEntry(openers[k].storedTag))) << openers[k].storedTag;
    }

    const std::pair<bool (*)(), const char*> gameFlags[] = {{&Game::restore_hasEverPlayedGame, "gmvfwm"},
                                                            {&Game::restore_hasEverPlayedTutorial, "kstgxk"},
                                                            {&Game::restore_hasEverOpenedOperationsManual, "abzbbr"}};
    for (const auto& [restore, storedTag] : gameFlags) {
        Store::save(flagsFileEntry(storedTag), true);
        EXPECT_TRUE(restore()) << storedTag;
    }
    Game::save_hasEverPlayedTutorial(false);
    EXPECT_FALSE(Store::load<bool>(flagsFileEntry("kstgxk")));

    Store::save(flagsFileEntry("gbfopm"), false);
    EXPECT_FALSE(TipWindowsScript::areTipWindowsEnabled());
    TipWindowsScript::setAndStoreTipWindowsEnabled();
    EXPECT_TRUE(Store::load<bool>(flagsFileEntry("gbfopm")));
}

} // namespace
} // namespace lw
