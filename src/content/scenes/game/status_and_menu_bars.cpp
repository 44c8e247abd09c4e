/*
 * Builds the status bar with its read-outs and the menu bar with its page and view buttons. The
 * read-outs start empty and are handed to the console script and ConsoleLinks, for game code to
 * fill. The page buttons come from a table that ties a label to the handler it calls and to the
 * field that receives its highlight. The highlights of the two view buttons are not handed out:
 * ViewButtons sets them itself every frame from RunState.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "engine/ui/font.h"
#include "game/control/run_state.h"
#include "game/interface/console_links.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/support/control_modes.h"

namespace lw {
namespace {

using Console = MenuOptionsControllerScript;
using MenuBar = MenuButtonsControllerScript;

// One page button as data. Both pointers are to members, so the table can be a constant and meets
// the scene's scripts only when the bar is built: open is called on the menu bar's script, and
// highlight picks the console's field that receives the selected look.
struct MenuEntry {
    const char* label;
    void (MenuBar::*open)();
    Ref<SceneObject> Console::*highlight;
};

// The buttons stand in the row in this order. Labels and member names do not always agree, as with
// "Equip" and buttonInventorySelected or "Game" and buttonResetSelected, so go by the members when
// changing an entry.
constexpr MenuEntry MENU[] = {
    {"Settings", &MenuBar::settingsButtonClicked, &Console::buttonSettingsSelected},
    {"Equip", &MenuBar::equipButtonClicked, &Console::buttonInventorySelected},
    {"Marines", &MenuBar::marinesButtonClicked, &Console::buttonMarinesSelected},
    {"Maintenance", &MenuBar::maintenanceButtonClicked, &Console::buttonObjectsSelected},
    {"Game", &MenuBar::buttonGameClicked, &Console::buttonResetSelected},
    {"Drone", &MenuBar::buttonDroneManagementClicked, &Console::buttonDroneManagementSelected},
};

// Also keeps the page buttons clear of the view buttons. The view row ends 16 from the right edge,
// so it reaches 16 + 236 = 252 inwards, and the page row stops at 236 + 40 = 276, which leaves a
// gap of 24.
constexpr float VIEW_BUTTONS_WIDTH = 236;
// Between a bar button's edge and its label, as in every button of the kit.
constexpr float LABEL_MARGIN = 8;

// Lights the button of the view that is shown, whatever switched to it.
class ViewButtons : public Behaviour {
public:
    Ref<SceneObject> droneViewHighlight;
    Ref<SceneObject> mapViewHighlight;

private:
    // Both highlights follow the same state, so one is lit and the other dark after each call. The
    // two references must be filled before the first call; addViewButtons does so right after it
    // adds the behaviour.
    void lateFrame() override {
        droneViewHighlight->setActive(!RunState::isMapShown());
        mapViewHighlight->setActive(RunState::isMapShown());
    }
};

// Returns the button's selected look, which lies over it and starts hidden. On a narrow screen a long label takes
// the room that it needs from the short ones, rather than shrinking alone.
SceneObject& addBarButton(SceneObject& row, const char* label, float textSize, Kit::Action onClick) {
    // The text is measured at size 1 and then scaled. A label that measures 5 wide needs 5 * 19 +
    // 2 * 8 = 111 at text size 19.
    const float labelWidth = layOutText(label, Font::TitleBold).size.x * textSize + 2 * LABEL_MARGIN;
    Button& button = Kit::button(row, label, Place::cell().atLeast(labelWidth), label, std::move(onClick));
    Kit::labelOf(button).style = Theme::BUTTON.sized(textSize).fitted(TextFit::Shrink);
    SceneObject& highlight = Kit::panel(button, "Selected", Place::fill(), Theme::CLEAR, Theme::TEAL);
    highlight.get<Image>()->cornerCut = Theme::CONTROL_CUT;
    // The highlight covers the whole button, so it has to let the pointer through, or a lit button
    // could no longer be clicked.
    highlight.get<Image>()->blocksPointer = false;
    // The highlight's panel hides the button's own label, so it carries a second one with the same
    // text and size in a colour that suits the teal.
    Kit::label(highlight, "Text", Place::fill(LABEL_MARGIN, 3, LABEL_MARGIN, 3), label,
               {Font::TitleBold, textSize, Theme::INK, Align::Centre});
    return highlight.hide();
}

void addStatusBar(SceneObject& canvas, Console& console) {
    SceneObject& bar = Kit::box(canvas, "MenuOptions", BattleLayout::STATUS_BAR, Theme::SOLID_PANEL).object();
    Kit::box(bar, "Rule", Place::bottom(0, 0, 0, 1.5f), Theme::EDGE);
    const TextStyle readout = Theme::READOUT.sized(17);
    console.creditAmountTextField =
        Kit::label(bar, "CreditBalance", Place::left(16, 0, 196, 28), "", Theme::CREDITS.sized(17));
    console.waveNumberTextField = Kit::label(bar, "WaveNumber", Place::left(220, 0, 140, 28), "", readout);
    console.waveCompletionPercentageTextField =
        Kit::label(bar, "WaveCompletionPercentage", Place::left(376, 0, 216, 28), "", readout);
    ConsoleLinks::countMinersRescuedTextField =
        Kit::label(bar, "CountMinersRescued", Place::left(606, 0, 230, 28), "", readout);
}

void addViewButtons(SceneObject& bar) {
    SceneObject& row = Kit::row(bar, "View", Place::right(16, 0, VIEW_BUTTONS_WIDTH, Theme::CONTROL_HEIGHT), 6);
    auto& buttons = row.add<ViewButtons>();
    // A click on the view that is already shown does nothing, so its mode is not selected a second
    // time. The map button does the same with the test reversed.
    buttons.droneViewHighlight = addBarButton(row, "Drone view", 17, [] {
        if (RunState::isMapShown())
            ControlModes::controlModeDroneSelected();
    });
    buttons.mapViewHighlight = addBarButton(row, "Map view", 17, [] {
        if (!RunState::isMapShown())
            ControlModes::controlModeMapSelected();
    });
}

void addMenuBar(GameScene& scene) {
    SceneObject& bar = Kit::box(scene.panel, "MenuBar", BattleLayout::MENU_BAR, Theme::SOLID_PANEL).object();
    Kit::box(bar, "Rule", Place::top(0, 0, 0, 1.5f), Theme::EDGE);
    SceneObject& row = Kit::row(bar, "Pages", Place::fill(16, 8, VIEW_BUTTONS_WIDTH + 40, 8), 6);
    // The click action keeps a reference to its entry after the loop has ended. That works because
    // MENU lasts as long as the program; a table local to this function would leave the reference
    // dangling. The menu script is held by reference too and must outlive the buttons.
    for (const MenuEntry& entry : MENU)
        scene.menu.*entry.highlight =
            addBarButton(row, entry.label, 19, [&menuBar = scene.menuButtons, &entry] { (menuBar.*entry.open)(); });
    addViewButtons(bar);
}

} // namespace

void addStatusAndMenuBars(GameScene& scene) {
    addStatusBar(scene.canvas, scene.menu);
    addMenuBar(scene);
}

} // namespace lw
