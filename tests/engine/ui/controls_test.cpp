/*
 * Feeds mouse, finger, wheel and key input to the controls on a 1280 by 720 canvas and checks what
 * their callbacks report. Helpers such as tap() and drag() run the frames that their input needs,
 * while input fed directly through Input takes effect in the runFrames() that follows. Most tests
 * gather the callbacks' reports in a counter, string or set, so that a missing, doubled or
 * misplaced event shows up in one comparison.
 */
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/ui_test.h"

#include <set>

namespace lw {
namespace {

class ControlsTest : public UiTest {
protected:
    const Place middle = Place::centre(0, 0, 200, 50);
    int clicks = 0;
    const std::function<void()> count = [this] { ++clicks; };
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenThePressBeginsAndEndsOnIt) {
    Button& button = add<Button>(middle, count);
    // A press that leaves the button, one that arrives from outside and one on a disabled button
    // must all leave the count at 0.
    drag(middleOf(button), {10, 10});
    drag({10, 10}, middleOf(button));
    button.setInteractable(false);
    tap(button);
    EXPECT_EQ(clicks, 0);

    button.setInteractable(true);
    tap(button);
    Input::feedMouseMove(middleOf(button));
    // Press and release both arrive before the next frame, and still have to make exactly one
    // click.
    Input::feedMouseButton(true);
    Input::feedMouseButton(false);
    runFrames(4);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AnInvisibleBlockerTakesThePressUnlessACanvasIsSortedAboveIt) {
    Button& button = add<Button>(middle, count);
    add<Text>(Place::fill(), "A label takes nothing", TextStyle{}.centred());
    tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Ui::isOverUi({10, 10}));

    // Full transparency does not let presses through: an Image takes them whatever its alpha,
    // unlike the Text above.
    add<Image>(Place::fill(), Color{0, 0, 0, 0});
    tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Ui::isOverUi({10, 10}));

    button.object().add<Canvas>(1).overrideSorting = true;
    tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ThePressThatClosesAWindowNeverReachesTheWorld) {
    Button& button = add<Button>(middle);
    // The handler destroys its own button in the middle of the click, so the click must not touch
    // the button afterwards.
    button.onClick = [&] { button.object().destroyNow(); };
    tap(button);
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_TRUE(canvas.children().empty());
    // For the rest of this frame the pointer still counts as over the interface, although nothing
    // is left there. Otherwise world code that asks this question would act on the same press.
    EXPECT_TRUE(Ui::isPointerOverUi());
    runFrames(1);
    EXPECT_FALSE(Ui::isPointerOverUi());
}

TEST_F(ControlsTest, AFailingActionIsLoggedAndTheInterfaceGoesOn) {
    const Button& broken = add<Button>(middle, [] { Ref<SceneObject>()->hide(); });
    expectErrors(2);
    tap(broken);
    // The second tap shows that the button still works after its first action failed.
    tap(broken);
}

TEST_F(ControlsTest, ADisabledTextIsGoneWhileItsChildrenStay) {
    Text& text = add<Text>(middle, "parent");
    child(text.object(), {}).add<Text>("child");
    text.setEnabled(false);
    ASSERT_EQ(Ui::visibleTexts().size(), 1u);
    EXPECT_EQ(Ui::visibleTexts()[0].text, "child");
}

TEST_F(ControlsTest, OnlyThePlayersChangesAreReported) {
    std::string events;
    Toggle& toggle = add<Toggle>(Place::topLeft(0, 0, 200, 50));
    Slider& slider = add<Slider>(Place::bottomLeft(0, 0, 50, 216));
    Dropdown& dropdown = add<Dropdown>(middle);
    toggle.onChange = [&](bool on) { events += fmt::format("toggle {} ", on); };
    slider.onChange = [&](float value) { events += fmt::format("slider {} ", value); };
    dropdown.onChange = [&](int index) { events += fmt::format("dropdown {} ", index); };
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    dropdown.options = {"dawn", "day", "dusk"};

    toggle.setOn(true);
    slider.setValue(-3);
    dropdown.setValue(1);
    runFrames(1);
    EXPECT_EQ(events, "");
    // Values set from code are clamped too, here from -3 to 0, but raise no event.
    EXPECT_EQ(slider.value(), 0);

    tap(toggle);
    // The press at 62 of 216 is about 1.15 on a scale of 4, rounded to 1; the drag then ends far
    // above the slider and stops at 4.
    drag({25, 62}, {300, 700});
    tap(dropdown);
    tap(toggle);
    EXPECT_EQ(Ui::visibleTexts().size(), 1u) << "a press outside only closes the list";
    tap(dropdown);
    // With the list open, the last visible text is the last option, "dusk", with index 2.
    tap(Ui::visibleTexts().back().screenBox.centre());
    EXPECT_EQ(events, "toggle false slider 1 slider 4 dropdown 2 ");
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersWithinItsLimits) {
    InputField& field = add<InputField>(middle);
    std::string finished;
    field.onEndEdit = [&](const std::string& text) { finished = text; };
    field.characterLimit = 4;
    const auto type = [&](std::string_view keys) {
        Input::feedText(keys);
        runFrames(1);
        return field.text();
    };
    field.setText("old");
    // Before a tap gives the field the focus, keys are ignored.
    EXPECT_EQ(type("x"), "old");
    tap(field);
    // The first key after the tap replaces the old text. The line break is dropped, and the limit
    // of 4 counts characters rather than bytes, so the s no longer fits.
    EXPECT_EQ(type("Zoë\nés"), "Zoëé");
    EXPECT_EQ(type("\b"), "Zoë");
    tap({10, 10});
    EXPECT_EQ(finished, "Zoë");

    field.content = InputField::WholeNumber;
    tap(field);
    // A minus is accepted in first place only, and letters and points are skipped.
    EXPECT_EQ(type("-1a.-2"), "-12");
}

TEST_F(ControlsTest, TwoPadsFollowTheirOwnFingers) {
    std::string events;
    for (const auto& [name, place] :
         {std::pair{"left", Place::bottomLeft(0, 0, 100, 100)}, {"right", Place::bottomRight(0, 0, 100, 100)}}) {
        PointerArea& pad = add<PointerArea>(place);
        // The name is copied into the handler because the loop's binding is gone by the time
        // events arrive.
        pad.onDrag = [&, name = name](const PointerEvent& event) {
            events += fmt::format("{} {} ", name, event.delta.y);
        };
        pad.onExit = [&, name = name] { events += fmt::format("{} exit ", name); };
    }
    Input::feedFingerDown(0, {50, 50});
    Input::feedFingerDown(1, {1230, 50});
    Input::feedFingerMove(0, {50, 60});
    // This finger ends 150 above its pad, which reports the exit first and then goes on receiving
    // the drag.
    Input::feedFingerMove(1, {1230, 250});
    runFrames(3);
    EXPECT_EQ(events, "left 10 right exit right 200 ");
}

TEST_F(ControlsTest, ListRowsReportTheViewAndADragOnTheirButtonsScrolls) {
    ListView& list = add<ListView>(Place::bottomLeft(0, 100, 400, 100));
    list.rowHeight = 40;
    list.columns = {{}, {}};
    std::set<int> inView;
    list.onRowBecameVisible = [&](ListRow& row) {
        // A row that is reported twice without leaving the view in between fails here.
        EXPECT_TRUE(inView.insert(std::any_cast<int>(row.tag)).second);
        row.setControl(1, SceneObject::create("button").add<Button>(count).object());
    };
    list.onRowBecameInvisible = [&](ListRow& row) {
        inView.erase(std::any_cast<int>(row.tag));
        row.control(1)->destroy();
    };
    for (int i = 0; i < 20; ++i)
        list.addRow({"gun"}).tag = i;
    runFrames(1);
    // The view spans y 100 to 200. Row 2 spans 80 to 120, so it is partly in view, and the tap at
    // 90 falls on its hidden part.
    EXPECT_EQ(inView, (std::set{0, 1, 2}));
    tap({300, 90});
    EXPECT_EQ(clicks, 0) << "the last row is clipped";

    // Dragging up by 80 scrolls two rows of 40. The drag starts on a button, which must not click.
    drag({300, 110}, {300, 190});
    EXPECT_EQ(inView, (std::set{2, 3, 4}));
    EXPECT_EQ(clicks, 0);
    tap({300, 140});
    EXPECT_EQ(clicks, 1);

    Input::feedWheel(-100);
    runFrames(1);
    // Twenty rows are 800 high, so scrolling ends at 700, halfway through row 17.
    EXPECT_EQ(inView, (std::set{17, 18, 19}));
}

} // namespace
} // namespace lw
