/*
 * Checks that each advice window opens once for an installation and that the flags behind this
 * survive a restart, a failed write and a change of program version. The tests call the static
 * display functions and look whether the window became active. A flag lives both in memory and in
 * ppppp.txt, so some tests set the data folder or read the flags again to see which of the two
 * answers. The last test reads and writes the file under literal tags.
 */
#include "engine/store/store.h"
#include "game/control/game_instance.h"
#include "game/control/run_state.h"
#include "game/control/tip_windows_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/advice_windows.h"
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
        // Both advice slots share one window, which is enough because opens() hides it before each
        // call.
        AdviceWindows::adviceWindowDockDrone = window;
        AdviceWindows::adviceWindowMarineKilled = window;
    }

    bool opens(void (*display)()) {
        // Hidden first, so that an active window afterwards is the work of this call and not of an
        // earlier one.
        window.hide();
        display();
        return window.isActive();
    }

    TemporaryFolder folder;
    SceneObject& window = SceneObject::create("advice");
};

TEST_F(AdviceTest, EachOpensOnceForAnInstallationAndNeverInTheTutorial) {
    RunState::isTutorialMode = true;
    EXPECT_FALSE(opens(&AdviceWindows::displayAdviceMarineKilled));
    RunState::isTutorialMode = false;
    // Being refused in the tutorial has not used up the one showing.
    EXPECT_TRUE(opens(&AdviceWindows::displayAdviceMarineKilled));
    EXPECT_FALSE(opens(&AdviceWindows::displayAdviceMarineKilled));

    // As the next launch finds the file.
    Store::setDataFolder(folder.path());
    EXPECT_TRUE(FirstTimeFlag("hasEverDisplayedAdviceMarineKilled").isSet());
    // The flags are separate: the spent advice about a killed marine does not hold back another
    // one.
    EXPECT_TRUE(opens(&AdviceWindows::displayAdviceWindowDockDrone));
}

TEST_F(AdviceTest, ABenchmarkLeavesTheAdviceForTheFirstRealGame) {
    SurvivalStartGameParameters::setTypeBenchmarking();
    EXPECT_FALSE(opens(&AdviceWindows::displayAdviceMarineKilled));
    SurvivalStartGameParameters::setTypeStartNewGame();
    EXPECT_TRUE(opens(&AdviceWindows::displayAdviceMarineKilled));
}

TEST_F(AdviceTest, ADamagedFileReadsAsAFreshInstallation) {
    std::ofstream(folder.path() / "ppppp.txt") << "not a flags file";
    EXPECT_FALSE(AdviceWindows::restore_hasEverPlayedTutorial());
    EXPECT_TRUE(opens(&AdviceWindows::displayAdviceMarineKilled));
}

TEST_F(AdviceTest, AFlagThatCannotBeWrittenIsLoggedAndKeptThroughTheNextWave) {
    // An ordinary file stands where a parent folder would be needed, so nothing can be written
    // below it.
    std::ofstream(folder.path() / "file") << "in the way";
    Store::setDataFolder(folder.path() / "file" / "data");
    expectErrors(1);
    EXPECT_TRUE(opens(&AdviceWindows::displayAdviceWindowDockDrone));
    // Resetting and reading the flags again is what a new wave does. The file has nothing to offer
    // here, so the window stays closed only if the unwritten flag was kept in memory.
    GameInstance::resetStatics();
    AdviceWindows::readAdviceFlags();
    EXPECT_FALSE(opens(&AdviceWindows::displayAdviceWindowDockDrone));
}

// The identifiers under which "ppppp.txt" has always kept its flags. A file written before any change to the code
// must still be read, and a file written now must read the same to an older build.
std::string flagsFileEntry(std::string_view storedTag) {
    // Written out by hand instead of using the game's own constants, so that a change there makes
    // the test fail and does not alter both sides alike.
    return "ppppp.txt?encrypt=true&encryptiontype=obfuscate&password=Vomelquin&tag=" + std::string(storedTag);
}

TEST_F(AdviceTest, TheFlagsFileKeepsItsStoredTags) {
    // Ties a display function to the slot of its window and to the tag of its flag. The slot is
    // held by pointer so that the loop below can fill it.
    struct Opener {
        void (*display)();
        Ref<SceneObject>* window;
        const char* storedTag;
    };
    const Opener openers[] = {
        {&AdviceWindows::displayAdviceWindowDockDrone, &AdviceWindows::adviceWindowDockDrone, "vofeev"},
        {&AdviceWindows::displayAdviceWindowOutOfCredits, &AdviceWindows::adviceWindowOutOfCredits, "btfbvy"},
        {&AdviceWindows::displayAdviceBlastDoors, &AdviceWindows::adviceWindowBlastDoors, "lhzdwv"},
        {&AdviceWindows::displayAdviceSupplyPod, &AdviceWindows::adviceWindowSupplyPod, "cdblph"},
        {&AdviceWindows::displayAdviceMinersLocated, &AdviceWindows::adviceWindowMinersLocated, "chirjy"},
        {&AdviceWindows::displayAdviceMarineLowHealth, &AdviceWindows::adviceWindowMarineLowHealth, "aersau"},
        {&AdviceWindows::displayAdviceObjectNeedsRepair, &AdviceWindows::adviceWindowObjectNeedsRepair, "ntbkyw"},
        {&AdviceWindows::displayAdviceMarineKilled, &AdviceWindows::adviceWindowMarineKilled, "pznkfc"},
        {&AdviceWindows::displayAdviceTruckRepaired, &AdviceWindows::adviceWindowTruckRepaired, "dhqaai"},
    };
    // Half the advice as an older build left it; the other half is shown now and written by this one.
    for (std::size_t k = 0; k < std::size(openers); ++k) {
        *openers[k].window = window;
        // Even places get a stored flag, as if already shown; odd ones have none and must open.
        if (k % 2 == 0)
            Store::save(flagsFileEntry(openers[k].storedTag), true);
    }
    // The flags are read after the file has been prepared, so that the display functions find the
    // stored ones.
    AdviceWindows::readAdviceFlags();
    for (std::size_t k = 0; k < std::size(openers); ++k) {
        // At k = 0 the flag was stored and the window stays closed; at k = 1 it opens, and showing
        // it writes the tag. Either way the tag reads true afterwards.
        EXPECT_EQ(opens(openers[k].display), k % 2 != 0) << openers[k].storedTag;
        EXPECT_TRUE(Store::load<bool>(flagsFileEntry(openers[k].storedTag))) << openers[k].storedTag;
    }

    const std::pair<bool (*)(), const char*> gameFlags[] = {
        {&AdviceWindows::restore_hasEverPlayedGame, "gmvfwm"},
        {&AdviceWindows::restore_hasEverPlayedTutorial, "kstgxk"},
        {&AdviceWindows::restore_hasEverOpenedOperationsManual, "abzbbr"}};
    for (const auto& [restore, storedTag] : gameFlags) {
        Store::save(flagsFileEntry(storedTag), true);
        EXPECT_TRUE(restore()) << storedTag;
    }
    // Writing false over the true stored above shows that saving uses the same tag as reading.
    AdviceWindows::save_hasEverPlayedTutorial(false);
    EXPECT_FALSE(Store::load<bool>(flagsFileEntry("kstgxk")));

    // The switch for tip windows is kept in the same file. It starts as false here, so the true
    // read at the end must come from the call between.
    Store::save(flagsFileEntry("gbfopm"), false);
    EXPECT_FALSE(TipWindowsScript::areTipWindowsEnabled());
    TipWindowsScript::setAndStoreTipWindowsEnabled();
    EXPECT_TRUE(Store::load<bool>(flagsFileEntry("gbfopm")));
}

} // namespace
} // namespace lw
