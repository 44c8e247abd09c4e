/*
 * Builds what appears when a wave ends: the breach overlay, the complete and failed windows, and
 * the messages about saving. Both windows come from addEndWindow, which lays out the shared frame,
 * reason and tallies and returns the script, so that the caller can add its own lines and buttons.
 * The widgets are handed to the window scripts, the menu and WaveEndLinks, through which the game
 * later fills and shows them. Canvas orders do the stacking: the overlay is one below the windows
 * and the save messages one above.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/breach_overlay.h"
#include "content/screens/slot_button.h"
#include "content/templates/effects.h"
#include "game/control/wave_end_links.h"
#include "game/control/wave_end_screens.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/timer_components.h"
#include "game/interface/menu_options_controller_script.h"

namespace lw {
namespace {

// Serves as the margin on both sides, for the buttons and slots too. The failed window is 428 wide
// because 28 + 372 + 28 makes 428, and the complete window has its divider at that same x.
constexpr float TALLY_LEFT = 28;
// The reason above runs from 72 to 124, which leaves a gap of 8 before the first tally.
constexpr float TALLY_TOP = 132;
constexpr float TALLY_PITCH = 40;
constexpr float TALLY_WIDTH = 372;

// Refers to objects that the window owns. The value is a sibling of the heading, not its child, so
// hiding a whole line means hiding both.
struct Tally {
    SceneObject& heading;
    Text& value;
};

Tally addTally(SceneObject& window, int line, const std::string& name, std::string heading, Color color,
               float roomOnTheRight = 0) {
    const float y = TALLY_TOP + TALLY_PITCH * float(line);
    Text& caption =
        Kit::label(window, name + "Heading", Place::topLeft(TALLY_LEFT, y, TALLY_WIDTH, 36), std::move(heading));
    // A child of the caption, so it disappears along with the heading.
    Kit::box(caption, "Rule", Place::bottom(0, -2, 0, 1), Theme::EDGE.withAlpha(0.6f));
    const Place valuePlace = Place::topLeft(TALLY_LEFT, y, TALLY_WIDTH - roomOnTheRight, 36);
    Text& value = Kit::label(window, name + "Value", valuePlace, "", {Font::MonoBold, 20, color, Align::End});
    return {caption.object(), value};
}

WaveEndTallies addFightTallies(SceneObject& window, int minersLine) {
    constexpr float TARGET_WIDTH = 54;
    WaveEndTallies tallies;
    tallies.hostilesDispatched = addTally(window, 0, "hostilesDispatched", "Hostiles dispatched", Theme::TEXT).value;
    tallies.creditsEarned = addTally(window, 1, "creditsEarned", "Credits earned", Theme::AMBER).value;
    const Tally miners = addTally(window, minersLine, "minersRescued", "Miners rescued", Theme::TEXT, TARGET_WIDTH);
    tallies.minersRescuedHeading = miners.heading;
    tallies.minersRescued = miners.value;
    // Fills the 54 units that the rescued count left free: that count ends at 28 + 372 - 54 = 346,
    // and the target runs from there to 400, in line with the right end of the other tallies.
    tallies.minersRescuedTarget =
        Kit::label(window, "minersRescuedTargetValue",
                   Place::topLeft(TALLY_LEFT + TALLY_WIDTH - TARGET_WIDTH, TALLY_TOP + TALLY_PITCH * float(minersLine),
                                  TARGET_WIDTH, 36),
                   "", {Font::Mono, 20, Theme::DIM, Align::End});
    return tallies;
}

// What sets one end window apart. The miners' tally comes below the lines that only this window has.
struct Ending {
    const char* canvas;
    const char* fanfare;
    const char* window;
    Place place;
    const char* title;
    Color color;
    int minersLine;
};

// Each end window is on a canvas of its own, which sounds the fanfare when it is shown, and opens with why the wave
// ended, which `reason` shows, and the fight's tallies. The controller keeps the canvas and the window's script.
template <class Script>
Script& addEndWindow(const Ending& ending, Ref<Text> Script::*reason, Ref<SceneObject>& canvasField,
                     Ref<Script>& scriptField) {
    // Hidden before the sound is added, so that the canvas is not up while a sound that plays on
    // enabling is being attached.
    SceneObject& canvas = Kit::canvas(ending.canvas, BattleLayout::END_WINDOW_ORDER).hide();
    addConsoleSound(canvas, ending.fanfare, Playing::OnEnable);
    const Kit::Window window =
        Kit::modal(canvas.addChild("border"), ending.window, ending.place, ending.title, {}, ending.color);
    auto& script = window.root.add<Script>();
    // The two scripts name this field differently, so the caller passes a pointer to the member.
    // The tallies, by contrast, must be called `tallies` in any script used here.
    script.*reason = Kit::label(window.root, "Reason", Place::topLeft(TALLY_LEFT, 72, TALLY_WIDTH, 52), "",
                                Theme::LABEL.coloured(ending.color).fitted(TextFit::Wrap));
    script.tallies = addFightTallies(window.root, ending.minersLine);
    // This is the whole canvas, although the fields passed in are named after windows. Showing the
    // inner window alone would leave the canvas hidden and its fanfare silent.
    canvasField = canvas;
    scriptField = script;
    return script;
}

void addMainMenuButton(SceneObject& window, SceneSelectorScript& selector) {
    Kit::button(window, "MainMenu", Place::bottomLeft(TALLY_LEFT, 24, 176, 52), Icon::Home, "Main menu",
                [&selector] { selector.goToGameMode(); });
}

// The place is fixed at the bottom right, so the complete window's two actions lie on top of each
// other. The object is returned so that the script can choose which one is up. In the failed
// window the main menu button ends at 204 and this one starts at 212, so there is little room for
// wider buttons.
SceneObject& addMainAction(SceneObject& window, const char* name, const char* label, Kit::Action onClick) {
    return Kit::button(window, name, Place::bottomRight(TALLY_LEFT, 24, 188, 52), label, std::move(onClick),
                       Kit::Style::Main)
        .object();
}

void addSlots(SceneObject& window, WaveCompleteScreenScript& script, MenuOptionsControllerScript& menu) {
    script.divider = Kit::box(window, "Divider", Place::topLeft(428, 80, 1, 260), Theme::EDGE).object();
    script.saveGameProgressPrompt =
        Kit::label(window, "SavePrompt", Place::topRight(TALLY_LEFT, 72, 396, 52), "Tap a slot to save your progress")
            .object();
    SceneObject& slots = Kit::column(window, "Slots", Place::topRight(TALLY_LEFT, TALLY_TOP, 396, 208));
    // The script's array decides how many slots there are. Players and saveGameSlot count from 1
    // but the array from 0, so slot 1 is stored at index 0. The callback copies the number, since
    // the loop variable is gone by the time of a tap.
    for (int number = 1; number <= std::ssize(script.saveGameSlot); ++number) {
        const SlotButton slot = addSlotButton(slots, number, [&menu, number] { menu.saveGameSlot(number); });
        script.saveGameSlot[number - 1] = {slot.button.object(), slot.firstLine, slot.secondLine, slot.emptyLabel};
    }
}

void addCompleteWindow(GameScene& scene) {
    auto& script = addEndWindow({"WaveCompleteCanvas", "waveComplete", "waveCompleteWindow",
                                 Place::centre(0, 0, 880, 440), "Wave complete", Theme::TEAL, 4},
                                &WaveCompleteScreenScript::waveCompletedPrematurelyReason,
                                WaveEndLinks::waveCompleteWindow, WaveEndLinks::waveCompleteScreen);
    SceneObject& window = script.object();
    script.waveCompletionBonus = addTally(window, 2, "waveCompletionBonus", "Completion reward", Theme::AMBER).value;
    // The heading and the value are kept separately in WaveEndLinks, so that the line can be shown
    // or hidden as a pair when there is an early bonus or none.
    const Tally early = addTally(window, 3, "earlyCompletionBonus", "Early completion bonus", Theme::AMBER);
    WaveEndLinks::waveCompleteEarlyCompletionHeading = early.heading;
    WaveEndLinks::waveCompleteEarlyCompletionField = early.value.object();

    addSlots(window, script, scene.menu);
    addMainMenuButton(window, scene.selector);
    script.nextWaveButton =
        addMainAction(window, "NextWave", "Next wave", [&menu = scene.menu] { menu.nextWaveClicked(); });
    script.rescuePartyButton = addMainAction(window, "RescueParty", "Meet the rescue", [&selector = scene.selector] {
        selector.resetStatics();
        selector.goToRescuePartyArrivalGameComplete();
    });
}

void addFailedWindow(GameScene& scene) {
    auto& script = addEndWindow({"WaveFailedCanvas", "waveFailed", "waveFailedWindow", Place::centre(0, 0, 428, 360),
                                 "Wave failed", Theme::RED, 2},
                                &WaveFailedScreenScript::reasonForFailure, WaveEndLinks::waveFailedWindow,
                                WaveEndLinks::waveFailedScreen);
    SceneObject& window = script.object();
    addMainMenuButton(window, scene.selector);
    script.retryWaveButton =
        addMainAction(window, "RetryWave", "Retry wave", [&menu = scene.menu] { menu.retryWaveClicked(); });
}

// The messages share one place, so one should be hidden before another is shown. They come back
// hidden.
SceneObject& addSaveMessage(SceneObject& canvas, const char* name, Icon icon, const char* text, Color color) {
    SceneObject& message = Kit::panel(canvas, name, Place::centre(0, 260, 440, 52), color, Theme::SOLID_PANEL);
    Kit::icon(message, "Icon", Place::left(16, 0, 26, 26), icon, color);
    Kit::label(message, "Text", Place::fill(56, 0, 16, 0), text, Theme::LABEL.coloured(color));
    return message.hide();
}

// On a canvas of their own, because the console's is hidden behind an end window.
void addSaveMessages(MenuOptionsControllerScript& menu) {
    // The canvas itself stays up; the messages on it are what is shown and hidden.
    SceneObject& canvas = Kit::canvas("SaveMessages", BattleLayout::END_WINDOW_ORDER + 1);
    // Unlike the other two, this one has no timer, so the code that shows it must also hide it
    // once the save is done.
    menu.savingGameMessage = addSaveMessage(canvas, "saving", Icon::Clock, "Working...", Theme::TEXT);
    menu.gameSavedSuccessfullyMessage = addSaveMessage(canvas, "saved", Icon::Check, "Game saved.", Theme::TEAL);
    menu.gameSavedSuccessfullyMessage->add<disableAfterSeconds>().timeToLive = 3;
    addConsoleSound(*menu.gameSavedSuccessfullyMessage, "purchase", Playing::OnEnable);
    menu.gameSaveFailedMessage =
        addSaveMessage(canvas, "failed", Icon::Warning, "Save failed. Nothing was overwritten.", Theme::RED);
    // Stays for 8 seconds against 3 for a success, which gives more time to read that the save did
    // not go through.
    menu.gameSaveFailedMessage->add<disableAfterSeconds>().timeToLive = 8;
    addConsoleSound(*menu.gameSaveFailedMessage, "refusal", Playing::OnEnable);
}

// Sits one order below the end windows, so a window opened during a breach stays readable over it.
// The overlay starts hidden, and the clips are only looked up here, not played.
void addBreach() {
    WaveEndLinks::bloodSplatterObject =
        addBreachOverlay(Kit::canvas("BreachCanvas", BattleLayout::END_WINDOW_ORDER - 1)).hide();
    WaveEndLinks::audioDoorsBreached = AudioClip::named("doorsBreached");
    WaveEndLinks::audioTheyreInsideTheBuilding = AudioClip::named("theyreInsideTheBuilding");
    WaveEndLinks::audioTheyveFoundMe = AudioClip::named("theyveFoundMe");
    WaveEndLinks::audioHorribleDeath = AudioClip::named("horribleDeath");
}

} // namespace

void addEndWindows(GameScene& scene) {
    addBreach();
    addCompleteWindow(scene);
    addSaveMessages(scene.menu);
    addFailedWindow(scene);
}

} // namespace lw
