/*
 * Shows, shrinks and hides the console's panels for marines, placed objects, vehicles and tactics,
 * and fills in their text. Each panel is a pair of scene objects, a large and a small one, which
 * `setForm` switches together. The profile, object and vehicle panels go through
 * `setFormAndPause`, which also writes `RunState::isGamePaused`, so the last such call decides
 * whether the game is paused. Methods that take their subject from `SelectionState` change
 * nothing, or only hide, when nothing is selected.
 */
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/base/object_placement_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/wave_parameters.h"
#include "game/interface/bar_text.h"
#include "game/interface/console_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/equipment_markers.h"
#include "game/interface/marine_identity.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/support/vehicle_script.h"

#include <algorithm>
#include <fmt/format.h>

namespace lw {

namespace {

enum class Form { Hidden, Minimized, Maximized };

// Both objects are set on each call, so a switch from one form to the other needs no hide between,
// and `Hidden` matches neither and turns both off.
void setForm(Form form, Ref<SceneObject> maximized, Ref<SceneObject> minimized) {
    maximized->setActive(form == Form::Maximized);
    minimized->setActive(form == Form::Minimized);
}

void setFormAndPause(Form form, Ref<SceneObject> maximized, Ref<SceneObject> minimized) {
    // Assigned for every form, so a small or hidden panel resumes the game even if another panel
    // or `pause` had stopped it.
    RunState::isGamePaused = form == Form::Maximized;
    setForm(form, maximized, minimized);
}

void showProfile(Form form, Ref<MarineScriptNew> marine) {
    // Must be set before the equipment and health are drawn, as
    // `setMarineProfileTogglesForGivenMarineScript` passes over any marine but this one.
    SelectionState::marineScript = marine;
    ConsolePanels::displayMarineIdentity(marine);
    setFormAndPause(form, ConsoleLinks::profilePanel, ConsoleLinks::profilePanelMinimized);
}

void showObject(Form form, Ref<ObjectPlacementScript> placement) {
    const std::string heading = "Object: " + placement->objectProfileHeading;
    ConsoleLinks::objectPanelHeadingText->setText(heading);
    ConsoleLinks::objectPanelMinimizedHeadingText->setText(heading);
    setFormAndPause(form, ConsoleLinks::objectPanel, ConsoleLinks::objectPanelMinimized);
}

} // namespace

// Leaves the game unpaused as well, since three of these four hides clear the pause. The mounted
// gun's panels go with the vehicle panel.
void ConsolePanels::prepareConsolePanels() {
    SelectionState::setTargetMarkerIfNull();

    hideProfilePanel();
    hideTacticalPanel();
    hideObjectPanel();
    hideVehiclePanel();
}

void ConsolePanels::pause() {
    RunState::isGamePaused = true;
}

void ConsolePanels::unpause() {
    RunState::isGamePaused = false;
}

void ConsolePanels::showProfilePanel(Ref<MarineScriptNew> shownMarine) {
    showProfile(Form::Maximized, shownMarine);
    ConsoleLinks::marineNameTextField->setText(shownMarine->firstName + " " + shownMarine->surname);
    setMarineProfileTogglesForGivenMarineScript(shownMarine);
}

void ConsolePanels::showProfilePanelMinimized(Ref<MarineScriptNew> shownMarine) {
    showProfile(Form::Minimized, shownMarine);
    // The large form writes its full name to this same field, so each form has to set it anew when
    // it is shown. Equipment and health are not redrawn here, unlike in `showProfilePanel`.
    ConsoleLinks::marineNameTextField->setText(
        fmt::format("{} {}.", shownMarine->surname, initialOf(shownMarine->firstName)));
}

void ConsolePanels::showProfilePanelIfMarineSelected() {
    if (SelectionState::currentlySelectedMarineScript)
        showProfilePanelMinimized(SelectionState::currentlySelectedMarineScript);
}

void ConsolePanels::maximizeProfilePanel() {
    if (SelectionState::currentlySelectedMarineScript)
        showProfilePanel(SelectionState::currentlySelectedMarineScript);
}

void ConsolePanels::minimizeProfilePanel() {
    // Hiding comes first so that the large form closes and the game resumes even if no marine is
    // selected; the small form then appears only for a selected one.
    hideProfilePanel();
    showProfilePanelIfMarineSelected();
}

void ConsolePanels::hideProfilePanel() {
    setFormAndPause(Form::Hidden, ConsoleLinks::profilePanel, ConsoleLinks::profilePanelMinimized);
}

void ConsolePanels::hideProfilePanelIfCurrentlySelectedMarine(Ref<SceneObject> marineObject) {
    // The first test keeps an empty reference from matching an empty selection.
    if (marineObject && marineObject == SelectionState::currentlySelectedMarine)
        hideProfilePanel();
}

void ConsolePanels::displayMarineIdentity(Ref<MarineScriptNew> shownMarine) {
    displayCorrectMarineProfilePhoto(shownMarine);
    ConsoleLinks::marineRankTextField->setText(shownMarine->rank);
    ConsoleLinks::marineSerialNumberTextField->setText(shownMarine->serialNumber);
    const std::string heading = "Marine: " + shownMarine->surname;
    // Both headings are written whichever form is showing, so they name the same marine.
    ConsoleLinks::profilePanelHeadingText->setText(heading);
    ConsoleLinks::profilePanelMinimizedHeadingText->setText(heading);
}

void ConsolePanels::displayCorrectMarineProfilePhoto(Ref<MarineScriptNew> shownMarine) {
    showPortrait(shownMarine->marineNumber, ConsoleLinks::marineProfilePhoto, shownMarine->customProfilePhoto,
                 *ConsoleLinks::marineCustomProfilePhoto);
}

void ConsolePanels::setMarineProfileToggles() {
    // The selection may be empty, or differ from the marine on the panel; the call then returns
    // without drawing.
    setMarineProfileTogglesForGivenMarineScript(SelectionState::currentlySelectedMarineScript);
}

void ConsolePanels::setMarineProfileTogglesForGivenMarineScript(Ref<MarineScriptNew> shownMarine) {
    // Every marine reports its wounds here, but there is only one panel.
    if (!shownMarine || shownMarine != SelectionState::marineScript)
        return;
    // Health is drawn twice, as a bar from the marine's own percentage and as a number worked out
    // here: 45 of 60 gives 45 * 100 / 60 = 75%, and -5 gives 0%.
    ConsoleLinks::profileEquipment.showFor(*shownMarine);
    ConsoleLinks::marineProfileHealthBar->setText(barText(shownMarine->getCurrentHealthPercentage()));
    // The last bite may take health below 0, which the death and revival rules count on; none of that shows.
    healthTextField->setText(fmt::format("{}%", std::max(shownMarine->health, 0) * 100 / shownMarine->maxHealth));
}

void ConsolePanels::showObjectPanel(Ref<ObjectPlacementScript> placement) {
    showObject(Form::Maximized, placement);
}

void ConsolePanels::showObjectPanelMinimized(Ref<ObjectPlacementScript> placement) {
    showObject(Form::Minimized, placement);
}

void ConsolePanels::showObjectPanelIfObjectSelected() {
    // Only the object is tested, while `showObject` reads the placement script, so the two
    // selections must be set together.
    if (SelectionState::currentlySelectedObject)
        showObjectPanelMinimized(SelectionState::currentlySelectedObjectPlacementScript);
}

void ConsolePanels::maximizeObjectPanel() {
    if (SelectionState::currentlySelectedObject)
        showObjectPanel(SelectionState::currentlySelectedObjectPlacementScript);
}

void ConsolePanels::minimizeObjectPanel() {
    // As with the profile, the large form closes and the pause ends even when there is no
    // selection to show small.
    hideObjectPanel();
    showObjectPanelIfObjectSelected();
}

void ConsolePanels::hideObjectPanel() {
    setFormAndPause(Form::Hidden, ConsoleLinks::objectPanel, ConsoleLinks::objectPanelMinimized);
}

void ConsolePanels::showVehiclePanelMinimized(Ref<VehicleScript> vehicle) {
    ConsoleLinks::vehiclePanelMinimizedHeadingText->setText("Vehicle: " + vehicle->displayName);
    setFormAndPause(Form::Minimized, ConsoleLinks::vehiclePanel, ConsoleLinks::vehiclePanelMinimized);
    // Decided anew at each showing, so panels left from a time when a gun was fitted are hidden
    // once there is none.
    if (ConsoleServices::fittedTruckSentryGun())
        showVehicleTruckMountedPanelMinimized();
    else
        hideVehicleTruckMountedPanels();
}

void ConsolePanels::showVehiclePanelIfVehicleSelected() {
    // The script is read without a test of its own, so it must be set whenever the vehicle is.
    if (SelectionState::currentlySelectedVehicle)
        showVehiclePanelMinimized(SelectionState::currentlySelectedVehicleScript);
}

void ConsolePanels::hideVehiclePanel() {
    setFormAndPause(Form::Hidden, ConsoleLinks::vehiclePanel, ConsoleLinks::vehiclePanelMinimized);
    hideVehicleTruckMountedPanels();
}

void ConsolePanels::showVehicleTruckMountedPanelMinimized() {
    for (const Ref<Text>& label : {truckMountedPanelLabel, truckMountedPanelLabelMinimized})
        label->setText("Mounted Sentry Gun");
    // `setForm` leaves the pause as the vehicle panel set it.
    setForm(Form::Minimized, ConsoleLinks::vehicleMountedObjectPanel, ConsoleLinks::vehicleMountedObjectPanelMinimized);
}

void ConsolePanels::hideVehicleTruckMountedPanels() {
    setForm(Form::Hidden, ConsoleLinks::vehicleMountedObjectPanel, ConsoleLinks::vehicleMountedObjectPanelMinimized);
}

void ConsolePanels::showTacticalPanelMaximized() {
    // Unlike the large profile and object panels, this one does not pause, so orders can be given
    // while the game runs.
    setForm(Form::Maximized, ConsoleLinks::tacticalPanel, ConsoleLinks::tacticalPanelMinimized);
}

void ConsolePanels::showTacticalPanelMaximizedIfMarineSelected() {
    if (SelectionState::currentlySelectedMarine)
        showTacticalPanelMaximized();
}

void ConsolePanels::showTacticalPanelMinimized() {
    setForm(Form::Minimized, ConsoleLinks::tacticalPanel, ConsoleLinks::tacticalPanelMinimized);
}

void ConsolePanels::showTacticalPanelIfMarineSelected() {
    if (SelectionState::currentlySelectedMarine)
        showTacticalPanelMinimized();
}

void ConsolePanels::hideTacticalPanel() {
    setForm(Form::Hidden, ConsoleLinks::tacticalPanel, ConsoleLinks::tacticalPanelMinimized);
}

void ConsolePanels::hideTacticalPanelIfItMakesSenseToDoSo(Ref<SceneObject> marineObject) {
    // While there is a formation leader the panel stays, even if the marine given is the selected
    // one. Without a leader, only the selected marine takes the panel away.
    if (!SquadState::formationLeader && marineObject && marineObject == SelectionState::currentlySelectedMarine)
        hideTacticalPanel();
}

void ConsolePanels::setCombatHotZoneIndicator(int marineNumber, bool isActive) {
    // Marine numbers start at 1 and the indicators at 0, so marine 1 has entry 0. A number below 1
    // or beyond the last indicator is ignored.
    if (marineNumber >= 1 && marineNumber <= std::ssize(combatHotZoneIndicatorMarine))
        combatHotZoneIndicatorMarine[marineNumber - 1]->setActive(isActive);
}

void ConsolePanels::displayCountMinersText() {
    // Outside the build phase, a wave with 5 miners to rescue and 2 at the base reads "Miners
    // Resc'd [2/5]". In the build phase, or with none to rescue, the field is emptied, which also
    // clears the count of an earlier wave.
    const bool isRescueOn =
        RunState::gamePhase != RunState::GAME_PHASE_BUILD && WaveParameters::waveNumberOfMinersToRescue > 0;
    ConsoleLinks::countMinersRescuedTextField->setText(
        isRescueOn ? fmt::format("Miners Resc'd [{}/{}]", CreditsAndTallies::countMinersArrivedAtBase,
                                 WaveParameters::waveNumberOfMinersToRescue)
                   : "");
}

} // namespace lw
