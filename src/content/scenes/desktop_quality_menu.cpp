/*
 * Builds the graphics settings as a tree of controls and wires them to a settingsMenu.
 * addDesktopQualityMenu() makes the canvas and the menu, then its helpers add the rows from top to
 * bottom, store the controls and readouts in the menu's fields, and have changes call the menu's
 * methods. The list of resolutions is laid over the rows, at a height worked out from their
 * number.
 */
#include "content/scenes/front_end.h"
#include "content/screens/kit.h"
#include "engine/graphics/quality.h"
#include "engine/scene/scene.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/settings_menu.h"

namespace lw {
namespace {

using Menu = settingsMenu;
using Theme::CONTROL_HEIGHT;

// Names the template in defineResolutionButton() and again in the menu's resButtonPrefab, which
// have to agree.
constexpr const char* RESOLUTION_BUTTON = "ResolutionButton";
constexpr float CAPTION_WIDTH = 190;
// Room for the longest reading, "8x Multi Sampling", at full size.
constexpr float VALUE_WIDTH = 200;
constexpr float ROW_SPACING = 6;
// Above every screen of the game.
constexpr int SORTING_ORDER = 500;

void defineResolutionButton() {
    Scene::defineTemplate(RESOLUTION_BUTTON, [](SceneObject& root) {
        root.add<UiRect>(Place::cell(0, CONTROL_HEIGHT));
        Kit::button(root, "Button", Place::fill(), "");
    });
}

// A captioned slider of whole steps, with the name of its value beside it.
Slider& addSliderRow(SceneObject& column, const char* caption, float max, float value, Ref<Text>& valueText,
                     std::function<void()> changed) {
    SceneObject& row = Kit::row(column, caption, Place::cell(0, CONTROL_HEIGHT), 10);
    Kit::label(row, "Caption", Place::cell(CAPTION_WIDTH), caption);
    // The new value is dropped, as the callbacks take no argument; the slider itself is kept in
    // the menu's fields.
    Slider& slider = Kit::slider(row, "Slider", Place::cell(), 0, max, [changed](float) { changed(); });
    slider.wholeNumbers = true;
    slider.accessibleName = caption;
    slider.setValue(value);
    valueText = Kit::label(row, "Value", Place::cell(VALUE_WIDTH), "", Theme::READOUT.coloured(Theme::TEAL));
    return slider;
}

void addSliders(SceneObject& column, Menu& menu) {
    const Quality& quality = Quality::current();
    // Levels count from 0, so the last is one less than the number of names.
    menu.qualityLevelSlider = addSliderRow(column, "Quality level", float(Quality::LEVEL_NAMES.size() - 1),
                                           float(quality.level), menu.qualityText, [&menu] { menu.SetQuality(); });
    menu.antiAliasSlider =
        addSliderRow(column, "Anti-aliasing", 3, 1, menu.antiAliasText, [&menu] { menu.SetAntiAlias(); });
    menu.shadowResolutionSlider = addSliderRow(column, "Shadow detail", 3, float(quality.shadowResolution),
                                               menu.shadowText, [&menu] { menu.SetShadowResolution(); });
    // textureLimit counts the other way: a limit of 0 puts the slider at 3, its far end, and a
    // limit of 1 puts it at 2.
    menu.textureQualitySlider = addSliderRow(column, "Texture detail", 3, float(3 - quality.textureLimit),
                                             menu.textureText, [&menu] { menu.SetTextureQuality(); });
    menu.anisotropicModeSlider = addSliderRow(column, "Anisotropic filter", 2, float(quality.anisotropy),
                                              menu.anisotropicModeText, [&menu] { menu.SetAnisotropicFiltering(); });
    Slider& level = addSliderRow(column, "Filter level", 16, float(quality.anisotropyLevel), menu.anisotropicLevelText,
                                 [&menu] { menu.SetAnisotropicFilteringLevel(); });
    // addSliderRow() starts its range at 0, so the lower end is raised here, which leaves 1 to 16.
    level.minValue = 1;
    menu.anisotropicLevelSlider = level;
}

void addToggles(SceneObject& column, Menu& menu) {
    // Three columns, so that the toggles share one row. A fourth toggle would need a second row,
    // and a higher ROWS_ABOVE_RESOLUTION.
    SceneObject& row = Kit::grid(column, "Toggles", Place::cell(0, CONTROL_HEIGHT), 3, CONTROL_HEIGHT);
    menu.windowedModeToggle =
        Kit::toggle(row, "Windowed", Place::cell(), "Windowed", [&menu](bool) { menu.SetWindowedMode(); });
    menu.vSyncToggle = Kit::toggle(row, "VSync", Place::cell(), "Vertical sync", [&menu](bool) { menu.SetVSync(); });
    menu.FPSToggle = Kit::toggle(row, "FPS", Place::cell(), "Frame counter", [&menu](bool) { menu.ShowFPS(); });
}

void addResolutionRow(SceneObject& column, Menu& menu) {
    SceneObject& row = Kit::row(column, "Resolution", Place::cell(0, CONTROL_HEIGHT), 10);
    Kit::label(row, "Caption", Place::cell(CAPTION_WIDTH), "Resolution");
    menu.currentResolutionText = Kit::label(row, "Current", Place::cell(), "", Theme::READOUT.coloured(Theme::TEAL));
    Kit::button(row, "Choose", Place::cell(VALUE_WIDTH), Icon::ChevronUp, "Choose",
                [&menu] { menu.ShowResolutionOptions(); });
}

// Rows of the settings above the resolution's: the six sliders and the toggles.
constexpr int ROWS_ABOVE_RESOLUTION = 7;
constexpr float RESOLUTION_LIST_HEIGHT = 300;

// Right above its Choose button and as wide, and hidden until it is asked for, so that it leaves Choose, which
// closes it again, and Quit game in reach. It is opaque, as the controls that it covers would show through.
void addResolutionList(SceneObject& body, Menu& menu) {
    // Each row above takes its height and one gap. When a row is added or removed there, the count
    // has to change too, or the list lands in the wrong place.
    const float resolutionRowTop = ROWS_ABOVE_RESOLUTION * (CONTROL_HEIGHT + ROW_SPACING);
    SceneObject& shown = Kit::group(body, "Resolutions", Place::fill());
    // The list's top is set so that its lower edge ends one ROW_SPACING above the resolution's
    // row.
    SceneObject& list = Kit::panel(shown, "List",
                                   Place::topRight(0, resolutionRowTop - ROW_SPACING - RESOLUTION_LIST_HEIGHT,
                                                   VALUE_WIDTH, RESOLUTION_LIST_HEIGHT),
                                   Theme::EDGE, Theme::INK);
    menu.resolutionsPanel = Kit::scrolling(Kit::column(list, "Buttons", Place::fill(10), ROW_SPACING));
    shown.hide();
}

} // namespace

void addDesktopQualityMenu() {
    // A second call finds the menu by its canvas's name and adds nothing, so this path has to
    // match the name given to Kit::canvas() below.
    if (DisplaySettings::BUILD_DEVICE == "ANDROID" || Scene::find<Menu>("/QualityMenu"))
        return;
    defineResolutionButton();
    SceneObject& canvas = Kit::canvas("QualityMenu", SORTING_ORDER);
    // The controls' callbacks hold this by reference, so it has to live as long as they do. Both
    // hang from the one canvas.
    Menu& menu = canvas.add<Menu>();
    menu.saveAs = saveFormat::iniFile;
    menu.pauseTimeWhenMenuOpen = true;
    menu.resButtonPrefab = RESOLUTION_BUTTON;
    // Hangs from the canvas and not from the shade, so that hiding the shade leaves the counter in
    // view.
    menu.fpsCounterText =
        Kit::label(canvas, "FPS", Place::topRight(16, 46, 120, 20), "", Theme::READOUT.rightAligned());

    SceneObject& shade = Kit::blocker(canvas, "Menu", Theme::SCRIM);
    menu.menuTransform = shade;
    const Kit::Window window = Kit::window(shade, "Window", Place::centre(0, 0, 760, 560), "Graphics",
                                           [&menu] { menu.OpenQualitySettingMenu(); });
    SceneObject& column = Kit::column(window.body, "Settings", Place::fill(0, 0, 0, 0), ROW_SPACING);
    addSliders(column, menu);
    addToggles(column, menu);
    addResolutionRow(column, menu);
    Kit::button(
        Kit::row(column, "Leave", Place::cell(0, CONTROL_HEIGHT + 12), 10, Align::End), "Quit", Place::cell(220),
        Icon::Close, "Quit game", [&menu] { menu.QuitGame(); }, Kit::Style::Danger);
    // Added to the body and not to the column, so that it takes up no row of its own.
    addResolutionList(window.body, menu);
}

} // namespace lw
