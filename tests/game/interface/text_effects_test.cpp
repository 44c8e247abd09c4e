/*
 * Tests timed effects on texts and objects by running frames and comparing what shows before and
 * after a deadline. The typewriter types its segments into the text on its own object, then
 * reveals a follow-up object, and a tap can cut this short. The other effects are a count, a fade,
 * a timed swap and closing shutters, each built inside its own test.
 */
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/interface/presentation.h"
#include "game/interface/typewriter.h"
#include "game/saves/game_has_been_run_before.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace lw {
namespace {

class TypewriterTest : public EngineTest {
protected:
    TypewriterTest() {
        typewriter.textSegments = {"abc", "", "de"};
        typewriter.speed = 0.1f;
        typewriter.pauseBetweenSegments = 0.5f;
        typewriter.callBackObjectToEnable = SceneObject::create("next").hide();
    }

    [[nodiscard]] std::string typed() const { return text.text(); }

    // The text is declared first because the typewriter is added to the same object.
    Text& text = SceneObject::create("text").add<Text>();
    vidiPrintText& typewriter = text.object().add<vidiPrintText>();
};

TEST_F(TypewriterTest, ItTypesACharacterAtATimeAndPausesAfterEachLineEvenAnEmptyOne) {
    // The steps at which the text changed, and what it became.
    std::vector<std::pair<int, std::string>> changes;
    // Records a step when the text differs from the last entry. The first entry is expected to be
    // "a", so a character must appear on the very first step.
    for (int step = 0; step < 150; ++step) {
        runFrames(1);
        if (changes.empty() || changes.back().second != typed())
            changes.emplace_back(step, typed());
    }
    std::vector<std::string> shown;
    for (const auto& change : changes)
        shown.push_back(change.second);
    // The line break arrives together with the last character of its line, and the empty segment
    // adds a break alone.
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "ab", "abc\n", "abc\n\n", "abc\n\nd", "abc\n\nde\n"}));
    // Characters of a line are a step apart; a new line waits out the pause, and then the character's own delay.
    const auto stepsBetween = [&](int from) { return changes[from + 1].first - changes[from].first; };
    // The bounds take a step as 0.02 seconds: 0.1 for a character is 5 steps and 0.5 for a pause
    // is 25. Index 2 is the change to the empty line and index 3 the one to "d".
    EXPECT_GE(stepsBetween(0), 5);
    EXPECT_GE(stepsBetween(2), 25);
    EXPECT_GE(stepsBetween(3), 25);
}

TEST_F(TypewriterTest, ItShowsItsCallBackObjectAfterTheDelayAndAgainWheneverItIsHidden) {
    typewriter.delayBeforeCallBack = 1;
    // Typing has ended by now, but the delay of one second has not.
    runSeconds(1.6f);
    ASSERT_EQ(typed(), "abc\n\nde\n");
    EXPECT_FALSE(typewriter.callBackObjectToEnable->isActive());
    runSeconds(1);
    EXPECT_TRUE(typewriter.callBackObjectToEnable->isActive());
    // Hiding the object by hand does not last: the typewriter shows it again on the next frame.
    typewriter.callBackObjectToEnable->hide();
    runFrames(1);
    EXPECT_TRUE(typewriter.callBackObjectToEnable->isActive());
}

TEST_F(TypewriterTest, TheFirstTapShowsEverythingAndTheSecondSwapsTheCanvases) {
    typewriter.canvas1 = SceneObject::create("canvas1");
    typewriter.canvas2 = SceneObject::create("canvas2").hide();
    // Stops in the middle of the first line, so that the tap has text left to fill in.
    runSeconds(0.15f);
    typewriter.displayAllTextImmediately();
    EXPECT_EQ(typed(), "abc\n\nde\n");
    EXPECT_TRUE(typewriter.callBackObjectToEnable->isActive());
    // A further second must add nothing, which shows that the tap also ended the typing.
    runSeconds(1);
    EXPECT_EQ(typed(), "abc\n\nde\n");
    EXPECT_TRUE(typewriter.canvas1->isActive());

    typewriter.displayAllTextImmediately();
    EXPECT_FALSE(typewriter.canvas1->isActive());
    EXPECT_TRUE(typewriter.canvas2->isActive());
}

TEST_F(TypewriterTest, UntilItIsActivatedItNeitherTypesNorAnswersATap) {
    // Set before any frame has run, since the first one would already type a character.
    typewriter.isActivated = false;
    runSeconds(1);
    typewriter.displayAllTextImmediately();
    EXPECT_EQ(typed(), "");
    EXPECT_FALSE(typewriter.callBackObjectToEnable->isActive());
}

class TextEffectsTest : public EngineTest {
protected:
    TextEffectsTest() { Store::setDataFolder(folder.path()); }

    TemporaryFolder folder;
};

// An update before startDisplay() writes nothing and leaves the count at 95. Afterwards 95 + 10
// would pass the limit, so the value is held at 100, and a second update keeps it there.
TEST_F(TextEffectsTest, ACountUpStopsAtItsUpperValue) {
    auto& counter = SceneObject::create("counter").add<DisplayIncrementingValueScript>();
    counter.valueField = counter.object().add<Text>();
    counter.currentValue = 95;
    counter.incrementBy = 10;
    counter.updateValue();
    EXPECT_EQ(counter.valueField->text(), "");
    counter.startDisplay();
    EXPECT_EQ(counter.valueField->text(), "95");
    counter.updateValue();
    counter.updateValue();
    EXPECT_EQ(counter.valueField->text(), "100");
    EXPECT_EQ(counter.currentValue, 100);
}

TEST_F(TextEffectsTest, ATextFadesInByAHundredthEveryThreeTenthsOfASecond) {
    auto& fade = SceneObject::create("fade").add<FadeInText>();
    fade.theText = fade.object().add<Text>();
    runFrames(1);
    EXPECT_NEAR(fade.theText->color().a, 0.01f, 1e-4f);
    // Ten more steps of 0.3 seconds bring 0.01 to 0.11. A hundred steps take about 30 seconds, and
    // the end value must be exactly 1.
    runSeconds(3);
    EXPECT_NEAR(fade.theText->color().a, 0.11f, 1e-3f);
    runSeconds(30);
    EXPECT_EQ(fade.theText->color().a, 1);
}

TEST_F(TextEffectsTest, ATimedSwitchSwapsItsObjectsAfterItsDelayButNotOnAFirstRunIfSoSet) {
    for (const bool onlyIfNotFirstTime : {false, true}) {
        auto& timedSwitch = SceneObject::create("switch").add<MakeVisibleAfterSeconds>();
        timedSwitch.objectToDeActivate = SceneObject::create("old");
        timedSwitch.objectToActivate = SceneObject::create("new").hide();
        timedSwitch.timeDelaySeconds = 2;
        timedSwitch.onlyIfNotFirstTimePlayingGame = onlyIfNotFirstTime;
        runSeconds(1.9f);
        EXPECT_TRUE(timedSwitch.objectToDeActivate->isActive());
        runSeconds(0.2f);
        EXPECT_EQ(timedSwitch.objectToActivate->isActive(), !onlyIfNotFirstTime);
        EXPECT_EQ(timedSwitch.objectToDeActivate->isActive(), onlyIfNotFirstTime);
    }
}

TEST_F(TextEffectsTest, ShuttersCloseAtTheirOwnPaceAndStopAtTheClosedHeight) {
    auto& shutters = SceneObject::create("shutters").add<CloseWindowShutters>();
    shutters.shuttersObject = SceneObject::create("leaves", {0, 0.5f, 0});
    runSeconds(0.2f);
    // From 0.5 to 0.44 in 0.2 seconds is a pace of 0.3 a second.
    EXPECT_NEAR(shutters.shuttersObject->localPosition().y, 0.44f, 0.01f);
    EXPECT_TRUE(shutters.isAnimating);
    // Clearing the flag halts the movement, so a further second leaves the height unchanged.
    shutters.isAnimating = false;
    runSeconds(1);
    EXPECT_NEAR(shutters.shuttersObject->localPosition().y, 0.44f, 0.01f);
}

} // namespace
} // namespace lw
