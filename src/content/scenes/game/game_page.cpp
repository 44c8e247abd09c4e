/*
 * Builds the in-battle window titled Game: ways out of the wave on the left, saved games to load
 * on the right. addGamePage makes the window, leaves its hidden root with the menu controller as
 * restartMenuOptions, and fills the body through two helpers. Clicks go to the shared menu
 * controller, menu bar and scene selector, which the buttons hold by reference, so those
 * components have to outlive the page.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/slot_button.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/saves/slot_panels.h"

namespace lw {
namespace {

constexpr float SLOTS_WIDTH = 392;

void addWaysOut(SceneObject& body, GameScene& scene) {
    // The right inset is 392 + 20 = 412, which leaves a gap of 20 between this column and the load
    // column.
    SceneObject& column = Kit::column(body, "Leave", Place::fill(0, 0, SLOTS_WIDTH + 20, 0));
    Kit::label(column, "Heading", Place::cell(0, 26), "Leave this wave", Theme::LABEL.coloured(Theme::DIM));
    // The tutorial has no retry file.
    if (SurvivalStartGameParameters::type != RunType::TUTORIAL)
        Kit::button(column, "RetryWave", Place::cell(0, 64), Icon::RotateLeft, "Retry wave",
                    [&menu = scene.menu] { menu.retryWaveClicked(); });
    Kit::button(column, "MainMenu", Place::cell(0, 64), Icon::Home, "Main menu",
                [&selector = scene.selector] { selector.goToGameMode(); });
    Kit::label(column, "Warning", Place::cell(0, 64), "Unsaved progress is lost. You can save when a wave is won.",
               Theme::BODY.sized(16).coloured(Theme::AMBER));
}

void addLoadPanel(SceneObject& body, SceneSelectorScript& selector) {
    SceneObject& column = Kit::column(body, "Load", Place::right(0, 0, SLOTS_WIDTH, 0));
    Kit::label(column, "Heading", Place::cell(0, 26), "Load a saved game", Theme::LABEL.coloured(Theme::DIM));
    auto& panel = column.add<OptionsLoadGameScript>();
    // Slots count from 1 but panel.slot from 0, so slot 1 fills panel.slot[0]. The click captures
    // number by value, since the loop variable is gone when it runs.
    for (int number = 1; number <= std::ssize(panel.slot); ++number) {
        const SlotButton slot =
            addSlotButton(column, number, [&selector, number] { selector.continueFromSlot(number); });
        panel.slot[number - 1] = {slot.emptyLabel, slot.firstLine, slot.secondLine, slot.button};
    }
}

} // namespace

// Low enough to clear the selection's panel, which stays beside the page.
void addGamePage(GameScene& scene) {
    const Kit::Window page = Kit::window(scene.panel, "optionsRestart", Place::centre(0, 8, 660, 332), "Game",
                                         [&menuBar = scene.menuButtons] { menuBar.closeGameButtonClicked(); });
    scene.menu.restartMenuOptions =
        Kit::opened(page.root, [&menuBar = scene.menuButtons] { menuBar.closeGameButtonClicked(); }).hide();
    addWaysOut(page.body, scene);
    addLoadPanel(page.body, scene.selector);
}

} // namespace lw
