#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "content/screens/while_shown.h"
#include "content/texts/tutorial_slides.h"
#include "engine/scene/scene.h"
#include "engine/ui/painter.h"
#include "engine/ui/placement.h"
#include "game/base/options_inventory.h"
#include "game/control/button_click_sound.h"
#include "game/control/game_settings_script.h"
#include "game/frontend/scene_selector_script.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/tutorial_controller.h"
#include "game/interface/tutorial_locks.h"

#include <fmt/format.h>

namespace lw {
namespace {

using Tutorial = TutorialController;

constexpr float CARD_INSET = 18;
constexpr float BADGE = 64;
constexpr float FOOTER = Theme::CONTROL_HEIGHT;
constexpr Color BLOCKED = Color::hex(0x05090b, 0.74f);
constexpr Color HIGHLIGHT = Theme::AMBER;

// A card lies in a corner or the middle of the view, its buttons along its foot; a strip lies along the foot or the
// head of the screen, clear of a page or over its edge, its buttons down its right.
enum class Form { Card, Strip };

struct SlidePlace {
    SlidePlace(Place place, Form form = Form::Card) : place(place), form(form) {}

    Place place;
    Form form;
};

// Where each slide lies, clear of what it is about. Those on which the player has the console are smaller.
const Place TALK = Place::centre(0, -30, 580, 260);
const Place OVER_THE_MENU_BAR = Place::bottom(0, 76, 600, 220);
const Place YOUR_TURN = Place::topLeft(16, 52, 480, 216);
const Place YOUR_TURN_AT_THE_TOP = Place::top(0, 52, 480, 216);
const Place BESIDE_A_LARGE_PANEL = Place::topLeft(16, 52, 470, 270);
const SlidePlace OVER_A_PAGE{Place::bottom(0, 6, 920, 156), Form::Strip};
// The shop leaves the top of the screen to the build phase's prompt, and a strip there leaves the shop whole.
const SlidePlace ABOVE_THE_SHOP{Place::top(0, 2, 920, 146), Form::Strip};
const std::array<SlidePlace, TutorialController::SLIDE_COUNT> SLIDE_PLACES{
    TALK,                                 // welcome
    OVER_THE_MENU_BAR,                    // the base
    TALK,                                 // waves
    Place::centre(0, 0, 580, 240),        // credits
    Place::centre(120, -30, 560, 240),    // the drone's display, down the left
    Place::top(0, 60, 560, 240),          // the pads
    YOUR_TURN_AT_THE_TOP,                 // fly
    Place::top(60, 60, 560, 290),         // autopilot
    YOUR_TURN_AT_THE_TOP,                 // try the autopilot
    Place::bottomRight(16, 76, 600, 230), // the marines list
    Place::topLeft(16, 52, 630, 240),     // orders, with a picture of the gestures
    YOUR_TURN,                            // move a marine
    BESIDE_A_LARGE_PANEL,                 // the profile
    Place::topLeft(16, 52, 600, 240),     // the tactical panel
    YOUR_TURN,                            // form a squad
    OVER_THE_MENU_BAR,                    // building
    ABOVE_THE_SHOP,                       // equip
    ABOVE_THE_SHOP,                       // structures
    Place::topLeft(16, 52, 560, 240),     // placing
    YOUR_TURN,                            // place it
    BESIDE_A_LARGE_PANEL,                 // a placed object
    OVER_A_PAGE,                          // maintenance
    OVER_A_PAGE,                          // after a quake
    TALK,                                 // on watch
};

// ---- Over the console: blockers, and the outlines that point the player to a slide's subject ----

// Lies over a part of the console for as long as both are shown, wherever the console's layout puts that part, and
// takes the presses meant for it. It cannot be a child of what it covers: a press on a control's child is the
// control's.
class ConsoleCover : public Behaviour {
public:
    Ref<SceneObject> target;
    Ref<SceneObject> cover;
    // When set, it shows only while this slide does; outside the tutorial run the slide is gone.
    Ref<SceneObject> slide;
    bool isForASlide = false;
    // Beyond the target's edges.
    float margin = 0;

private:
    void lateFrame() override {
        const bool isShown = target && target->isActive() && (!isForASlide || (slide && slide->isActiveSelf()));
        cover->setActive(isShown);
        if (isShown) {
            const Box2 box = frameOf(*target).bounds().inset(-margin);
            cover->get<UiRect>()->place = {{0, 0}, {0, 0}, box.min, box.max};
        }
    }
};

// A blocker over `target`, on `layer`, which fills the screen. It starts hidden. A small one, over a single icon,
// shows a lock in the icon's place.
SceneObject& addBlocker(SceneObject& layer, SceneObject& target, std::string name, bool showsLock = false) {
    SceneObject& blocker = Kit::group(layer, std::move(name));
    SceneObject& cover = Kit::panel(blocker, "cover", Place::fill(), Theme::CLEAR, BLOCKED);
    cover.get<Image>()->cornerCut = Theme::CONTROL_CUT;
    if (showsLock)
        Kit::icon(cover, "Lock", Place::centre(0, 0, 16, 16), Icon::Lock, Theme::TEXT);
    auto& follower = blocker.add<ConsoleCover>();
    follower.target = target;
    follower.cover = cover;
    return blocker.hide();
}

// An outline round `target`, on `layer`, shown while the slide is. Like a blocker it is not the target's child, which
// would take a place among a column's sections.
void addHighlight(SceneObject& layer, SceneObject& target, const Ref<SceneObject>& slide) {
    SceneObject& holder = Kit::group(layer, "tutorialHighlight");
    SceneObject& outline = Kit::panel(holder, "outline", Place::fill(), HIGHLIGHT, Theme::CLEAR);
    outline.get<Image>()->blocksPointer = false;
    outline.get<Image>()->edgeWidth = 3;
    auto& follower = holder.add<ConsoleCover>();
    follower.target = target;
    follower.cover = outline.hide();
    follower.slide = slide;
    follower.isForASlide = true;
    follower.margin = 3;
}

SceneObject& consolePart(GameScene& scene, const char* path) {
    return *scene.panel.find(path);
}

void addBlockers(GameScene& scene, Tutorial& tutorial, SceneObject& layer) {
    SceneObject& menuBar = consolePart(scene, "MenuBar");
    const auto block = [&layer](SceneObject& target, const char* name, bool showsLock = false) {
        return Ref<SceneObject>(addBlocker(layer, target, name, showsLock));
    };
    const auto page = [&menuBar](const char* label) -> SceneObject& {
        return *menuBar.find(fmt::format("Pages/{}", label));
    };

    tutorial.blockDroneMovementPanelMinimizeButton = block(consolePart(scene, "PanelDroneMovementMaximized/pad/resize"),
                                                           "blockDroneMovementPanelMinimizeButton", true);
    tutorial.blockDroneAttitudePanelMinimizeButton =
        block(consolePart(scene, "PanelDroneLookaroundMaximized/withoutBezel/pad/resize"),
              "blockDroneAttitudePanelMinimizeButton", true);
    tutorial.blockDroneAttitudeMaximizedPanel =
        block(consolePart(scene, "PanelDroneLookaroundMaximized"), "blockDroneAttitudeMaximizedPanel");
    tutorial.blockAllMenuOptions = block(menuBar, "blockAllMenuOptions");
    tutorial.blockStatusBar = block(*scene.canvas.find("MenuOptions"), "blockStatusBar");
    tutorial.blockDroneSelectionButton = block(*menuBar.find("View/Drone view"), "blockDroneSelectionButton");
    tutorial.blockSchematicSelectionButton = block(*menuBar.find("View/Map view"), "blockSchematicSelectionButton");
    tutorial.blockSettingsMenuOption = block(page("Settings"), "blockSettingsMenuOption");
    tutorial.blockEquipMenuOption = block(page("Equip"), "blockEquipMenuOption");
    tutorial.blockMarinesMenuOption = block(page("Marines"), "blockMarinesMenuOption");
    tutorial.blockMaintenanceMenuOption = block(page("Maintenance"), "blockMaintenanceMenuOption");
    tutorial.blockGameMenuOption = block(page("Game"), "blockGameMenuOption");
    tutorial.blockDroneMenuOption = block(page("Drone"), "blockDroneMenuOption");
    tutorial.blockTacticalMinimizedPanel =
        block(consolePart(scene, "TacticalPanelMinimized"), "blockTacticalMinimizedPanel");
    tutorial.blockMarineProfileMinimizedPanel =
        block(consolePart(scene, "marineProfileMinimized"), "blockMarineProfileMinimizedPanel");
    tutorial.BlockMarineProfileMinimizedExpandButton =
        block(consolePart(scene, "marineProfileMinimized/buttons/expand"), "BlockMarineProfileMinimizedExpandButton");

    // Under the whole bar's blocker, a button's own would only darken it further.
    Kit::whileShown(layer, [&tutorial] {
        for (const Ref<SceneObject>& single :
             {tutorial.blockSettingsMenuOption, tutorial.blockEquipMenuOption, tutorial.blockMarinesMenuOption,
              tutorial.blockMaintenanceMenuOption, tutorial.blockGameMenuOption, tutorial.blockDroneMenuOption,
              tutorial.blockDroneSelectionButton, tutorial.blockSchematicSelectionButton})
            single->find("cover")->get<Image>()->color =
                tutorial.blockAllMenuOptions->isActiveSelf() ? Theme::CLEAR : BLOCKED;
    });
}

// ---- The slides ----

constexpr float BUTTON_WIDTH = 150;

void addButtons(SceneObject& slide, Tutorial& tutorial, Form form, bool isLast) {
    const bool isStrip = form == Form::Strip;
    const Place quit = isStrip ? Place::bottomRight(CARD_INSET, 14, BUTTON_WIDTH, FOOTER)
                               : Place::bottomLeft(CARD_INSET, 14, BUTTON_WIDTH, FOOTER);
    const Place onwards = isStrip ? Place::topRight(CARD_INSET, 14, BUTTON_WIDTH, FOOTER)
                                  : Place::bottomRight(CARD_INSET, 14, BUTTON_WIDTH, FOOTER);
    Kit::button(slide, "quit", quit, "Quit tutorial", [&tutorial] { tutorial.quitTutorial(); });
    if (isLast)
        Kit::button(
            slide, "finish", onwards, "Finish", [&tutorial] { tutorial.quitTutorial(); }, Kit::Style::Main);
    else
        Kit::button(
            slide, "next", onwards, Icon::ChevronRight, "Next", [&tutorial] { tutorial.goToNextSlide(); },
            Kit::Style::Main);
}

// The line that the countdown counts down on, at the slide's top right.
Ref<Text> addCountdownLine(SceneObject& card) {
    SceneObject& line = Kit::group(card, "countdown", Place::topRight(CARD_INSET, 10, 230, 20));
    Kit::icon(line, "Icon", Place::left(0, 0, 16, 16), Icon::Clock, Theme::AMBER);
    Kit::label(line, "caption", Place::left(22, 0, 80, 20), "NEXT SLIDE", Theme::CAPTION.sized(12));
    return Kit::label(line, "countdownText", Place::right(0, 0, 120, 20), "in 30 seconds",
                      Theme::READOUT.sized(14).coloured(Theme::AMBER).rightAligned());
}

SceneObject& addSlide(SceneObject& parent, Tutorial& tutorial, int number, const TutorialSlide& words,
                      bool isYourTurn) {
    const SlidePlace& where = SLIDE_PLACES[std::size_t(number)];
    SceneObject& card =
        Kit::panel(parent, fmt::format("slide{}", number), where.place, Theme::TEAL, Theme::SOLID_PANEL);
    Image& badge =
        Kit::disc(card, "Badge", Place::topLeft(CARD_INSET, CARD_INSET, BADGE, BADGE), Theme::CONTROL, Theme::EDGE);
    Kit::icon(badge, "Icon", Place::fill(15), words.icon, isYourTurn ? Theme::TEAL : Theme::AMBER);
    const float textLeft = CARD_INSET + BADGE + 16;
    Kit::label(card, "number", Place::topLeft(textLeft, 14, 130, 16),
               fmt::format("{} {}/{}", isYourTurn ? "YOUR TURN" : "TUTORIAL", number + 1, Tutorial::SLIDE_COUNT),
               Theme::CAPTION.sized(12).coloured(isYourTurn ? Theme::TEAL : Theme::DIM));
    const float textRight = where.form == Form::Strip ? CARD_INSET + BUTTON_WIDTH + 20 : CARD_INSET;
    const float textBottom = where.form == Form::Strip ? 12 : FOOTER + 22;
    Kit::label(card, "title", Place{{0, 0}, {1, 0}, {textLeft, 32}, {-textRight, 66}}, words.title,
               Theme::TITLE.sized(24));
    Kit::label(card, "text", Place::fill(textLeft, 72, textRight, textBottom), words.text, Theme::BODY.sized(17));
    addButtons(card, tutorial, where.form, number == Tutorial::SLIDE_COUNT - 1);
    return card.hide();
}

// ---- Pictures for the slides that show something the console does not ----

// The autopilot's three commands, lit one after another.
void addAutopilotCycle(SceneObject& card) {
    SceneObject& strip = Kit::group(card, "autopilot", Place::topLeft(CARD_INSET, CARD_INSET + BADGE + 24, BADGE, 64));
    auto& cycle = strip.add<animateAutonomousButtonsTut>();
    const auto addIcon = [&strip](const char* name, Icon icon, const char* caption) {
        SceneObject& shown = Kit::group(strip, name);
        Kit::icon(shown, "Icon", Place::top(0, 0, 40, 40), icon, Theme::TEAL);
        Kit::label(shown, "caption", Place::top(0, 44, 0, 18), caption, Theme::CAPTION.sized(12).centred());
        return Ref<SceneObject>(shown.hide());
    };
    cycle.iconOne = addIcon("base", Icon::Home, "BASE");
    cycle.iconTwo = addIcon("dock", Icon::Battery, "DOCK");
    cycle.iconThree = addIcon("follow", Icon::Person, "FOLLOW");
    cycle.iconOne->show();
}

// A finger held down on a marine, then a tap on the ground where it should go.
void paintGestures(Painter& painter, Vec2 size) {
    const Vec2 hold{size.x * 0.25f, size.y / 2};
    const Vec2 tap{size.x * 0.75f, size.y / 2};
    painter.disc(hold, 6, Theme::TEAL);
    painter.ring(hold, 13, 2.5f, Theme::TEAL.withAlpha(0.8f));
    painter.ring(hold, 19, 1.5f, Theme::TEAL.withAlpha(0.4f));
    painter.disc(tap, 5, Theme::AMBER);
    painter.ring(tap, 12, 2, Theme::AMBER.withAlpha(0.6f));
    painter.line({hold.x + 26, hold.y}, {tap.x - 22, tap.y}, 2, Theme::DIM);
    painter.icon(Icon::ChevronRight, {tap.x - 22, tap.y}, 14, Theme::DIM);
}

// Between the slide's two buttons.
void addGestures(SceneObject& card) {
    SceneObject& picture = Kit::group(card, "gestures", Place::bottom(0, 8, 260, 62));
    Kit::drawing(picture, "drawing", Place::fill(0, 0, 0, 18), paintGestures);
    Kit::label(picture, "hold", Place::bottomLeft(0, 0, 130, 16), "HOLD: SELECT", Theme::CAPTION.sized(11).centred());
    Kit::label(picture, "tap", Place::bottomRight(0, 0, 130, 16), "TAP: ORDER", Theme::CAPTION.sized(11).centred());
}

// ---- What the slides look at ----

void addHighlights(GameScene& scene, const Tutorial& tutorial, SceneObject& layer) {
    const auto& slide = tutorial.slide;
    addHighlight(layer, *scene.canvas.find("MenuOptions/CreditBalance"), slide[3]);
    addHighlight(layer, consolePart(scene, "PanelDroneMovementMinimized"), slide[5]);
    addHighlight(layer, consolePart(scene, "PanelDroneLookaroundMinimized"), slide[5]);
    addHighlight(layer, consolePart(scene, "PanelDroneMovementMaximized"), slide[7]);
    addHighlight(layer, consolePart(scene, "marinesDropDown"), slide[9]);
    addHighlight(layer, consolePart(scene, "marineProfile"), slide[12]);
    addHighlight(layer, consolePart(scene, "TacticalPanel"), slide[13]);
    addHighlight(layer, consolePart(scene, "objectPlacementControls"), slide[18]);
    addHighlight(layer, consolePart(scene, "objectProfile"), slide[20]);
}

void addSlides(SceneObject& root, Tutorial& tutorial) {
    const std::vector<TutorialSlide> slides = allTutorialSlides();
    std::array<Ref<Text> Tutorial::*, Tutorial::SLIDE_COUNT> countdownLine{};
    countdownLine[6] = &Tutorial::slideSixCountdownText;
    countdownLine[8] = &Tutorial::slideEightCountdownText;
    countdownLine[11] = &Tutorial::slideElevenCountdownText;
    countdownLine[14] = &Tutorial::slideFourteenCountdownText;
    countdownLine[19] = &Tutorial::slideNineteenCountdownText;

    for (int number = 0; number < Tutorial::SLIDE_COUNT; ++number) {
        const auto line = countdownLine[std::size_t(number)];
        SceneObject& card = addSlide(root, tutorial, number, slides.at(std::size_t(number)), line != nullptr);
        tutorial.slide[std::size_t(number)] = card;
        if (line)
            tutorial.*line = addCountdownLine(card);
    }
    addAutopilotCycle(*tutorial.slide[7]);
    addGestures(*tutorial.slide[10]);
}

// While a strip lies along the foot of the screen over Maintenance, the page ends above it, so that the strip hides
// none of the rows that it is about; the list scrolls for the rest.
void makeRoomForStripsOverMaintenance(GameScene& scene, Tutorial& tutorial, SceneObject& root) {
    UiRect& page = *consolePart(scene, "allObjectProfiles").get<UiRect>();
    Kit::whileShown(root, [&page, &tutorial] {
        const bool isStripShown = std::ranges::any_of(std::array{21, 22}, [&tutorial](int number) {
            const Ref<SceneObject>& slide = tutorial.slide[std::size_t(number)];
            return slide && slide->isActiveSelf();
        });
        page.place = BattleLayout::PAGE;
        if (isStripShown)
            page.place.offsetMax.y = -(OVER_A_PAGE.place.offsetMax.y - OVER_A_PAGE.place.offsetMin.y + 14);
    });
}

SceneObject& addLeavingNotice(SceneObject& root) {
    SceneObject& notice = Kit::panel(root, "quittingTutorial", BattleLayout::NOTICE, Theme::TEAL, Theme::SOLID_PANEL);
    Kit::label(notice, "Text", Place::fill(12, 4, 12, 4), "Leaving the tutorial...", Theme::HEADING.centred());
    return notice.hide();
}

// Where the wave number would be: the tutorial has none.
void addTrainingMark(GameScene& scene) {
    SceneObject& bar = *scene.canvas.find("MenuOptions");
    SceneObject& mark = Kit::panel(bar, "trainingMark", Place::left(220, 0, 150, 28), Theme::TEAL, Theme::CLEAR);
    mark.get<Image>()->cornerCut = Theme::CONTROL_CUT;
    Kit::label(mark, "Text", Place::fill(8, 2, 8, 2), "TRAINING",
               Theme::READOUT.sized(15).coloured(Theme::TEAL).centred());
    bar.add<hideIfNotTutorialMode>().objectToHide = mark.hide();
    Kit::whileShown(mark, [waveNumber = bar.find("WaveNumber")->get<Text>()] { waveNumber->setEnabled(false); });
}

void wireTutorial(GameScene& scene, Tutorial& tutorial, SceneObject& root) {
    tutorial.buttonClickSound = scene.click;
    tutorial.gameSettingsScript = scene.settings;
    tutorial.menuOptionsControllerScript = scene.menu;
    tutorial.menuButtonsControllerScript = scene.menuButtons;
    tutorial.sceneSelector = scene.selector;
    tutorial.optionsInventoryScript = scene.panel.find("optionsInventory")->get<OptionsInventory>();
    tutorial.objectProfile = scene.panel.find("objectProfile");
    tutorial.objectProfileMinimized = scene.panel.find("objectProfileMinimized");

    SceneObject& countdown = Kit::group(root, "nextSlideCountdown").hide();
    auto& counter = countdown.add<NextSlideCountdown>();
    counter.tutorialController = tutorial;
    tutorial.nextSlideCountdownScript = counter;
    tutorial.nextSlideCountdownGO = countdown;
}

} // namespace

void addTutorial(GameScene& scene) {
    SceneObject& canvas = Kit::canvas("CanvasTutorial", BattleLayout::TUTORIAL_ORDER);
    SceneObject& root = Kit::group(canvas, "tutorial");
    auto& tutorial = root.add<TutorialController>();
    // From back to front.
    tutorial.blockWholeScreen = Kit::blocker(root, "blockWholeScreen", Theme::SCRIM.withAlpha(0.18f)).hide();
    addBlockers(scene, tutorial, Kit::group(root, "blockers"));
    SceneObject& highlights = Kit::group(root, "highlights");
    wireTutorial(scene, tutorial, root);
    addSlides(root, tutorial);
    tutorial.quittingTutorial = addLeavingNotice(root);
    addHighlights(scene, tutorial, highlights);
    makeRoomForStripsOverMaintenance(scene, tutorial, root);
    addTrainingMark(scene);
    TutorialLocks::tutorial = root.hide();
}

} // namespace lw
