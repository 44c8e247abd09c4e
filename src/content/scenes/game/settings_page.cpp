/*
 * Builds the console's settings window, with a tab for the drone camera and one for the terminal.
 * Most controls are stored in DroneConsole or ConsoleLinks, and their callbacks drop the new
 * value, so a handler that needs it has to read the control through its link. The shoulder lights
 * are the exception: their handler is given the new state. The tab buttons only call
 * showSettingsTab, and the menu controller holds both the buttons and the tabs.
 */
#include "content/scenes/game/game_scene.h"
#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "game/interface/console_links.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/overlay_settings.h"
#include "game/support/control_modes.h"
#include "game/support/drone_console.h"

namespace lw {
namespace {

using Theme::CONTROL_HEIGHT;

// A tenth of the slider's range from 0 to 1, so the picture starts close to the NONE end.
constexpr float DEFAULT_GLITCH = 0.1f;
// The room under the row of tab buttons. Both tabs fill it, so they would overlap if shown
// together.
const Place TAB = Place::fill(0, CONTROL_HEIGHT + Theme::MARGIN, 0, 0);

// A slider from 0 to 1, with a word for each end.
Slider& addSlider(SceneObject& tab, const char* name, const char* caption, const char* low, const char* high,
                  float value, Kit::Action changed) {
    // The caption and the two end words have fixed widths, 200 and 44, so the sliders in a tab
    // line up whatever their texts.
    SceneObject& line = Kit::row(tab, name, Place::cell(0, CONTROL_HEIGHT));
    Kit::label(line, "caption", Place::cell(200), caption);
    Kit::label(line, "low", Place::cell(44), low, Theme::CAPTION.rightAligned());
    // The action is copied into the callback, which outlives this call.
    Slider& slider = Kit::slider(line, "slider", Place::cell(), 0, 1, [changed](float) { changed(); });
    Kit::label(line, "high", Place::cell(44), high, Theme::CAPTION);
    // The caption is a label of its own, so the slider needs the name given to it separately.
    slider.accessibleName = caption;
    // The caller stores the slider in its link only after this function returns, so nothing that
    // runs during setValue can find the new slider there.
    slider.setValue(value);
    return slider;
}

// It starts on.
Toggle& addToggle(SceneObject& parent, const char* name, const char* text, Kit::Action changed = {}) {
    // Without an action given, this callback would call an empty one. A caller that leaves it out
    // has to replace onChange, as the shoulder lights do.
    Toggle& toggle = Kit::toggle(parent, name, Place::cell(0, CONTROL_HEIGHT), text, [changed](bool) { changed(); });
    toggle.setOn(true);
    return toggle;
}

SceneObject& addDroneTab(SceneObject& body) {
    SceneObject& tab = Kit::column(body, "settingsDrone", TAB);
    // The value counts towards SOLID, in spite of the word transparency: 1 is fully solid and 0 is
    // clear. The overlay slider of the other tab runs the same way.
    DroneConsole::hudTransparencySlider = addSlider(tab, "hud", "HUD transparency", "CLEAR", "SOLID", 1,
                                                    [] { DroneConsole::settingsDroneHUDTransparencyChanged(); });
    ConsoleLinks::settingsDroneVideoGlitchSlider =
        addSlider(tab, "glitch", "Video glitch", "NONE", "HEAVY", DEFAULT_GLITCH,
                  OverlaySettings::settingsDroneVideoGlitchSliderChanged);
    DroneConsole::settingsDroneDisplayRotorBladesToggle =
        addToggle(tab, "rotors", "Show rotor blades", [] { DroneConsole::toggleDisplayOfRotorBlades(); });
    return tab;
}

SceneObject& addTerminalTab(SceneObject& body) {
    SceneObject& tab = Kit::column(body, "settingsTerminal", TAB);
    ConsoleLinks::settingsTerminalOverlaysTransparencySlider =
        addSlider(tab, "overlays", "Overlay transparency", "CLEAR", "SOLID", 1,
                  OverlaySettings::settingsTerminalOverlaysTransparencySliderChanged);

    // Two columns, so the six toggles below make three rows, filled in the order in which they are
    // added.
    SceneObject& toggles = Kit::grid(tab, "toggles", Place::cell(), 2, CONTROL_HEIGHT);
    ConsoleLinks::toggleMarineLabels =
        addToggle(toggles, "labels", "Name labels", OverlaySettings::settingsDisplayNameLabelsVisibilityChanged);
    // This one replaces onChange because it has to know the new state, to pick one of two calls.
    // It has no link, so it cannot be read from elsewhere as the others can.
    addToggle(toggles, "torches", "Shoulder lights").onChange = [](bool isOn) {
        isOn ? ControlModes::turnOnAllMarineTorches() : ControlModes::turnOffAllMarineTorches();
    };
    ConsoleLinks::toggleHealthBarsMarines =
        addToggle(toggles, "marineBars", "Marine health bars",
                  OverlaySettings::settingsTerminalHealthbarVisibilityMarinesChanged);
    ConsoleLinks::toggleHealthBarsDefenses =
        addToggle(toggles, "defenceBars", "Defence health bars",
                  OverlaySettings::settingsTerminalHealthbarVisibilityDefensiveChanged);
    ConsoleLinks::toggleHealthBarsStructures =
        addToggle(toggles, "structureBars", "Structure health bars",
                  OverlaySettings::settingsTerminalHealthbarVisibilityStructuralChanged);
    ConsoleLinks::toggleHealthBarsMisc = addToggle(toggles, "miscBars", "Other health bars",
                                                   OverlaySettings::settingsTerminalHealthbarVisibilityMiscChanged);
    return tab;
}

// Gives each tab two buttons, a selected and a normal one, with the same action. The two of a tab
// are neighbours in the row, so with one of each pair hidden the drone camera still comes before
// the terminal.
void addTabButtons(MenuOptionsControllerScript& menu, SceneObject& body) {
    SceneObject& tabs = Kit::row(body, "tabs", Place::top(0, 0, 0, CONTROL_HEIGHT));
    // The inner callback copies the flag and refers to the menu itself, since it runs long after
    // this helper and its parameters are gone.
    const auto tabButton = [&](const char* name, bool isDroneTab, Kit::Style style) -> SceneObject& {
        return Kit::button(
                   tabs, name, Place::cell(), isDroneTab ? "Drone camera" : "Terminal",
                   [&menu, isDroneTab] { menu.showSettingsTab(isDroneTab); }, style)
            .object();
    };
    menu.settingsDroneButtonSelected = tabButton("droneSelected", true, Kit::Style::Selected);
    menu.settingsDroneButtonNotSelected = tabButton("drone", true, Kit::Style::Normal);
    menu.settingsTerminalButtonSelected = tabButton("terminalSelected", false, Kit::Style::Selected);
    menu.settingsTerminalButtonNotSelected = tabButton("terminal", false, Kit::Style::Normal);
}

} // namespace

void addSettingsPage(GameScene& scene) {
    // addScreenPanel finds this page by the name optionsSettings, so the two have to change
    // together.
    const Kit::Window page =
        Kit::window(scene.panel, "optionsSettings", BattleLayout::SETTINGS_PAGE, "Console settings",
                    [&buttons = scene.menuButtons] { buttons.closeSettingsButtonClicked(); });
    // Given the same action as the window, so that either way of closing goes through the menu
    // buttons' controller.
    scene.menu.settingsMenuOptions =
        Kit::opened(page.root, [&buttons = scene.menuButtons] { buttons.closeSettingsButtonClicked(); });
    addTabButtons(scene.menu, page.body);
    scene.menu.settingsDrone = addDroneTab(page.body);
    scene.menu.settingsTerminal = addTerminalTab(page.body);
}

} // namespace lw
