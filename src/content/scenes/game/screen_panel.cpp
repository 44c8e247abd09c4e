/*
 * Builds the window that stands in for the settings page while a resolution is chosen. The window
 * and the page change places by hiding one and showing the other, and a press on a resolution goes
 * straight to SettingsScreenResolutionScript. The settings page has to be in scene.panel already,
 * since it is found there by name and used without a test.
 */
#include "content/scenes/game/game_scene.h"
#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "content/screens/while_shown.h"
#include "game/frontend/settings_screen_resolution_script.h"

#include <fmt/format.h>

namespace lw {
namespace {

using Theme::CONTROL_HEIGHT;

constexpr float SPACING = 6;

void addResolutionButtons(SceneObject& body, SettingsScreenResolutionScript& panel) {
    // The height holds four rows and the three gaps between them, which in two columns is room for
    // eight resolutions. A larger COUNT needs a taller grid.
    SceneObject& grid = Kit::grid(body, "Resolutions", Place::top(0, 0, 0, 4 * CONTROL_HEIGHT + 3 * SPACING), 2,
                                  CONTROL_HEIGHT, SPACING);
    ResolutionButtons& buttons = panel.resolutionButtons;
    for (int k = 0; k < ResolutionButtons::COUNT; ++k) {
        SceneObject& place = Kit::group(grid, fmt::format("Resolution{}", k + 1), Place::cell());
        // Resolutions are numbered from 1, so the button at k = 0 selects number 1. The number is
        // copied, as the loop has moved on by the time of a press.
        const auto choose = [&panel, number = k + 1] { panel.resolutionSelected(number); };
        Button& plain = Kit::button(place, "Button", Place::fill(), "", choose);
        Button& marker = Kit::button(place, "Selected", Place::fill(), "", choose, Kit::Style::Selected);
        Kit::standsInFor(marker, plain.object());
        buttons.buttonScreenResolution[k] = place;
        buttons.buttonScreenResolutionText[k] = Kit::labelOf(plain);
        buttons.buttonScreenResolutionSelected[k] = marker.object();
        buttons.buttonScreenResolutionSelectedText[k] = Kit::labelOf(marker);
    }
}

} // namespace

// Opened from the console's settings, in their place, a window whose resolutions take effect as soon as they are
// chosen. It dims the rest of the console, and its Close goes back to the settings.
void addScreenPanel(GameScene& scene) {
    const Kit::Window window =
        Kit::modal(scene.panel, "screenResolution", BattleLayout::SETTINGS_PAGE, "Screen resolution");
    auto& panel = window.root.add<SettingsScreenResolutionScript>();
    window.root.hide();
    Ref<SceneObject> settings = scene.panel.find("optionsSettings");
    // Both share SETTINGS_PAGE as their place, so one is hidden before the other is shown.
    const Kit::Action close = [&root = window.root, settings] {
        root.hide();
        settings->show();
    };
    Kit::opened(window.root, close);
    Kit::button(window.root, "Close", Place::topRight(Theme::MARGIN, Theme::GAP, 104, CONTROL_HEIGHT), "Close", close);
    addResolutionButtons(window.body, panel);
    Kit::label(window.body, "Note", Place::bottom(0, 0, 0, 44),
               "A smaller resolution is faster and less sharp. The console keeps its layout.",
               Theme::BODY.sized(16).coloured(Theme::DIM));

    // The inset leaves a slot 104 wide and a gap free at the corner, and this button stands to the
    // left of them.
    Kit::button(*settings, "screen", Place::topRight(Theme::MARGIN + 104 + Theme::GAP, Theme::GAP, 120, CONTROL_HEIGHT),
                Icon::Eye, "Screen", [&root = window.root, settings] {
                    settings->hide();
                    root.show();
                });
}

} // namespace lw
