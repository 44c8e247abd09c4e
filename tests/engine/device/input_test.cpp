/*
 * Feeds raw mouse, finger, wheel and key events and reads the state that Input shows frame by
 * frame. Nothing fed is looked at until runFrames has run, and a press and release fed together
 * are still spread over several frames.
 */
#include "engine/device/input.h"
#include "support/engine_test.h"

namespace lw {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, QuickClicksEachLastTwoFramesAtTheirOwnPosition) {
    // Both clicks are fed before a frame runs, so they have to wait their turn: three frames for
    // each, then a seventh that finds the button free.
    for (const float x : {10.0f, 20.0f}) {
        Input::feedMouseMove({x, 5});
        Input::feedMouseButton(true);
        Input::feedMouseButton(false);
    }
    std::string seen;
    for (int frame = 0; frame < 7; ++frame) {
        runFrames(1);
        // The order of the questions matters, as a button that has just gone down may also count
        // as held.
        const char* state = Input::mouseWentDown() ? "down"
                            : Input::isMouseHeld() ? "held"
                            : Input::mouseWentUp() ? "up"
                                                   : "free";
        seen += fmt::format("{}@{} ", state, Input::mousePosition().x);
    }
    EXPECT_EQ(seen, "down@10 held@10 up@10 down@20 held@20 up@20 free@20 ");
}

TEST_F(InputTest, AQuickTapPassesThroughEveryPhaseAndDrivesTheMouse) {
    Input::feedFingerDown(7, {100, 50});
    Input::feedFingerUp(7);
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Ended}) {
        runFrames(1);
        ASSERT_EQ(Input::touches().size(), 1u);
        EXPECT_EQ(Input::touches()[0].phase, phase);
        EXPECT_EQ(Input::mousePosition(), Vec2(100, 50));
        EXPECT_EQ(Input::isMouseHeld(), phase != TouchPhase::Ended);
    }
    runFrames(1);
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, FingersMoveApartAndOnlyTheFirstDrivesTheMouse) {
    // The first finger has the higher id, so touches are ordered by arrival and not by id.
    Input::feedFingerDown(4, {100, 100});
    Input::feedFingerDown(2, {200, 100});
    runFrames(1);
    Input::feedFingerMove(2, {210, 100});
    Input::feedFingerMove(2, {230, 105});
    runFrames(1);
    ASSERT_EQ(Input::touches().size(), 2u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Moved);
    // Two moves within one frame add up: 10 + 20 across and 0 + 5 upwards.
    EXPECT_EQ(Input::touches()[1].delta, Vec2(30, 5));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 100));
    runFrames(1);
    EXPECT_EQ(Input::touches()[1].delta, Vec2(0));
}

TEST_F(InputTest, TheWheelAndKeysLastOneFrame) {
    Input::feedWheel(1);
    Input::feedWheel(2);
    Input::feedKey(KeyCode::Escape);
    runFrames(1);
    EXPECT_EQ(Input::wheel(), 3 * Input::WHEEL_PER_NOTCH);
    EXPECT_TRUE(Input::wasPressed(KeyCode::Escape));
    runFrames(1);
    EXPECT_EQ(Input::wheel(), 0);
    EXPECT_FALSE(Input::wasPressed(KeyCode::Escape));
}

} // namespace
} // namespace lw
