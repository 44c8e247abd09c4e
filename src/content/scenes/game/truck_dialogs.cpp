/*
 * Builds the two prompts in which miners ask the player for leave to board or to get off the
 * truck. Each prompt is a hidden panel under the scene's panel, tied to a dialog behaviour that
 * its Grant and Delay buttons call back into. The boarding message starts empty and its text is
 * handed to the behaviour to fill, while the other prompt's wording is fixed here.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "game/support/truck_permission_dialogs.h"

namespace lw {
namespace {

// Returns the message.
Text& addRequest(GameScene& scene, TruckPermissionDialog& dialog, const char* name, const char* heading,
                 const char* message) {
    constexpr float INSET = 14;
    SceneObject& panel = Kit::panel(scene.panel, name, BattleLayout::QUESTION, Theme::AMBER, Theme::SOLID_PANEL).hide();
    dialog.requestPermissionPanel = panel;
    Kit::icon(panel, "icon", Place::topLeft(INSET, 10, 28, 28), Icon::Truck, Theme::AMBER);
    // The icon ends at 14 + 28 = 42, so the heading starts 10 further on, at 52.
    Kit::label(panel, "heading", Place::topLeft(INSET + 38, 10, 280, 28), heading,
               Theme::HEADING.coloured(Theme::AMBER));
    Text& text = Kit::label(panel, "message", Place::fill(INSET, 46, INSET, 64), message, Theme::BODY);
    SceneObject& answers = Kit::row(panel, "answers", Place::bottom(INSET, 12, 0, Theme::CONTROL_HEIGHT));
    // Both handlers hold the dialog by reference, so it must outlive the panel.
    Kit::button(
        answers, "grant", Place::cell(), "Grant", [&dialog] { dialog.permissionGranted(); }, Kit::Style::Main);
    Kit::button(answers, "delay", Place::cell(), "Delay", [&dialog] { dialog.permissionDelayed(); });
    return text;
}

} // namespace

void addTruckDialogs(GameScene& scene) {
    // The behaviours live on an object of their own, so hiding a prompt's panel does not
    // deactivate them.
    SceneObject& dialogs = SceneObject::create("TruckPermissionDialogs");
    auto& boarding = dialogs.add<RequestingPermissionToOpenTruckDoors>();
    boarding.textMessage = addRequest(scene, boarding, "requestingPermissionToOpenTruckDoors", "Request to board", "");
    addRequest(scene, dialogs.add<RequestingPermissionToLeaveVehicle>(), "requestingPermissionToLeaveVehicle",
               "Request to get off", "Base is in sight, Sir. Miners ask to leave the truck and run for it.");
}

} // namespace lw
