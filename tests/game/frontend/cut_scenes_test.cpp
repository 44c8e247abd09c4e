/*
 * Plays the scripted scenes of the front end in simulated time and looks at what they show at
 * chosen moments. Each fixture wires its component to plain objects, cameras or texts, and the
 * tests then run frames to just before and just after a change is due. The ship is followed
 * through its states, the conversation through the names of its steps, and the crash scenes
 * through positions, camera directions and texts. Taps on the conversation are made by calling its
 * skip method directly.
 */
#include "content/texts/story_texts.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/ui/text.h"
#include "game/frontend/crash_cut_scenes.h"
#include "game/frontend/drop_ship_rescue.h"
#include "game/interface/conversation.h"
#include "game/support/main_camera_ref.h"
#include "support/ui_test.h"

#include <fmt/format.h>

namespace lw {
namespace {

class DropShipRescueTest : public EngineTest {
protected:
    // The landing dust, the canvas and the marines start hidden, so finding them active later
    // shows that the ship switched them on. The body may use rescue, since member initialisers
    // have run by then.
    DropShipRescueTest() {
        for (Ref<SceneObject>* part : {&rescue.dustFromGroundProximity1, &rescue.dustFromGroundProximity2,
                                       &rescue.dustFromGroundLanded, &rescue.congratulationsCanvas})
            *part = SceneObject::create("part");
        rescue.dustFromGroundLanded->hide();
        rescue.congratulationsCanvas->hide();
        for (Ref<SceneObject>& marine : rescue.rescueMarine)
            marine = SceneObject::create("rescueMarine").hide();
    }

    // Frames of that length until the ship is in that state; returns the seconds that took.
    float secondsUntil(DropShipRescue::State state, double frame = 0.02, float limit = 60) {
        float seconds = 0;
        // The state is looked at before a frame runs, so a ship already in the wanted state gives
        // 0. The limit turns a ship that never gets there into a failed test instead of an endless
        // loop.
        while (rescue.state != state) {
            Engine::runFrame(frame);
            seconds += float(frame);
            // Sampled after each frame, so an overshoot that the next frame corrects is still
            // seen. The peak carries over between calls until a test resets it.
            highest = std::max(highest, rescue.position().y);
            if (seconds > limit)
                throw std::runtime_error(fmt::format("still in state {} after {} s", int(rescue.state), limit));
        }
        return seconds;
    }

    DropShipRescue& rescue = SceneObject::create("RescueDropShip").add<DropShipRescue>();
    float highest = 0;
};

TEST_F(DropShipRescueTest, RisingToTheHoverPointItStopsThereAtAnyFrameRate) {
    for (const double frame : {1 / 60.0, 1 / 30.0, 1 / 20.0}) {
        // One ship serves all three frame rates, so its state, its place and the recorded peak are
        // put back before each run.
        rescue.state = DropShipRescue::Approaching;
        rescue.object().setPosition({600, 40, 900});
        highest = 0;
        secondsUntil(DropShipRescue::Descending, frame);
        // A longer frame means a longer step, 1/20 s covering three times the way of 1/60 s, so a
        // ship that merely tested for having passed the point would end above it.
        EXPECT_LE(highest, rescue.flyToPosition1.y + 1e-3f) << "at " << 1 / frame << " frames a second";
    }
}

TEST_F(DropShipRescueTest, FromTheHoverPointItWaitsLandsLetsTheMarinesOutAndCongratulates) {
    rescue.object().setPosition(rescue.flyToPosition1);
    // It is already at the hover point, so a single frame of 0.02 s is enough to change the state.
    EXPECT_NEAR(secondsUntil(DropShipRescue::Descending), 0.02f, 1e-4f);
    // Descending begins with a wait of 3 s at the hover height. After 2.9 s the height is
    // unchanged, and 0.1 s of waiting plus 48.5 / 5 = 9.7 s of sinking remain, 9.8 s in all.
    runSeconds(2.9f);
    EXPECT_EQ(rescue.position().y, rescue.flyToPosition1.y);

    // From 85 to within half a unit of 36, at 5 units a second.
    EXPECT_NEAR(secondsUntil(DropShipRescue::Landed), 3 + 48.5f / 5 - 2.9f, 0.1f);
    // Touching down does not bring the marines out; they appear with the change to Disembarking, 5
    // s later.
    EXPECT_FALSE(rescue.rescueMarine[0]->isActive());
    EXPECT_NEAR(secondsUntil(DropShipRescue::Disembarking), 5, 0.05f);
    EXPECT_TRUE(std::ranges::all_of(rescue.rescueMarine, [](const auto& marine) { return marine->isActive(); }));
    EXPECT_TRUE(rescue.dustFromGroundLanded->isActive());
    EXPECT_FALSE(rescue.dustFromGroundProximity1->isActive());
    runFrames(1);
    EXPECT_FALSE(rescue.dustFromGroundProximity2);

    EXPECT_NEAR(secondsUntil(DropShipRescue::Congratulating), 5, 0.05f);
    EXPECT_TRUE(rescue.congratulationsCanvas->isActive());
}

// Ends instead of leaving the scene.
class RecordedConversation : public Conversation {
public:
    // A count rather than a flag, so that a second ending would show.
    int endings = 0;
    void goToMainMenu() override { ++endings; }
};

class ConversationTest : public UiTest {
protected:
    ConversationTest() {
        // The steps and both texts are set before the first frame, so that they are in place when
        // the component starts.
        talk.steps = Story::PROLOGUE_STEPS;
        talk.marineOneDialog = add<Text>(Place::fill());
        talk.marineTwoDialog = add<Text>(Place::fill());
        runFrames(1);
    }

    // Joining both texts lets one comparison show that the right line is up and that the other
    // marine's text is empty.
    [[nodiscard]] std::string shown() const { return talk.marineOneDialog->text() + talk.marineTwoDialog->text(); }
    static std::string quoted(const ConversationStep& step) { return fmt::format("\"{}\"", step.line); }

    RecordedConversation& talk = SceneObject::create("SettingTheScene").add<RecordedConversation>();
};

TEST_F(ConversationTest, LeftAloneItStartsAfterTwoSecondsAndEndsAfterAHundredAndFortySix) {
    runSeconds(1.9f);
    EXPECT_EQ(shown(), "");
    runSeconds(0.2f);
    EXPECT_EQ(talk.marineOneDialog->text(), quoted(Story::PROLOGUE_STEPS[0]));
    EXPECT_EQ(talk.marineTwoDialog->text(), "");
    // 1.9 + 0.2 + 143.8 = 145.9 s have passed, so the last step is still up; the next 0.2 s cross
    // the 146 s mark.
    runSeconds(143.8f);
    EXPECT_EQ(talk.currentDialog, "marineOne_11");
    EXPECT_EQ(talk.endings, 0);
    runSeconds(0.2f);
    EXPECT_EQ(talk.endings, 1);
}

TEST_F(ConversationTest, ATapBeforeTheFirstLineShowsItAndTheTalkGoesOnFromThere) {
    runSeconds(1);
    talk.skipToNextSpeechFragment();
    EXPECT_EQ(talk.currentDialog, "marineOne_1");
    EXPECT_EQ(shown(), quoted(Story::PROLOGUE_STEPS[0]));
    // The start that was due at 2 s does not come as well: the next line keeps its own 4 s.
    runSeconds(3.9f);
    EXPECT_EQ(talk.currentDialog, "marineOne_1");
    runSeconds(0.2f);
    EXPECT_EQ(talk.currentDialog, "marineTwo_1");
}

TEST_F(ConversationTest, EachTapShowsTheNextLineOnceInOrderAndTheLastTapEnds) {
    runSeconds(2.1f);
    // The first line has come by itself after 2 s, so it is noted here and the taps begin with
    // step 1.
    std::vector<std::string> seen{talk.currentDialog};
    for (int tap = 1; tap < int(std::size(Story::PROLOGUE_STEPS)); ++tap) {
        // Time passes between taps, which gives a timer left over from a skipped line the chance
        // to bring a step out of turn.
        runSeconds(0.5f);
        talk.skipToNextSpeechFragment();
        seen.push_back(talk.currentDialog);
        const ConversationStep& step = Story::PROLOGUE_STEPS[tap];
        EXPECT_EQ(shown(), step.speaker == ConversationStep::Nobody ? "" : quoted(step)) << step.name;
    }
    std::vector<std::string> table;
    for (const ConversationStep& step : Story::PROLOGUE_STEPS)
        table.emplace_back(step.name);
    // Comparing the whole sequence catches a step left out as well as one shown twice.
    EXPECT_EQ(seen, table);
    EXPECT_EQ(talk.endings, 0);
    talk.skipToNextSpeechFragment();
    EXPECT_EQ(talk.endings, 1);
}

TEST_F(ConversationTest, TheSilentStepLeavesBothTextsEmptyForFiveSeconds) {
    runSeconds(2.1f);
    while (talk.currentDialog != "marineTwo_6")
        talk.skipToNextSpeechFragment();
    // This tap leads from marineTwo_6 into the silent step, whose 5 s are then bracketed by looks
    // at 4.9 s and 5.1 s.
    talk.skipToNextSpeechFragment();
    EXPECT_EQ(talk.currentDialog, "marineOne_7");
    runSeconds(4.9f);
    EXPECT_EQ(shown(), "");
    runSeconds(0.2f);
    EXPECT_EQ(talk.currentDialog, "marineTwo_7");
}

class CrashCutSceneTest : public EngineTest {};

TEST_F(CrashCutSceneTest, TheMoverHeadsForTheFirstTargetUntilTheCrashThenForTheSecondAtHalfSpeed) {
    SceneObject& first = SceneObject::create("targetObject", {100, 0, 0});
    SceneObject& second = SceneObject::create("targetObject2", {0, 0, 100});
    auto& ship = SceneObject::create("dropShip").add<crashes>();
    Camera& camera = SceneObject::create("camera", {0, 10, 0}).add<Camera>();
    camera.object().add<MainCameraRef>().mainCamera = camera;
    auto& mover = SceneObject::create("mover").add<moveTowardsBase>();
    mover.targetObject = first;
    mover.targetObject2 = second;
    mover.speed = 10;
    mover.dropShip = ship.object();

    runSeconds(1);
    // At speed 10 one second covers 10 units; the tolerance of 0.21 allows for one frame of 0.02
    // s, which is 0.2 units.
    EXPECT_TRUE(isNear(mover.position(), {10, 0, 0}, 0.21f));
    // The camera stands at (0, 10, 0), so facing the first target means looking along (100, -10,
    // 0).
    EXPECT_TRUE(isNear(camera.object().forward(), normalized(Vec3(100, -10, 0))));
    ship.crash();
    // The second leg starts wherever the crash caught the mover, so its length is measured from
    // here: 5 units in a second at half speed.
    const Vec3 atCrash = mover.position();
    runSeconds(1);
    EXPECT_NEAR(distance(mover.position(), atCrash), 5, 0.11f);
    EXPECT_TRUE(isNear(camera.object().forward(), normalized(Vec3(0, -10, 100))));
}

TEST_F(CrashCutSceneTest, TheFirstCrashSceneShowsItsThreeWarningsInTurnAndThenSwitchesCameras) {
    auto& playback = SceneObject::create("director").add<scriptPlayback>();
    // Hidden and holding "old", the texts show that the first frame both empties them and switches
    // them on.
    for (Ref<SceneObject>* text : {&playback.text1, &playback.text2, &playback.text3})
        *text = SceneObject::create("text").hide().add<Text>("old").object();
    playback.cameraTrackShip = SceneObject::create("cameraTrackShip").add<Camera>().object();
    playback.cameraXenoViewPoint = SceneObject::create("cameraXenoViewPoint").hide();
    // A bar goes before each text, so the place of the words tells which of the three holds them;
    // "|||" means that all are empty.
    const auto texts = [&] {
        std::string all;
        for (const Ref<SceneObject>& text : {playback.text1, playback.text2, playback.text3})
            all += "|" + text->get<Text>()->text();
        return all;
    };

    runFrames(1);
    EXPECT_EQ(texts(), "|||");
    EXPECT_TRUE(playback.text3->isActive());
    // The looks fall at about 5.1, 15.1, 25.1 and 30.1 s. At each of the first three a single text
    // is filled, so a warning has to be emptied when the next one comes.
    runSeconds(5.1f);
    EXPECT_EQ(texts(), "|[[ BEACON DETECTED ]]||");
    runSeconds(10);
    EXPECT_EQ(texts(), "||[[ AUTOPILOT ENGAGED ]]|");
    runSeconds(10);
    EXPECT_EQ(texts(), "|||[[ MALFUNCTION ]]");
    EXPECT_TRUE(playback.cameraTrackShip->get<Camera>()->isComponentEnabled());
    runSeconds(5);
    // The cameras change over in different ways: the first has its Camera component disabled,
    // while the second has its whole object activated.
    EXPECT_FALSE(playback.cameraTrackShip->get<Camera>()->isComponentEnabled());
    EXPECT_TRUE(playback.cameraXenoViewPoint->isActive());
}

} // namespace
} // namespace lw
