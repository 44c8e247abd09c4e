/*
 * Builds the console's two forms of the truck's panel: a small one with the gauges, and a full one
 * that adds the gun mount, the doors, the passengers and the wreck notes. Both get their top part
 * from the same summary, and ConsoleLinks holds the two roots that the buttons switch between. The
 * builders fill the fields of the profile script, which is therefore added before any control. The
 * gun's panels must already exist, because the last step moves one of them and hands both to the
 * two truck scripts.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "content/screens/while_shown.h"
#include "game/control/scene_links.h"
#include "game/interface/bar_text.h"
#include "game/interface/console_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/selection_state.h"
#include "game/support/vehicle_profile_script.h"
#include "game/support/vehicle_script.h"

namespace lw {
namespace {

constexpr float INSET = 12;
constexpr float BUTTON = Theme::CONTROL_HEIGHT;
constexpr TextStyle NOTE = Theme::BODY.sized(16);

// Returns the bar's text, not the panel, so that the caller can keep it current. Rows are 20 high:
// the summary's two, at 36 and 60, leave 4 between them.
Text& addGauge(SceneObject& panel, const char* caption, float y, Color color) {
    Kit::label(panel, "caption", Place::topLeft(INSET, y, 80, 20), caption, Theme::CAPTION);
    return Kit::bar(panel, "bar", Place::topRight(INSET, y, 160, 20), color);
}

// What both forms show, with the button that leads to the other form. Returns the heading.
Text& addSummary(SceneObject& panel, VehicleScript& truck, const char* otherForm, Kit::Action showOtherForm) {
    // The name is read once, while the panel is built, so a later change to displayName does not
    // reach this heading by itself.
    Text& heading =
        Kit::label(panel, "heading", Place::top(INSET, 6, 0, 28), "Vehicle: " + truck.displayName, Theme::HEADING);
    // The gauges read the truck through a captured reference, so the truck must outlive both
    // forms.
    Kit::keepCurrent(addGauge(panel, "HULL", 36, Theme::TEAL),
                     [&truck] { return barText(truck.getCurrentHealthPercentage()); });
    Kit::keepCurrent(addGauge(panel, "POWER", 60, Theme::AMBER),
                     [&truck] { return barText(truck.getCurrentPowerPercentage()); });

    SceneObject& buttons = Kit::row(panel, "buttons", Place::bottom(INSET, 8, 0, BUTTON));
    Kit::button(buttons, "otherForm", Place::cell(), otherForm, std::move(showOtherForm));
    Kit::iconButton(buttons, "deselect", Place::cell(BUTTON), Icon::Close, "Deselect",
                    &SelectionState::unsetCurrentlySelectedVehicle);
    return heading;
}

// Reads the links when the button is pressed, not when it is made. The small form's button can
// thus be built before the full form exists.
void showFullPanel() {
    ConsoleLinks::vehiclePanelMinimized->hide();
    ConsoleLinks::vehiclePanel->show();
}

// The state area above ends at 10 + 100 = 110, so the miner count starts at 114, clear of it.
void addPassengerControls(VehicleProfileScript& profile, SceneObject& panel) {
    profile.countMinersPrompt = Kit::group(panel, "countMinersPrompt", Place::top(INSET, 114, 0, 24));
    profile.textCountMinersOnboard = Kit::label(*profile.countMinersPrompt, "count", {}, {}, Theme::READOUT);
    profile.buttonEjectMiners = Kit::button(
                                    panel, "buttonEjectMiners", Place::bottomLeft(INSET, 10, 96, BUTTON), "Eject",
                                    [&profile] { profile.ejectMinersButtonClicked(); }, Kit::Style::Danger)
                                    .object();
    // In the 280 wide controls panel the button spans 12 to 108 and this text 118 to 268, so the
    // two can be shown side by side.
    profile.promptForButtonEjectMiners =
        Kit::label(panel, "promptForButtonEjectMiners", Place::bottomRight(INSET, 10, 150, BUTTON),
                   "They run for the base from here.", NOTE.coloured(Theme::DIM))
            .object();
}

// The switch and its note share one group, so that the profile can show or hide them together.
void addDoorControls(VehicleProfileScript& profile, SceneObject& area) {
    profile.doorControls = Kit::group(area, "doorControls");
    // The switch's new value is dropped: toggleDoorsOpened takes no argument and has to find the
    // direction itself.
    profile.toggleOpenDoors = Kit::toggle(*profile.doorControls, "toggleOpenDoors", Place::top(0, 0, 0, BUTTON),
                                          "Doors open", [&profile](bool) { profile.toggleDoorsOpened(); });
    Kit::label(*profile.doorControls, "note", Place::fill(0, BUTTON + 6, 0, 0),
               "Nobody boards with the doors shut. They close after 15 s.", NOTE.coloured(Theme::DIM));
}

SceneObject& addWreckNote(SceneObject& area, const char* name, const char* words) {
    SceneObject& note = Kit::group(area, name).hide();
    Kit::label(note, "note", {}, words, NOTE.coloured(Theme::AMBER));
    return note;
}

// The three notes and the door controls are all children of the same area, so showing more than
// one at a time would lay them over each other. The notes start hidden, and the profile gets a
// reference to each.
void addWreckNotes(VehicleProfileScript& profile, SceneObject& area) {
    profile.vehicleIsWreckedNoMiners = addWreckNote(
        area, "vehicleIsWreckedNoMiners", "Truck is down. Only a miner can repair it, and there is none at the base.");
    profile.vehicleIsWreckedMinerDispatched =
        addWreckNote(area, "vehicleIsWreckedMinerDispatched",
                     "Engineer is out. Have a marine lead him to a crashed truck for parts, then back to this one.");
    profile.vehicleIsWreckedMinersAvailable =
        addWreckNote(area, "vehicleIsWreckedMinersAvailable", "Truck is down. A miner from the base can repair it.");
    // Being a child of this note, the button appears only along with it.
    Kit::button(*profile.vehicleIsWreckedMinersAvailable, "dispatch", Place::bottom(0, 4, 0, BUTTON), "Send engineer",
                SceneLinks::launchMinerOnMission, Kit::Style::Main);
}

// It leaves the gun's panel its place between the summary and the controls.
VehicleProfileScript& addFullPanel(GameScene& scene) {
    // One group holds the summary, the gun mount and the controls, so showing or hiding it through
    // the link acts on the whole form.
    SceneObject& root = Kit::group(scene.panel, "vehicleProfile");
    ConsoleLinks::vehiclePanel = root;
    auto& profile = root.add<VehicleProfileScript>();
    // Another window that opens over any part of it brings back the small form, as Hide controls does.
    const Kit::Action hide = ConsolePanels::showVehiclePanelIfVehicleSelected;
    addSummary(Kit::opened(Kit::panel(root, "summary", BattleLayout::UNIT_PANEL, Theme::TEAL), hide), scene.truck,
               "Hide controls", hide);

    SceneObject& mount = Kit::opened(Kit::panel(root, "emptyGunMount", BattleLayout::SECOND_UNIT_PANEL), hide);
    Kit::label(mount, "note", Place::fill(INSET, 0, INSET, 0), "NO GUN FITTED", Theme::CAPTION);
    // The check hangs on the root, not on the mount that it switches. Hung on the mount, it would
    // stop once the mount was hidden and could not bring it back when the gun is gone.
    Kit::whileShown(root, [&mount] { mount.setActive(!ConsoleServices::fittedTruckSentryGun()); });

    SceneObject& controls = Kit::opened(
        Kit::panel(root, "controls", Place::topRight(16, 258, 280, 200), Theme::TEAL, Theme::SOLID_PANEL), hide);
    SceneObject& area = Kit::group(controls, "state", Place::top(INSET, 10, 0, 100));
    addDoorControls(profile, area);
    addWreckNotes(profile, area);
    addPassengerControls(profile, controls);
    return profile;
}

} // namespace

void addTruckPanels(GameScene& scene) {
    // When another window opens over the small form the truck is deselected, whereas the full form
    // only folds back to this one.
    SceneObject& minimized =
        Kit::opened(Kit::panel(scene.panel, "vehicleProfileMinimized", BattleLayout::UNIT_PANEL, Theme::TEAL),
                    &SelectionState::unsetCurrentlySelectedVehicle);
    ConsoleLinks::vehiclePanelMinimized = minimized;
    // Only the small form's heading is kept in the links; the full form's is not.
    ConsoleLinks::vehiclePanelMinimizedHeadingText =
        addSummary(minimized, scene.truck, "Truck controls", showFullPanel);
    // This must be set before the loop below, which reads the script back from the truck.
    scene.truck.vehicleProfileScript = addFullPanel(scene);

    // The gun's panels are made before these; maximized, the gun's panel covers the truck's.
    const Ref<SceneObject> gunPanel = ConsoleLinks::vehicleMountedObjectPanel;
    gunPanel->setParentKeepingLocal(scene.panel);
    // The element type is spelled out because the two pointers have different classes and share
    // only the TruckPanel base. Building the list also adds the small form's script.
    for (TruckPanel* panel : std::initializer_list<TruckPanel*>{&minimized.add<VehicleProfileMinimizedScript>(),
                                                                scene.truck.vehicleProfileScript.get()}) {
        panel->objectProfileTruckMounted = gunPanel;
        panel->objectProfileTruckMountedMinimized = ConsoleLinks::vehicleMountedObjectPanelMinimized;
    }
}

} // namespace lw
