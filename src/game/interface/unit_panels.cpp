#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/base/object_placement_script.h"
#include "game/control/game_settings_script.h"
#include "game/interface/bar_text.h"
#include "game/interface/console_panels.h"
#include "game/interface/equipment_markers.h"
#include "game/interface/marine_identity.h"
#include "game/marines/marine_script_new.h"
#include "game/support/vehicle_script.h"

#include <algorithm>
#include <fmt/format.h>

namespace lw {

namespace {

enum class Form { Hidden, Minimized, Maximized };

void setForm(Form form, Ref<SceneObject> maximized, Ref<SceneObject> minimized) {
    maximized->setActive(form == Form::Maximized);
    minimized->setActive(form == Form::Minimized);
}

void setFormAndPause(Form form, Ref<SceneObject> maximized, Ref<SceneObject> minimized) {
    Game::isGamePaused = form == Form::Maximized;
    setForm(form, maximized, minimized);
}

void showProfile(Form form, Ref<MarineScriptNew> marine) {
    Game::marineScript = marine;
    ConsolePanels::displayMarineIdentity(marine);
    setFormAndPause(form, Game::profilePanel, Game::profilePanelMinimized);
}

void showObject(Form form, Ref<ObjectPlacementScript> placement) {
    const std::string heading = "Object: " + placement->objectProfileHeading;
    Game::objectPanelHeadingText->setText(heading);
    Game::objectPanelMinimizedHeadingText->setText(heading);
    setFormAndPause(form, Game::objectPanel, Game::objectPanelMinimized);
}

} // namespace

void ConsolePanels::prepareConsolePanels() {
    Game::setTargetMarkerIfNull();

    hideProfilePanel();
    hideTacticalPanel();
    hideObjectPanel();
    hideVehiclePanel();
}

void ConsolePanels::pause() {
    Game::isGamePaused = true;
}

void ConsolePanels::unpause() {
    Game::isGamePaused = false;
}

void ConsolePanels::showProfilePanel(Ref<MarineScriptNew> shownMarine) {
    showProfile(Form::Maximized, shownMarine);
    Game::marineNameTextField->setText(shownMarine->firstName + " " + shownMarine->surname);
    setMarineProfileTogglesForGivenMarineScript(shownMarine);
}

void ConsolePanels::showProfilePanelMinimized(Ref<MarineScriptNew> shownMarine) {
    showProfile(Form::Minimized, shownMarine);
    Game::marineNameTextField->setText(fmt::format("{} {}.", shownMarine->surname, initialOf(shownMarine->firstName)));
}

void ConsolePanels::showProfilePanelIfMarineSelected() {
    if (Game::currentlySelectedMarineScript)
        showProfilePanelMinimized(Game::currentlySelectedMarineScript);
}

void ConsolePanels::maximizeProfilePanel() {
    if (Game::currentlySelectedMarineScript)
        showProfilePanel(Game::currentlySelectedMarineScript);
}

void ConsolePanels::minimizeProfilePanel() {
    hideProfilePanel();
    showProfilePanelIfMarineSelected();
}

void ConsolePanels::hideProfilePanel() {
    setFormAndPause(Form::Hidden, Game::profilePanel, Game::profilePanelMinimized);
}

void ConsolePanels::hideProfilePanelIfCurrentlySelectedMarine(Ref<SceneObject> marineObject) {
    if (marineObject && marineObject == Game::currentlySelectedMarine)
        hideProfilePanel();
}

void ConsolePanels::displayMarineIdentity(Ref<MarineScriptNew> shownMarine) {
    displayCorrectMarineProfilePhoto(shownMarine);
    Game::marineRankTextField->setText(shownMarine->rank);
    Game::marineSerialNumberTextField->setText(shownMarine->serialNumber);
    const std::string heading = "Marine: " + shownMarine->surname;
    Game::profilePanelHeadingText->setText(heading);
    Game::profilePanelMinimizedHeadingText->setText(heading);
}

void ConsolePanels::displayCorrectMarineProfilePhoto(Ref<MarineScriptNew> shownMarine) {
    showPortrait(shownMarine->marineNumber, Game::marineProfilePhoto, shownMarine->customProfilePhoto,
                 *Game::marineCustomProfilePhoto);
}

void ConsolePanels::setMarineProfileToggles() {
    setMarineProfileTogglesForGivenMarineScript(Game::currentlySelectedMarineScript);
}

void ConsolePanels::setMarineProfileTogglesForGivenMarineScript(Ref<MarineScriptNew> shownMarine) {
    // Every marine reports its wounds here, but there is only one panel.
    if (!shownMarine || shownMarine != Game::marineScript)
        return;
    Game::profileEquipment.showFor(*shownMarine);
    Game::marineProfileHealthBar->setText(barText(shownMarine->getCurrentHealthPercentage()));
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
    if (Game::currentlySelectedObject)
        showObjectPanelMinimized(Game::currentlySelectedObjectPlacementScript);
}

void ConsolePanels::maximizeObjectPanel() {
    if (Game::currentlySelectedObject)
        showObjectPanel(Game::currentlySelectedObjectPlacementScript);
}

void ConsolePanels::minimizeObjectPanel() {
    hideObjectPanel();
    showObjectPanelIfObjectSelected();
}

void ConsolePanels::hideObjectPanel() {
    setFormAndPause(Form::Hidden, Game::objectPanel, Game::objectPanelMinimized);
}

void ConsolePanels::showVehiclePanelMinimized(Ref<VehicleScript> vehicle) {
    Game::vehiclePanelMinimizedHeadingText->setText("Vehicle: " + vehicle->displayName);
    setFormAndPause(Form::Minimized, Game::vehiclePanel, Game::vehiclePanelMinimized);
    if (Game::INSTANCE->fittedTruckSentryGun())
        showVehicleTruckMountedPanelMinimized();
    else
        hideVehicleTruckMountedPanels();
}

void ConsolePanels::showVehiclePanelIfVehicleSelected() {
    if (Game::currentlySelectedVehicle)
        showVehiclePanelMinimized(Game::currentlySelectedVehicleScript);
}

void ConsolePanels::hideVehiclePanel() {
    setFormAndPause(Form::Hidden, Game::vehiclePanel, Game::vehiclePanelMinimized);
    hideVehicleTruckMountedPanels();
}

void ConsolePanels::showVehicleTruckMountedPanelMinimized() {
    for (const Ref<Text>& label : {truckMountedPanelLabel, truckMountedPanelLabelMinimized})
        label->setText("Mounted Sentry Gun");
    setForm(Form::Minimized, Game::vehicleMountedObjectPanel, Game::vehicleMountedObjectPanelMinimized);
}

void ConsolePanels::hideVehicleTruckMountedPanels() {
    setForm(Form::Hidden, Game::vehicleMountedObjectPanel, Game::vehicleMountedObjectPanelMinimized);
}

void ConsolePanels::showTacticalPanelMaximized() {
    setForm(Form::Maximized, Game::tacticalPanel, Game::tacticalPanelMinimized);
}

void ConsolePanels::showTacticalPanelMaximizedIfMarineSelected() {
    if (Game::currentlySelectedMarine)
        showTacticalPanelMaximized();
}

void ConsolePanels::showTacticalPanelMinimized() {
    setForm(Form::Minimized, Game::tacticalPanel, Game::tacticalPanelMinimized);
}

void ConsolePanels::showTacticalPanelIfMarineSelected() {
    if (Game::currentlySelectedMarine)
        showTacticalPanelMinimized();
}

void ConsolePanels::hideTacticalPanel() {
    setForm(Form::Hidden, Game::tacticalPanel, Game::tacticalPanelMinimized);
}

void ConsolePanels::hideTacticalPanelIfItMakesSenseToDoSo(Ref<SceneObject> marineObject) {
    if (!Game::formationLeader && marineObject && marineObject == Game::currentlySelectedMarine)
        hideTacticalPanel();
}

void ConsolePanels::setCombatHotZoneIndicator(int marineNumber, bool isActive) {
    if (marineNumber >= 1 && marineNumber <= std::ssize(combatHotZoneIndicatorMarine))
        combatHotZoneIndicatorMarine[marineNumber - 1]->setActive(isActive);
}

void ConsolePanels::displayCountMinersText() {
    const bool isRescueOn = Game::gamePhase != Game::GAME_PHASE_BUILD && Game::waveNumberOfMinersToRescue > 0;
    Game::countMinersRescuedTextField->setText(
        isRescueOn
            ? fmt::format("Miners Resc'd [{}/{}]", Game::countMinersArrivedAtBase, Game::waveNumberOfMinersToRescue)
            : "");
}

} // namespace lw
