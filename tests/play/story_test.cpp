/*
 * Plays the story scenes and checks what they show, how taps move them on and where they lead. A
 * test reaches its scene by letting the intro run, by loading the scene directly or by winning the
 * wave before it. A won wave is staged: the campaign starts at that wave, its end conditions are
 * set by hand, and the game itself must notice them. The limits given to waits are upper bounds,
 * not expected times.
 */
#include "content/texts/story_texts.h"
#include "engine/scene/scene.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/wave_parameters.h"
#include "game/frontend/scene_selector_script.h"
#include "support/play_test.h"

#include <algorithm>

// The cut-scenes, the prologue and the conversations, played as a player meets them.
namespace lw {
namespace {

// Generous: the longest, the prologue, runs for 146 s.
constexpr float LONGEST_SCENE = 160;

class StoryPlayTest : public PlayTest {
protected:
    // The wave's clock is run out and its miners are home, as if it had been played to its end.
    void winWave(int wave) {
        driver.startCampaign(wave);
        // The build phase ends first, and the fight gets a second to run before its rescue count
        // and clock are set to the wave's own targets. The method returns with "Wave complete" on
        // screen, from where callers tap on.
        RunState::buildPhaseCompleteButtonClicked();
        driver.wait(1);
        CreditsAndTallies::countMinersArrivedAtBase = WaveParameters::waveNumberOfMinersToRescue;
        RunState::waveElapsedTime = WaveParameters::waveDurationSeconds;
        driver.untilText("Wave complete", 60);
    }
};

TEST_F(StoryPlayTest, AFirstRunLeftUntouchedPlaysTheWholeIntroAndEndsAtTheMenu) {
    // The list is in playing order, as each wait starts where the last one ended, and each scene
    // gets the whole limit to itself.
    for (const int scene : {SCENE_SPLASH_SCREEN, SCENE_MISSION_BRIEFING, SCENE_CRASH_CUT_SCENE_1,
                            SCENE_CRASH_CUT_SCENE_2, SCENE_SETTING_THE_SCENE, SCENE_GAME_MODE})
        driver.untilScene(scene, LONGEST_SCENE);
    EXPECT_TRUE(shows("Campaign"));
}

// Each warning replaces the one before, and the last stays up after the cut to the aliens' view.
TEST_F(StoryPlayTest, TheDescentsCockpitWarningsFollowItsTimeline) {
    driver.load(SCENE_CRASH_CUT_SCENE_1);
    const std::pair<float, const char*> timeline[]{{6, "[[ BEACON DETECTED ]]"},
                                                   {16, "[[ AUTOPILOT ENGAGED ]]"},
                                                   {26, "[[ MALFUNCTION ]]"},
                                                   {45, "[[ MALFUNCTION ]]"}};
    float elapsed = 0;
    for (const auto& [at, warning] : timeline) {
        // The times count from the load, so each wait is only the difference: 6, 10, 10 and 19 s.
        driver.wait(at - elapsed);
        elapsed = at;
        std::vector<std::string> shown;
        for (const Driver::SeenText& seen : driver.texts())
            if (seen.text.starts_with("[[ "))
                shown.push_back(seen.text);
        // Comparing the whole list fails both on a missing warning and on an earlier one left
        // beside the new.
        EXPECT_EQ(shown, std::vector<std::string>{warning}) << "at " << at << " s";
    }
}

class SkippedScenePlayTest : public StoryPlayTest, public testing::WithParamInterface<int> {};

TEST_P(SkippedScenePlayTest, SkipReachesTheMenuWithinASecond) {
    driver.untilScene(GetParam(), LONGEST_SCENE);
    driver.wait(1.5f);
    driver.tap("Skip");
    // The wait returns the seconds it took. Its limit of 5 is looser than the 1 allowed, so a
    // slightly slow skip fails with its time.
    EXPECT_LT(driver.untilScene(SCENE_GAME_MODE, 5), 1);
}

// Range leaves out its end, so the menu itself is no case; this relies on the intro scenes having
// consecutive numbers below the menu's.
INSTANTIATE_TEST_SUITE_P(IntroScenes, SkippedScenePlayTest, testing::Range(SCENE_LAUNCH, SCENE_GAME_MODE));

class DatelinePlayTest : public StoryPlayTest, public testing::WithParamInterface<int> {};

// Siblings are drawn in order, so a dateline made before the black bars lies hidden under the top one.
TEST_P(DatelinePlayTest, TheDatelineIsDrawnOverTheBlackBars) {
    driver.load(GetParam());
    driver.wait(0.5f);
    const std::vector<SceneObject*>& layers = Scene::find("/Overlay")->children();
    const auto indexOf = [&](std::string_view name) {
        return std::ranges::find_if(layers,
                                    [name](const SceneObject* layer) { return layer->name() == ObjectName(name); }) -
               layers.begin();
    };
    EXPECT_GT(indexOf("Dateline"), indexOf("TopBar"));
    // A name that is not found yields the number of layers. With 5 layers and TopBar at 1, a
    // missing Dateline would pass the check above as 5 > 1, and only this one, 5 < 5, fails.
    EXPECT_LT(indexOf("Dateline"), std::ssize(layers));
}

INSTANTIATE_TEST_SUITE_P(BarredScenes, DatelinePlayTest,
                         testing::Values(SCENE_CRASH_CUT_SCENE_1, SCENE_CRASH_CUT_SCENE_2, SCENE_SETTING_THE_SCENE,
                                         SCENE_RESCUE_PARTY_ARRIVAL, SCENE_MINERS_CAN_REPAIR_TRUCK));

TEST_F(StoryPlayTest, TheBriefingsHintToTapGoesOnceATapHasShownItAll) {
    driver.untilScene(SCENE_MISSION_BRIEFING, LONGEST_SCENE);
    driver.untilText("TAP TO READ IT ALL", 5);
    driver.tap("Read on");
    driver.untilText("Launch", 2);
    EXPECT_FALSE(driver.sees("TAP TO READ IT ALL"));
}

TEST_F(StoryPlayTest, ThePrologueMovesOnALineATapAndItsLastTapLeadsToTheMenu) {
    driver.untilScene(SCENE_SETTING_THE_SCENE, LONGEST_SCENE);
    driver.wait(0.5f);
    // Before the first line, a tap shows it.
    driver.tap("Next line");
    EXPECT_TRUE(shows(Story::PROLOGUE_STEPS[0].line));
    // The first tap has shown step 0, so the loop starts at step 1; with the closing tap, n steps
    // take n + 1 taps.
    for (const ConversationStep& step : std::span(Story::PROLOGUE_STEPS).subspan(1)) {
        driver.tap("Next line");
        // A step with no speaker takes its tap like the others, but its line is not looked for.
        if (step.speaker != ConversationStep::Nobody) {
            EXPECT_TRUE(shows(step.line));
        }
    }
    driver.tap("Next line");
    EXPECT_LT(driver.untilScene(SCENE_GAME_MODE, 5), 1);
}

TEST_F(StoryPlayTest, WinningTheLastWaveLeadsThroughTheRescueToTheMenu) {
    winWave(30);
    driver.tap("Meet the rescue");
    driver.untilScene(SCENE_RESCUE_PARTY_ARRIVAL, 5);
    driver.untilText("THIRTY WAVES HELD", 80);
    driver.untilScene(SCENE_GAME_MODE, 20);
    EXPECT_TRUE(shows("Campaign"));
}

TEST_F(StoryPlayTest, AfterTheSixthWaveTheMinersTalkAndTheGameGoesOnToTheSeventh) {
    winWave(6);
    driver.tap("Next wave");
    driver.untilScene(SCENE_MINERS_CAN_REPAIR_TRUCK, 30);
    driver.untilText(Story::TRUCK_STEPS[0].line, 3);
    driver.tap("Next line");
    EXPECT_TRUE(shows(Story::TRUCK_STEPS[1].line));
    // After the second line nobody taps, so the conversation has to run out by itself.
    driver.untilScene(SCENE_INITIALISING_SCREEN, LONGEST_SCENE);
    driver.untilScene(SCENE_GAME, 60);
    EXPECT_EQ(WaveParameters::waveNumber, 7);
}

TEST_F(StoryPlayTest, TheTruckConversationCanBeSkipped) {
    winWave(6);
    driver.tap("Next wave");
    driver.untilScene(SCENE_MINERS_CAN_REPAIR_TRUCK, 30);
    driver.wait(3);
    driver.tap("Skip");
    driver.untilScene(SCENE_GAME, 60);
    EXPECT_EQ(WaveParameters::waveNumber, 7);
}

} // namespace
} // namespace lw
