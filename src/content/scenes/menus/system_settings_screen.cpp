/*
 * Builds the settings screen: three columns of choices and switches over a footer. One settings
 * script on the page serves them all: every control calls it when used, and the references to the
 * buttons and toggles are stored in its fields so that it can reach them. The script is therefore
 * added before the columns. The footer stands apart, with its own script for the privacy page and
 * a button for the graphics menu when there is one.
 */
#include "content/scenes/front_end.h"
#include "content/scenes/menus/menus.h"
#include "content/screens/while_shown.h"
#include "engine/core/files.h"
#include "engine/scene/scene.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/privacy_policy_link.h"
#include "game/frontend/settings_menu.h"

#include <array>

namespace lw {
namespace {

using Settings = PrintScreenResolutionsScript;
using Theme::CONTROL_HEIGHT;

// Also the gap inside the grid of resolutions, whose height is reckoned from it.
constexpr float ROW_SPACING = 6;
constexpr TextStyle NOTE = Theme::CAPTION.sized(14).fitted(TextFit::Wrap);

SceneObject& addColumn(SceneObject& columns, const char* name) {
    return Kit::column(Kit::panel(columns, name, Place::cell()), "Rows", Place::fill(16, 10, 16, 12), ROW_SPACING);
}

void addHeading(SceneObject& column, Icon icon, const char* title) {
    addFormHeading(column, icon, title, 38);
}

// The height is fixed and the text wraps within it, so a longer note may need a larger height than
// the default.
void addNote(SceneObject& column, const char* text, float height = 52) {
    Kit::label(column, "Note", Place::cell(0, height), text, NOTE);
}

// Makes the plain and the selected form of one choice. Both come back together, since the settings
// script needs to reach each of them.
ChoiceButton addTwins(SceneObject& row, const char* name, const char* label, const Kit::Action& choose) {
    return addChoiceTwins(row, name, label, choose, 16);
}

void addResolutions(SceneObject& column, Settings& screen) {
    addHeading(column, Icon::Eye, "Resolution");
    // The height is that of four rows and the three gaps between them. With two columns that holds
    // eight buttons, so a COUNT above eight needs a taller grid.
    SceneObject& grid = Kit::grid(column, "Resolutions", Place::cell(0, 4 * CONTROL_HEIGHT + 3 * ROW_SPACING), 2,
                                  CONTROL_HEIGHT, ROW_SPACING);
    ResolutionButtons& buttons = screen.resolutionButtons;
    for (int k = 0; k < ResolutionButtons::COUNT; ++k) {
        // The script counts resolutions from 1 while its arrays count from 0: the button in slot 0
        // reports 1. The number is captured by value, as k changes with each turn of the loop.
        const auto choose = [&screen, number = k + 1] { screen.resolutionSelected(number); };
        // The label starts empty; the texts of both twins are handed to the script below.
        const ChoiceButton twins = addTwins(grid, fmt::format("Resolution{}", k + 1).c_str(), "", choose);
        // The script shows a marker over its button and leaves the button shown, so the marker hides it.
        Kit::standsInFor(*twins.selected, *twins.plain);
        // The script is given the parent of the plain button here, but the marker itself further
        // down, so what it does to this entry it does to the holder and not to the button alone.
        buttons.buttonScreenResolution[k] = twins.plain->parent();
        buttons.buttonScreenResolutionText[k] = Kit::labelOf(*twins.plain->get<Button>());
        buttons.buttonScreenResolutionSelected[k] = twins.selected;
        buttons.buttonScreenResolutionSelectedText[k] = Kit::labelOf(*twins.selected->get<Button>());
    }
    addNote(column, "Smaller is faster. A new resolution applies from the next screen.");
}

void addDrawDistance(SceneObject& column, Settings& screen) {
    addHeading(column, Icon::Map, "Ground detail");
    SceneObject& row = Kit::row(column, "DrawDistance", Place::cell(0, CONTROL_HEIGHT), 4);
    // This helper may capture everything by reference because it is used only within this
    // function. The action inside it outlives the function, so it copies the distance and refers
    // only to the settings script.
    const auto choice = [&](const char* label, int distance) {
        return addTwins(row, label, label,
                        [&screen, distance] { screen.onTerrainDrawDistanceValueChangedTo(distance); });
    };
    // The numbers are what the script receives on a press, so each must stay with its own label
    // and its own field.
    screen.buttonTextureDrawDistanceOff = choice("OFF", 0);
    screen.buttonTextureDrawDistanceShort = choice("SHORT", 1);
    screen.buttonTextureDrawDistanceMedium = choice("MEDIUM", 2);
    screen.buttonTextureDrawDistanceLong = choice("LONG", 3);
    addNote(column, "How far the ground keeps its fine texture. Applies when a game starts.");
}

// A caption over a row of "MIN", "MED" and "MAX".
void addLevels(SceneObject& column, const char* caption, std::array<ChoiceButton*, 3> twins,
               std::function<void(const std::string&)> choose) {
    // The twins come as pointers to the script's fields, which are filled in here. They must be
    // passed in the order of the words: the first pointer receives "MIN", the second "MED", the
    // third "MAX".
    Kit::label(column, caption, Place::cell(0, 24), caption, Theme::LABEL.sized(17));
    SceneObject& row = Kit::row(column, fmt::format("{} levels", caption), Place::cell(0, CONTROL_HEIGHT), 4);
    // Each action below takes its own copy of `choose`, because the parameter is gone by the time
    // a button is pressed.
    std::size_t i = 0;
    for (const char* level : {"MIN", "MED", "MAX"})
        *twins[i++] = addTwins(row, level, level, [choose, level] { choose(level); });
}

// The three groups differ only in the fields they fill and the method they call. The word on the
// button is the value that the method receives, so "MIN", "MED" and "MAX" are more than labels.
void addEffects(SceneObject& column, Settings& screen) {
    addHeading(column, Icon::Camera, "Camera effects");
    addLevels(column, "Map", {&screen.buttonMapEffectsMin, &screen.buttonMapEffectsMed, &screen.buttonMapEffectsMax},
              [&screen](const std::string& level) { screen.onMapEffectsValueChangedTo(level); });
    addLevels(column, "Drone camera",
              {&screen.buttonDroneCamEffectsMin, &screen.buttonDroneCamEffectsMed, &screen.buttonDroneCamEffectsMax},
              [&screen](const std::string& level) { screen.onDroneEffectsValueChangedTo(level); });
    addLevels(column, "Helmet cameras",
              {&screen.buttonMarineHeadCamEffectsMin, &screen.buttonMarineHeadCamEffectsMed,
               &screen.buttonMarineHeadCamEffectsMax},
              [&screen](const std::string& level) { screen.onMarineHeadCamEffectsValueChangedTo(level); });
    addNote(column, "Noise, glitches and scan lines over the pictures. MIN is the plainest and the fastest.");
}

// Ties a toggle to a method of the settings script. That method takes no argument, so the toggle's
// new state is dropped here and not passed on. The caller must store the returned toggle in the
// matching field.
Toggle& addSwitch(SceneObject& column, const char* caption, void (Settings::*changed)(), Settings& screen) {
    return Kit::toggle(column, caption, Place::cell(0, CONTROL_HEIGHT), caption,
                       [&screen, changed](bool) { (screen.*changed)(); });
}

void addDetail(SceneObject& column, Settings& screen) {
    addHeading(column, Icon::Star, "Detail");
    // In each pair below the field and the method must belong to the same setting; the compiler
    // cannot tell a mismatch, as all the methods have the same type.
    screen.toggleTerrainAdditionalBaseTheming =
        addSwitch(column, "Base clutter", &Settings::onTerrainHasAdditionalBaseThemingValueChanged, screen);
    screen.toggleTerrainBoulders =
        addSwitch(column, "Boulders", &Settings::onTerrainBouldersInSceneryValueChanged, screen);
    screen.toggleWeatherEffects =
        addSwitch(column, "Rain and storms", &Settings::onWeatherEffectsToggleChanged, screen);
    screen.toggleAlienBloodEffects =
        addSwitch(column, "Alien acid", &Settings::onAlienBloodEffectsToggleChanged, screen);
    screen.toggleStructuresDeform =
        addSwitch(column, "Dents in walls", &Settings::onStructuresDeformValueChanged, screen);
    screen.toggleShowHintsAndTips =
        addSwitch(column, "Hints and tips", &Settings::onShowHintsAndTipsToggleChanged, screen);
    addNote(column, "Detail applies from the next wave. Fewer effects run faster on a small device.");
}

void addFooter(SceneObject& page) {
    SceneObject& footer = Kit::row(page, "Footer", Place::bottom(0, 0, 0, 52), 10);
    auto& privacy = footer.add<PrivacyPolicyLink>();
    // The page is a local file among the assets, so its path is turned into a file address.
    privacy.address = "file://" + assetPath("privacy.html").string();
    Kit::button(footer, "Privacy", Place::cell(220), Icon::Lock, "Privacy", [&privacy] { privacy.clicked(); });
    // The menu is looked up once, while the screen is being built, so it has to exist by then;
    // without it the footer simply has no such button. The action keeps its own copy of the
    // reference.
    if (Ref<settingsMenu> graphics = Scene::find<settingsMenu>("/QualityMenu")) {
        Kit::button(footer, "Graphics", Place::cell(240), Icon::Gear, "Graphics (Esc)",
                    [graphics] { graphics->OpenQualitySettingMenu(); });
    }
    // Added after the buttons, so it follows them in the row. It starts with no text.
    privacy.failureNotice =
        Kit::label(footer, "PrivacyNotOpened", Place::cell(), "",
                   Theme::CAPTION.coloured(Theme::AMBER).aligned(Align::Start, Align::Centre).fitted(TextFit::Wrap));
}

} // namespace

void buildSystemSettingsScreen() {
    const FrontEnd screen = addFrontEnd();
    SceneObject& page = addFrontEndPage(screen, "Settings");
    auto& settings = page.add<Settings>();

    // The 64 left free at the bottom is the footer's 52 and a gap of 12.
    SceneObject& columns = Kit::row(page, "Columns", Place::fill(0, 0, 0, 64), 12);
    // Kept in a variable because two sections share this column; the other columns take one each.
    SceneObject& display = addColumn(columns, "Display");
    addResolutions(display, settings);
    addDrawDistance(display, settings);
    addEffects(addColumn(columns, "Effects"), settings);
    addDetail(addColumn(columns, "Detail"), settings);
    addFooter(page);
}

} // namespace lw
