#include "engine/ui/text.h"
#include "engine/ui/window_role.h"
#include "game/control/run_state.h"
#include "game/interface/window_column.h"
#include "support/ui_test.h"

namespace lw {
namespace {

class WindowColumnTest : public UiTest {
protected:
    WindowColumnTest() {
        column.top = 50;
        column.gap = 10;
        column.bottom = 70;
        // Room for one lane of windows 300 wide.
        column.sides = 400;
        SceneObject& note = child(canvas, Place::top(0, 0, 200, 20));
        column.waitingCount = child(note, Place::fill()).add<Text>();
        column.waitingNote = note.hide();
    }
    ~WindowColumnTest() override { RunState::gamePhase = RunState::GAME_PHASE_BUILD; }

    SceneObject& window(int rank, float height) {
        SceneObject& added = child(canvas, Place::top(0, 0, 300, height)).hide();
        column.windows.push_back({added, rank});
        return added;
    }
    static float topOf(const SceneObject& object) { return object.get<UiRect>()->place.offsetMin.y; }
    // From the middle of the screen.
    static float middleOf(const SceneObject& object) {
        const Place& place = object.get<UiRect>()->place;
        return (place.offsetMin.x + place.offsetMax.x) / 2;
    }
    [[nodiscard]] std::string note() const {
        return column.waitingNote->isActive()
                   ? fmt::format("{} at {}", column.waitingCount->text(), topOf(*column.waitingNote))
                   : "none";
    }

    WindowColumn& column = canvas.add<WindowColumn>();
};

// The screen is 720 high: the column has 50 to 650, and in a fight 50 to 288.
TEST_F(WindowColumnTest, AQuestionComesFirstTheNewestAdviceNextAndWhatHasNoRoomWaitsWithANote) {
    SceneObject& question = window(0, 100);
    SceneObject& oldest = window(1, 200);
    SceneObject& older = window(1, 200);
    SceneObject& newest = window(1, 200);
    for (SceneObject* opened : {&oldest, &older, &question}) {
        opened->show();
        runFrames(1);
    }
    EXPECT_EQ((std::array{topOf(question), topOf(older), topOf(oldest)}), (std::array{50.0f, 160.0f, 370.0f}));
    EXPECT_EQ(note(), "none");

    newest.show();
    runFrames(1);
    EXPECT_EQ((std::array{topOf(newest), topOf(older)}), (std::array{160.0f, 370.0f}));
    EXPECT_LT(topOf(oldest) + 200, 0);
    EXPECT_EQ(note(), "1 more waiting at 580");

    // The question and the newest would fit, but not with the note.
    RunState::gamePhase = RunState::GAME_PHASE_COMBAT;
    runFrames(1);
    EXPECT_EQ(topOf(question), 50);
    EXPECT_LT(topOf(newest) + 200, 0);
    EXPECT_EQ(note(), "3 more waiting at 160");

    question.hide();
    newest.hide();
    oldest.hide();
    runFrames(1);
    EXPECT_EQ(topOf(older), 50);
    EXPECT_EQ(note(), "none");

    // Below the question, a short card would still end above the middle, but not above the fight's share.
    SceneObject& shortCard = window(1, 150);
    question.show();
    shortCard.show();
    runFrames(1);
    EXPECT_EQ(topOf(question), 50);
    EXPECT_LT(topOf(shortCard) + 150, 0);
    EXPECT_EQ(note(), "2 more waiting at 160");
}

// With room for two lanes, what has no room in the first goes down the second, and the two share the middle.
TEST_F(WindowColumnTest, AWideViewHasASecondLane) {
    column.sides = 296;
    SceneObject& question = window(0, 100);
    std::array<SceneObject*, 3> advice{&window(1, 200), &window(1, 200), &window(1, 200)};
    question.show();
    for (SceneObject* opened : advice) {
        opened->show();
        runFrames(1);
    }
    EXPECT_EQ((std::array{topOf(question), topOf(*advice[2]), topOf(*advice[1]), topOf(*advice[0])}),
              (std::array{50.0f, 160.0f, 370.0f, 50.0f}));
    EXPECT_EQ((std::array{middleOf(question), middleOf(*advice[1]), middleOf(*advice[0])}),
              (std::array{-155.0f, -155.0f, 155.0f}));
    EXPECT_EQ(note(), "none");
}

// No window, nor the note of those that wait, lies over a window that the player has opened: it moves aside, or down
// below the panel where there is no room beside it, and waits while there is no room clear of it at all. The screen
// is 1280 wide.
TEST_F(WindowColumnTest, WindowsMakeWayForThePanelsThatThePlayerOpens) {
    SceneObject& right = child(canvas, Place::topRight(16, 50, 500, 200));
    SceneObject& left = child(canvas, Place::topLeft(16, 50, 430, 600)).hide();
    SceneObject& everywhere = child(canvas, Place::fill()).hide();
    for (SceneObject* panel : {&right, &left, &everywhere})
        panel->add<WindowRole>(WindowRole::Opened, [] {});
    SceneObject& older = window(1, 100);
    SceneObject& newer = window(1, 100);
    older.show();
    runFrames(1);
    newer.show();
    runFrames(1);
    const auto places = [&] { return std::array{middleOf(newer), topOf(newer), middleOf(older), topOf(older)}; };
    // The right panel and its gap begin 36 short of the column's right edge.
    EXPECT_EQ(places(), (std::array{-36.0f, 50.0f, -36.0f, 160.0f}));

    left.show();
    runFrames(1);
    EXPECT_EQ(places(), (std::array{0.0f, 260.0f, 0.0f, 370.0f}));
    EXPECT_EQ(note(), "none");

    everywhere.show();
    runFrames(1);
    EXPECT_LT(topOf(newer) + 100, 0);
    EXPECT_LT(topOf(older) + 100, 0);
    // Nor has the note a place clear of the panel, so it waits with them.
    EXPECT_EQ(note(), "none");

    for (SceneObject* panel : {&right, &left, &everywhere})
        panel->hide();
    runFrames(1);
    EXPECT_EQ(places(), (std::array{0.0f, 50.0f, 0.0f, 160.0f}));
}

} // namespace
} // namespace lw
