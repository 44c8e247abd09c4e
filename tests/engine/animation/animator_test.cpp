/*
 * Plays small made-up states on a figure and tells from the height of one joint where each clip
 * stands. The fixture gives each test a fresh figure in idle, and liftAfter() runs the engine
 * before it reads the joint. With a cullingRadius set, that read counts: a seen figure's pose may
 * wait until a joint is read, written or settled. Times add up within a test, and a frame lasts
 * 0.02 s.
 */
#include "engine/animation/animator.h"

#include "engine/graphics/camera.h"
#include "support/engine_test.h"

namespace lw {
namespace {

// The joint's name, the angles to add and the offset to add.
Pose lifted(float height) {
    return {{"armL", {}, {0, height, 0}}};
}

AnimationSetPtr states() {
    const auto set = std::make_shared<AnimationSet>();
    set->hold("idle", {})
        .hold("raised", lifted(10))
        .fadingIn(0.2f)
        .loop("wave", 2, {{0, lifted(0), Ease::Linear}, {1, lifted(10), Ease::Linear}})
        .cycle("flow", 4, {lifted(0), lifted(10), lifted(0), lifted(-10)})
        .once("drop", {{0, lifted(8)}, {1, lifted(4), Ease::In}})
        .once("shrug", {{0, {}}, {0.5f, lifted(1)}}, "idle")
        .transition("raising", 1, "raised")
        .hold("mirror", (Pose{{"armR", {0, 20, 0}, {1, 0, 0}}} + Pose{{"armR", {0, 10, 0}}}).mirrored());
    return set;
}

// Hears each move of its object, as a collider would.
struct MoveCounter : Component {
    void onCreate() override { watchPlacement(); }
    void placementChanged() override { ++moves; }
    int moves = 0;
};

class AnimatorTest : public EngineTest {
protected:
    float liftAfter(float seconds) {
        runSeconds(seconds);
        // armL rests at a height of 2, so this leaves the lift that the pose adds.
        return arm.localPosition().y - 2;
    }

    SceneObject& figure = SceneObject::create("figure");
    SceneObject& arm = figure.addChild("chest").addChild("armL", {0, 2, 0}).setLocalEulerAngles({0, 90, 0});
    Animator& animator = figure.add<Animator>(states(), "idle");
};

TEST_F(AnimatorTest, ALoopRunsAtItsSpeedAndIsNotRestartedByPlayingItAgain) {
    animator.play("wave");
    EXPECT_NEAR(liftAfter(0.5f), 5, 0.01f);
    animator.play("wave");
    animator.speed = 2;
    // The second play() left the clip at 0.5 s. At speed 2, 0.4 s brings it to 1.3, on its way
    // down from 10 to 0, so 7; 0.5 s more brings it to 2.3, which wraps to 0.3 and gives 3.
    EXPECT_NEAR(liftAfter(0.4f), 7, 0.01f);
    EXPECT_NEAR(liftAfter(0.5f), 3, 0.01f);
    animator.playFromStart("wave");
    EXPECT_NEAR(liftAfter(0.3f), 6, 0.01f);
}

TEST_F(AnimatorTest, AFlowingCycleKeepsItsSpeedThroughItsSeam) {
    animator.play("flow");
    EXPECT_NEAR(liftAfter(1), 10, 0.01f);
    // At 3.96 s the seam is 0.04 s away, and 10 a second gives -0.4; at 4.04 s it is 0.4. A cycle
    // that slowed at its seam would be nearer 0 both times.
    EXPECT_NEAR(liftAfter(2.96f), -0.4f, 0.03f);
    EXPECT_NEAR(liftAfter(0.08f), 0.4f, 0.03f);
}

TEST_F(AnimatorTest, AClipEndsOnItsLastKeyOrRunsOn) {
    animator.play("drop");
    // Ease::In has gone a quarter of the way at half time: 8 - 0.25 * 4 = 7.
    EXPECT_NEAR(liftAfter(0.5f), 7, 0.01f);
    EXPECT_NEAR(liftAfter(3), 4, 0.01f);
    animator.play("shrug");
    EXPECT_NEAR(liftAfter(1), 0, 0.01f);
    EXPECT_EQ(animator.currentState(), "idle");
}

TEST_F(AnimatorTest, FadesAndTransitionsArriveEvenAtNoSpeed) {
    runFrames(1);
    animator.speed = 0;
    animator.play("raising");
    EXPECT_NEAR(liftAfter(0.5f), 5, 0.01f);
    EXPECT_EQ(animator.currentState(), "raising");
    EXPECT_NEAR(liftAfter(0.6f), 10, 0.01f);
    EXPECT_EQ(animator.currentState(), "raised");
    animator.play("idle");
    EXPECT_GT(liftAfter(0.02f), 9);
    EXPECT_NEAR(liftAfter(0.2f), 0, 0.01f);
}

TEST_F(AnimatorTest, PosesAddToTheRestPoseAndAnUnknownStateChangesNothing) {
    animator.play("mirror");
    expectErrors(1);
    animator.play("no such state");
    runFrames(2);
    // armR's angles add up to 30 and mirror to -30 on armL, so 90 - 30 = 60; its offset of 1 along
    // x becomes -1.
    EXPECT_TRUE(isNear(arm.localEulerAngles(), {0, 60, 0}));
    EXPECT_TRUE(isNear(arm.localPosition(), {-1, 2, 0}));
}

TEST_F(AnimatorTest, AnUnseenFigureKeepsTimeWithoutBeingPosed) {
    SceneObject& camera = SceneObject::create("camera", {0, 0, 10});
    camera.add<Camera>();
    animator.cullingRadius = 3;
    animator.play("wave");
    EXPECT_EQ(liftAfter(0.5f), 0);
    camera.lookAt(ORIGIN);
    // The clip's time ran on unseen, to 0.52 s.
    EXPECT_NEAR(liftAfter(0.02f), 5.2f, 0.01f);
}

// A culled figure's joints take each pose only when something reads or writes them, so nothing can tell.
TEST_F(AnimatorTest, ASeenFiguresJointsTakeThePoseBeforeTheyAreReadOrWritten) {
    SceneObject& camera = SceneObject::create("camera", {0, 0, 10});
    camera.add<Camera>();
    camera.lookAt(ORIGIN);
    SceneObject& hand = arm.addChild("hand", {0, 1, 0});
    animator.cullingRadius = 3;
    animator.play("wave");
    runSeconds(0.5f);
    // Reading the hand has to settle the arm above it: 2 at rest, 5 of lift and the hand's own 1.
    EXPECT_NEAR(hand.position().y, 8, 0.01f);
    runFrames(1);
    // A pose still waiting here has to be taken before the write, or it would later undo it.
    arm.setLocalPosition({0, 1, 0});
    EXPECT_TRUE(isNear(arm.localPosition(), {0, 1, 0}));
    runFrames(1);
    animator.removeFromObject();
    runFrames(1);
    // 0.5 s and three frames make 0.56 s, so the frame after removeFromObject() still counts and
    // the time after it does not.
    EXPECT_NEAR(liftAfter(0.5f), 5.6f, 0.01f);
}

// What a renderer asks before its threads read the scene side by side: afterwards no read of a joint moves anything.
TEST_F(AnimatorTest, EveryWaitingPoseIsTakenWhenAsked) {
    SceneObject& camera = SceneObject::create("camera", {0, 0, 10});
    camera.add<Camera>();
    camera.lookAt(ORIGIN);
    SceneObject& hand = arm.addChild("hand", {0, 1, 0});
    const MoveCounter& handMoves = hand.add<MoveCounter>();
    animator.cullingRadius = 3;
    animator.play("wave");
    runSeconds(0.5f);
    EXPECT_NEAR(hand.position().y, 8, 0.01f);
    runFrames(1);

    const int before = handMoves.moves;
    Animator::settleWaitingPoses();
    EXPECT_EQ(handMoves.moves, before + 1);
    EXPECT_NEAR(arm.localPosition().y - 2, 5.2f, 0.01f);
    EXPECT_EQ(handMoves.moves, before + 1);
}

TEST_F(AnimatorTest, ASeenFigureKeepsItsFadeWhenTheNextBeginsBeforeItIsRead) {
    SceneObject& camera = SceneObject::create("camera", {0, 0, 10});
    camera.add<Camera>();
    camera.lookAt(ORIGIN);
    animator.cullingRadius = 3;
    runFrames(1);
    animator.play("raised");
    runFrames(1);
    animator.play("wave");
    // One frame is a tenth of raised's 0.2 s fade, which eased is 3 * 0.01 - 2 * 0.001 = 0.028 of
    // 10.
    EXPECT_NEAR(arm.localPosition().y - 2, 0.28f, 0.01f);
}

} // namespace
} // namespace lw
