/*
 * Builds one hidden window for each piece of advice and stores it in the game's settings. The list
 * gives a window's field as a pointer to a member of Game, and addAdviceWindows joins that to
 * scene.settings to reach the field itself. Kit::window makes the frame and its Close button; the
 * text then goes into the body and the chime on the root. Nothing here shows a window: that is
 * left to code that reads the fields.
 */
#include "content/scenes/game/game_scene.h"
#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "content/templates/effects.h"
#include "game/base/inventory_item_prices.h"
#include "game/control/game_settings_script.h"
#include "game/interface/service_prices.h"

#include <fmt/format.h>

namespace lw {
namespace {

using Prices = InventoryItemPrices;

struct Advice {
    // Says which field of a Game without a Game to go with it, so the list can be built with no
    // scene at hand.
    Ref<SceneObject> Game::*window;
    const char* name;
    const char* title;
    // A string of its own, as some texts are formatted with prices and have no literal to point
    // to.
    std::string text;
};

// The second entry of each row completes the object's name: DockDrone gives adviceWindowDockDrone,
// which is also the name of its field.
std::vector<Advice> allAdvice() {
    return {
        {&Game::adviceWindowDockDrone, "DockDrone", "Dock the drone",
         "The drone is low on power or damaged. Open Autopilot, on the MOVE pad, and tap Dock: it recharges and is "
         "repaired at "
         "the base. Lose the drone and you lose your eyes."},
        {&Game::adviceWindowOutOfCredits, "OutOfCredits", "Out of credits",
         "Kills, nests, supply pods and completed waves earn credits. To raise some now, hold a defence to select it "
         "and sell it."},
        {&Game::adviceWindowBlastDoors, "BlastDoors", "Blast doors hit",
         "They have reached the blast doors. If the doors fall, the base is lost. Pull marines back now, and repair "
         "the doors under Maintenance."},
        {&Game::adviceWindowSupplyPod, "SupplyPod", "Supply pod",
         "A supply pod is coming down. Find it in map view, then send a marine to collect it: hold to select, tap the "
         "ground to move."},
        {&Game::adviceWindowMinersLocated, "MinersLocated", "Miners located",
         "Miners are trapped out there. Find the mine in map view and send a marine to its entrance. They will follow; "
         "lead them home to the base."},
        {&Game::adviceWindowMarineLowHealth, "MarineLowHealth", "Marine wounded",
         fmt::format("A marine is badly hurt. Hold to select, open Profile and apply a medikit: {} credits restore a "
                     "fifth of full health. The fight pauses while the profile is open.",
                     MEDIKIT_PRICE)},
        {&Game::adviceWindowObjectNeedsRepair, "ObjectNeedsRepair", "Repairs needed",
         "A structure is below half strength. Hold it to select it and open its panel to repair it, or find it under "
         "Maintenance. What is destroyed has to be bought again."},
        {&Game::adviceWindowMarineKilled, "MarineKilled", "Marine down",
         fmt::format("The fallen can be revived until the next wave ends. Buy the lazarus chamber under Equip ({} "
                     "credits), then open Marines, Overview. Each treatment costs {} and takes two minutes.",
                     Prices::LAZARUS_CHAMBER, Prices::LAZARUS_CHAMBER_TREATMENT)},
        {&Game::adviceWindowTruckRepaired, "TruckRepaired", "Truck repaired",
         "The truck is running. Hold it to select it, tap the ground to drive. Marines board from their Tactical "
         "panel, and a sentry gun from Equip can be mounted on it."},
        {&Game::adviceWindowTruckRepairable, "TruckRepairable", "Truck repairable",
         "From now on a wrecked truck can be repaired in the field. Hold it, open Truck controls and send the "
         "engineer. A marine must lead the engineer to a crashed vehicle for parts, then to the wreck."},
    };
}

} // namespace

void addAdviceWindows(GameScene& scene) {
    for (const Advice& advice : allAdvice()) {
        // The member pointer is applied to scene.settings, since . binds tighter than .* does. The
        // result is a field of the settings and not of the list, so the Close lambda can go on
        // using it for as long as the settings last.
        Ref<SceneObject>& field = scene.settings.*advice.window;
        const Kit::Window window = Kit::window(
            scene.panel, fmt::format("adviceWindow{}", advice.name), BattleLayout::ADVICE, advice.title,
            [&field] { field->hide(); }, Theme::AMBER);
        Kit::label(window.body, "advice", {}, advice.text, Theme::BODY.sized(17));
        // Advice opens unasked, often in a fight, so it chimes as the console's messages do.
        addConsoleSound(window.root, "message", Playing::OnEnable);
        // The field is filled only after the Close lambda was made. That works because the lambda
        // holds a reference and reads it when pressed.
        field = window.root.hide();
    }
}

} // namespace lw
