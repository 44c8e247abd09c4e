/*
 * Builds the front menu: the title and the buttons down the left, over a shade that fades out to
 * the right, and two notices in modal windows. The buttons lead to other scenes through the
 * selector that comes with the front end. The badges and notices carry components from the game
 * code, and each notice's component is given the empty label in its window.
 */
#include "content/scenes/front_end.h"
#include "content/scenes/menus/menus.h"
#include "engine/core/picture.h"
#include "game/frontend/performance.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/advice_windows.h"
#include "game/interface/operations_manual.h"
#include "game/saves/game_has_been_run_before.h"

namespace lw {
namespace {

constexpr float COLUMN_LEFT = 48;
constexpr float COLUMN_WIDTH = 372;

// Dark behind the menu, and clear over the colony.
void addShade(SceneObject& canvas) {
    // One row of pixels is enough, as the shade changes only from left to right and is stretched
    // over the place. Up to pixel 24 the alpha is 0.88, midway to the end of the ramp it is 0.44,
    // and at pixel 63 it is 0.
    auto ramp = std::make_shared<Picture>(64, 1);
    for (int x = 0; x < ramp->width(); ++x)
        ramp->setPixel(x, 0, Theme::BACKDROP.withAlpha(0.88f * (1 - smoothStep(24, 63, float(x)))));
    Kit::picture(canvas, "Shade", Place::left(0, 0, 680, 0), std::move(ramp));
}

void addTitle(SceneObject& canvas) {
    Kit::label(canvas, "Title", Place::topLeft(COLUMN_LEFT, 64, COLUMN_WIDTH, 72), "LONG WATCH",
               Theme::DISPLAY.sized(60).aligned(Align::Start, Align::Centre));
    Kit::box(canvas, "Rule", Place::topLeft(COLUMN_LEFT, 142, 64, 3), Theme::AMBER);
    Kit::label(canvas, "Motto", Place::topLeft(COLUMN_LEFT, 154, COLUMN_WIDTH, 24),
               "SIX MARINES. THIRTY WAVES. ONE DOOR.", Theme::READOUT.coloured(Theme::DIM));
}

void addModeButton(SceneObject& column, Icon icon, const char* label, const char* caption, Kit::Action onClick,
                   Kit::Style style = Kit::Style::Normal) {
    Button& button = Kit::button(column, label, Place::cell(0, 76), icon, label, std::move(onClick), style);
    // Kit::button lays out its icon and label for a plain button, so both are placed again here to
    // make room for the caption. This relies on the icon's child being called "Icon".
    button.object().find("Icon")->get<UiRect>()->place = Place::left(18, 0, 36, 36);
    Text& name = Kit::labelOf(button);
    // In a button 76 high the name runs from 9 to 43 and the caption from 45 to 65, so the two
    // lines do not touch.
    name.object().get<UiRect>()->place = Place::fill(72, 9, 12, 33);
    name.style = name.style.sized(27).aligned(Align::Start, Align::Centre);
    Kit::label(button, "Caption", Place::fill(73, 45, 12, 11), caption,
               Theme::CAPTION.coloured(style == Kit::Style::Main ? Theme::INK : Theme::DIM));
}

// An amber dot on what the player has not tried yet.
SceneObject& addNewBadge(Kit::Parent button) {
    Image& dot = Kit::disc(button, "New", Place::topRight(16, 10, 10, 10), Theme::AMBER);
    // The dot lies on top of its button, so it has to let presses through.
    dot.blocksPointer = false;
    return dot.object();
}

void addModes(SceneObject& canvas, SceneSelectorScript& selector) {
    // A player who has tried either the tutorial or a game is no newcomer. This is read once while
    // the menu is built, and the caption keeps the wording chosen then.
    const bool isNewcomer =
        !AdviceWindows::restore_hasEverPlayedTutorial() && !AdviceWindows::restore_hasEverPlayedGame();
    // Three buttons of 76 with two gaps of 10 fill the height of 248; a further mode needs a
    // taller column and a lower grid beneath it.
    SceneObject& modes = Kit::column(canvas, "Modes", Place::topLeft(COLUMN_LEFT, 232, COLUMN_WIDTH, 248), 10);
    addModeButton(
        modes, Icon::Shield, "Campaign", "Hold the colony until rescue comes",
        [&selector] { selector.goToSurvivalNewOrSavedGameScreen(); }, Kit::Style::Main);
    addModeButton(modes, Icon::Crate, "Sandbox", "One wave, on your own terms",
                  [&selector] { selector.startSandboxGame(); });
    addModeButton(modes, Icon::Flag, "Tutorial", isNewcomer ? "First watch? Start here" : "Go over the console again",
                  [&selector] { selector.startTutorialGame(); });
    // addModeButton names each object after its label, so this name must change together with the
    // label above.
    addNewBadge(*modes.find("Tutorial")).add<HideIfEverPlayedTutorial>();
}

void addOtherScreens(SceneObject& canvas, SceneSelectorScript& selector) {
    // Two columns with rows of 52 and a gap of 10: four buttons fill the height of 114 exactly.
    SceneObject& grid = Kit::grid(canvas, "More", Place::topLeft(COLUMN_LEFT, 516, COLUMN_WIDTH, 114), 2, 52, 10);
    Button& manual = Kit::button(grid, "Manual", Place::cell(), Icon::Info, "Manual",
                                 [&selector] { selector.goToOperationsManual(); });
    addNewBadge(manual).add<HideIfHasEverOpenedOperationsManual>();
    Kit::button(grid, "Crew", Place::cell(), Icon::Squad, "Crew", [&selector] { selector.goToTeamMembersScreen(); });
    Kit::button(grid, "Settings", Place::cell(), Icon::Gear, "Settings",
                [&selector] { selector.goToSystemSettings(); });
    Kit::button(grid, "Benchmark", Place::cell(), Icon::Pulse, "Benchmark", [&selector] {
        // The move to the next screen takes no arguments, so the kind of game has to be set before
        // it.
        SurvivalStartGameParameters::setTypeBenchmarking();
        selector.goToInitialisingScreen();
    });
}

void addBenchmarkResult(SceneObject& canvas) {
    SceneObject& notice = Kit::group(canvas, "BenchmarkResult");
    // Closing hides the whole group and not just the window, and leaves the objects in the scene.
    const Kit::Window window =
        Kit::modal(notice, "Window", Place::centre(0, 0, 520, 170), "Benchmark complete", [&notice] { notice.hide(); });
    notice.add<BenchmarkResultNotice>().text = Kit::label(window.body, "Result", Place::fill(), "", Theme::BODY);
}

void addAbandonedGameNotice(SceneObject& canvas) {
    SceneObject& notice = Kit::group(canvas, "AbandonedGame");
    const Kit::Window window = Kit::modal(
        notice, "Window", Place::centre(0, 0, 520, 170), "Load failed", [&notice] { notice.hide(); }, Theme::RED);
    notice.add<AbandonedGameNotice>().text = Kit::label(window.body, "Reason", Place::fill(), "", Theme::BODY);
}

} // namespace

void buildGameModeMenu() {
    const FrontEnd screen = addFrontEnd();
    // From here on the game counts as having been run.
    screen.canvas.add<StoreGameHasBeenRun>();
    addShade(screen.canvas);
    addTitle(screen.canvas);
    addModes(screen.canvas, screen.selector);
    addOtherScreens(screen.canvas, screen.selector);
    addBenchmarkResult(screen.canvas);
    addAbandonedGameNotice(screen.canvas);
}

} // namespace lw
