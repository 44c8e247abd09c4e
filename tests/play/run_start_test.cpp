/*
 * Starts runs from the menus and by loading scenes directly, with saves that are damaged, absent,
 * incomplete or impossible to write, and checks what the player is told and what is left on disk.
 * Tests that skip the menu reset the selector's statics, name a slot through the run type and then
 * load a scene, in that order. Expected errors are announced before the step that raises them. The
 * remaining tests cover state left over from an earlier run, the sandbox's limits and the
 * countdown's lower end.
 */
#include "engine/store/store.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/wave_parameters.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/settings_string.h"
#include "game/saves/unique_save_manager.h"
#include "game/support/drone_state.h"
#include "support/full_disk.h"
#include "support/play_test.h"

#include <fstream>

namespace lw {
namespace {

// How a run begins, from the menus, when its save is missing, damaged or cannot be written.
class RunStartPlay : public PlayTest {
protected:
    // For "slotOne" this gives slotOne_saveGame.txt in the test's own data folder.
    [[nodiscard]] std::filesystem::path fileOf(std::string_view saveName) const {
        return dataFolder.path() / (std::string(saveName) + "_saveGame.txt");
    }

    void tapWhenShown(std::string_view label, float limit = 10) {
        driver.untilText(label, limit);
        driver.tap(label);
    }

    // "Start wave" showing again is the sign that the tips are out of the way and the build phase
    // can be used.
    void closeTheTips() {
        tapWhenShown("Close", 60);
        driver.untilText("Start wave", 10);
    }

    void openTheGameMenu() {
        tapWhenShown("Skip", 60);
        driver.untilText("Campaign", 10);
    }
};

TEST_F(RunStartPlay, AMissingOrDamagedSaveIsReportedInTheMenuAndNothingIsWritten) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the menu looks at it.
    std::ofstream(fileOf("slotOne")) << "not a save";
    openTheGameMenu();
    driver.tap("Campaign");
    driver.untilText("SAVE DAMAGED", 10);
    EXPECT_FALSE(driver.canTap("Slot 1"));
    EXPECT_TRUE(driver.canTap("New game"));

    // No button offers a damaged or an empty slot, but the run type can still name one.
    for (const int slot : {1, 2}) {
        // Slot 1 holds the damaged file and slot 2 has none; both must lead back to the mode menu
        // with the same message. The slot is named after the reset so that the load goes by it.
        Scene::find<SceneSelectorScript>("/SceneSelector")->resetStatics();
        SurvivalStartGameParameters::setTypeSaveGameSlot(slot);
        expectErrors(1);
        driver.load(SCENE_GAME);
        driver.untilScene(SCENE_GAME_MODE, 30);
        EXPECT_TRUE(shows("could not be loaded")) << slot;
        driver.tap("Close");
        EXPECT_TRUE(driver.canTap("Campaign")) << slot;
    }

    // A refused load must not leave a retry or next-wave save behind, nor create the empty slot.
    for (const char* saveName : {"retryWave", "nextWave", "slotTwo"})
        EXPECT_FALSE(std::filesystem::exists(fileOf(saveName))) << saveName;
    // The damaged file must still hold what was put there, since a failed load is no reason to
    // overwrite it.
    std::ifstream damaged(fileOf("slotOne"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(damaged), {}), "not a save");
}

// Whole as a file, but with marines whom the squad could not find by number.
// The game scene's start and the wave's set-up clear these themselves, behind the reset and also where it leaves them.
TEST_F(RunStartPlay, AWaveBeginsWithItsTalliesItsProgressAndTheLastEndCleared) {
    openTheGameMenu();
    Scene::find<SceneSelectorScript>("/SceneSelector")->resetStatics();
    // These are set after the reset, so the reset cannot be what clears them. Each value differs
    // from the one expected once the wave is ready.
    CreditsAndTallies::countMinersLostDuringWave = 3;
    RunState::waveCompleted = RunState::waveFailed = true;
    RunState::waveCompletionPercentage = 40;
    RunState::hasPlayStopped = RunState::waveFailedLostTooManyMiners = true;
    RunState::waveCompletedPrematurelyReason = "All nests destroyed!";
    DroneState::countMinersCurrentlyDeployedForVehicleRepair = 2;

    driver.load(SCENE_GAME);
    closeTheTips();
    // Comparing with a freshly made struct checks the tallies together instead of one by one.
    EXPECT_TRUE(CreditsAndTallies::waveTallies == CreditsAndTallies::WaveTallies{});
    EXPECT_TRUE(RunState::waveProgress == RunState::WaveProgress{});
    EXPECT_TRUE(RunState::sceneStart == RunState::SceneStart{});
    EXPECT_EQ(DroneState::countMinersCurrentlyDeployedForVehicleRepair, 0);
}

TEST_F(RunStartPlay, ASaveWhoseMarinesHaveNoNumbersIsRefused) {
    driver.startCampaign();
    SaveLinks::saveGame("slotOne");
    const std::string file = UniqueSaveManager::fileNameOf("slotOne");
    // The marine numbers are stored per record index, so removing them from 0 to the record count
    // strips them from the whole save while the rest stays readable.
    const int records = Store::load<int>(SettingsString::stored(file, "createdObjectCount"));
    for (int index = 0; index < records; ++index)
        Store::remove(SettingsString::indexed(file, "marineNumber", index));

    Scene::find<SceneSelectorScript>("/SceneSelector")->resetStatics();
    SurvivalStartGameParameters::setTypeSaveGameSlot(1);
    expectErrors(1);
    driver.load(SCENE_GAME);
    driver.untilScene(SCENE_GAME_MODE, 30);
    EXPECT_TRUE(shows("could not be loaded"));
}

TEST_F(RunStartPlay, AWaveWhoseStartCannotBeSavedIsPlayedButCannotBeRetried) {
    driver.startCampaign(1);
    EXPECT_TRUE(RunState::canRetryWave);

    expectErrors(1);
    {
        // The disk is full for as long as this object lives. It covers the start of wave 2, where
        // the retry save is written, and ends before play goes on.
        const FullDisk full;
        driver.startCampaign(2);
    }
    EXPECT_FALSE(RunState::canRetryWave);
    driver.untilText("SAVE FAILED", 30);
    closeTheTips();
    EXPECT_FALSE(RunState::isGamePaused);
    driver.tap("Start wave");
    EXPECT_EQ(RunState::gamePhase, RunState::GAME_PHASE_COMBAT);

    driver.tap("Game");
    tapWhenShown("Retry wave");
    // Gives a retry time to happen; the scene and the wave number must then be unchanged.
    driver.wait(2);
    EXPECT_EQ(Scene::currentIndex(), SCENE_GAME);
    EXPECT_TRUE(shows("Wave # [2]"));
}

TEST_F(RunStartPlay, ASandboxKeepsItsFieldsWithinBoundsAndStaysASandboxWhenRetried) {
    // One letter a marine in squad order, so the result shows which of them are alive and not just
    // how many.
    const auto squadAlive = [] {
        std::string alive;
        for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts)
            alive += marine->isDead ? '-' : 'A';
        return alive;
    };
    openTheGameMenu();
    driver.tap("Sandbox");
    driver.untilText("Active nests", 10);
    // Twelve taps go past both limits: the nests stop at 8 and the duration at 60.
    for (int i = 0; i < 12; ++i) {
        driver.tap("Active nests up");
        driver.tap("Duration down");
    }
    for (int i = 0; i < 3; ++i)
        driver.tap("Marines down");
    driver.tap("Start");
    driver.untilScene(SCENE_GAME, 60);
    closeTheTips();
    EXPECT_TRUE(RunState::isSandBoxGame);
    EXPECT_EQ(WaveParameters::waveNestCount, 8);
    EXPECT_EQ(WaveParameters::waveDurationSeconds, 60.0f);
    // The squad is smaller by its last members, who start the mission dead.
    EXPECT_EQ(squadAlive(), "AAA---");

    driver.tap("Game");
    tapWhenShown("Retry wave");
    // The game scene is already current when the retry is tapped, so waiting for it alone would
    // succeed at once. Seeing the screen in between proves that it was loaded again.
    driver.untilScene(SCENE_INITIALISING_SCREEN, 5);
    driver.untilScene(SCENE_GAME, 60);
    closeTheTips();
    EXPECT_TRUE(RunState::isSandBoxGame);
    EXPECT_EQ(WaveParameters::waveNestCount, 8);
    EXPECT_EQ(WaveParameters::waveDurationSeconds, 60.0f);
    EXPECT_EQ(squadAlive(), "AAA---");
}

TEST_F(RunStartPlay, ADamagedSlotIsShownAsSuchAfterAWaveAndCanBeSavedOver) {
    std::ofstream(fileOf("slotTwo")) << "not a save";
    driver.startCampaign(1);
    RunState::buildPhaseCompleteButtonClicked();
    // A short wave, so that its end comes well within the wait below.
    WaveParameters::waveDurationSeconds = 20;
    driver.untilText("Wave complete", 200);
    EXPECT_TRUE(shows("SAVE DAMAGED"));

    driver.tap("Slot 2");
    driver.untilText("FINISHED WAVE [1]", 5);
    EXPECT_FALSE(shows("SAVE DAMAGED"));
    // Saving over the slot sets the damaged file aside under an added .damaged, with its contents
    // intact.
    std::ifstream kept(fileOf("slotTwo").string() + ".damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a save");
}

// A sandbox can be played on past the campaign's last wave.
TEST_F(RunStartPlay, TheHoursToPlanetfallNeverGoBelowNought) {
    driver.startCampaign(1);
    // The number is changed in memory and then saved, which gives a slot at wave 33 without
    // playing up to it.
    WaveParameters::waveNumber = 33;
    SaveLinks::saveGame(UniqueSaveManager::slotSaveName(1));
    Scene::find<SceneSelectorScript>("/SceneSelector")->resetStatics();
    SurvivalStartGameParameters::setTypeSaveGameSlot(1);
    driver.load(SCENE_INITIALISING_SCREEN);
    driver.untilText("Planetfall in 0 hours", 10);
}

} // namespace
} // namespace lw
