#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/base/object_placement_script.h"
#include "game/control/game_settings_script.h"
#include "game/interface/bar_text.h"
#include "game/interface/console_services.h"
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
    Game::displayMarineIdentity(marine);
    setFormAndPause(form, Game::profilePanel, Game::profilePanelMinimized);
}

void showObject(Form form, Ref<ObjectPlacementScript> placement) {
    const std::string heading = "Object: " + placement->objectProfileHeading;
    Game::objectPanelHeadingText->setText(heading);
    Game::objectPanelMinimizedHeadingText->setText(heading);
    setFormAndPause(form, Game::objectPanel, Game::objectPanelMinimized);
}

} // namespace

void GameSettingsScript::prepareConsolePanels() {
    setTargetMarkerIfNull();

    hideProfilePanel();
    hideTacticalPanel();
    hideObjectPanel();
    hideVehiclePanel();
}

void GameSettingsScript::pause() {
    isGamePaused = true;
}

void GameSettingsScript::unpause() {
    isGamePaused = false;
}

void GameSettingsScript::showProfilePanel(Ref<MarineScriptNew> shownMarine) {
    showProfile(Form::Maximized, shownMarine);
    marineNameTextField->setText(shownMarine->firstName + " " + shownMarine->surname);
    setMarineProfileTogglesForGivenMarineScript(shownMarine);
}

void GameSettingsScript::showProfilePanelMinimized(Ref<MarineScriptNew> shownMarine) {
    showProfile(Form::Minimized, shownMarine);
    marineNameTextField->setText(fmt::format("{} {}.", shownMarine->surname, initialOf(shownMarine->firstName)));
}

void GameSettingsScript::showProfilePanelIfMarineSelected() {
    if (currentlySelectedMarineScript)
        showProfilePanelMinimized(currentlySelectedMarineScript);
}

void GameSettingsScript::maximizeProfilePanel() {
    if (currentlySelectedMarineScript)
        showProfilePanel(currentlySelectedMarineScript);
}

void GameSettingsScript::minimizeProfilePanel() {
    hideProfilePanel();
    showProfilePanelIfMarineSelected();
}

void GameSettingsScript::hideProfilePanel() {
    setFormAndPause(Form::Hidden, profilePanel, profilePanelMinimized);
}

void GameSettingsScript::hideProfilePanelIfCurrentlySelectedMarine(Ref<SceneObject> marineObject) {
    if (marineObject && marineObject == currentlySelectedMarine)
        hideProfilePanel();
}

void GameSettingsScript::displayMarineIdentity(Ref<MarineScriptNew> shownMarine) {
    displayCorrectMarineProfilePhoto(shownMarine);
    marineRankTextField->setText(shownMarine->rank);
    marineSerialNumberTextField->setText(shownMarine->serialNumber);
    const std::string heading = "Marine: " + shownMarine->surname;
    profilePanelHeadingText->setText(heading);
    profilePanelMinimizedHeadingText->setText(heading);
}

void GameSettingsScript::displayCorrectMarineProfilePhoto(Ref<MarineScriptNew> shownMarine) {
    showPortrait(shownMarine->marineNumber, marineProfilePhoto, shownMarine->customProfilePhoto,
                 *marineCustomProfilePhoto);
}

void GameSettingsScript::setMarineProfileToggles() {
    setMarineProfileTogglesForGivenMarineScript(currentlySelectedMarineScript);
}

void GameSettingsScript::setMarineProfileTogglesForGivenMarineScript(Ref<MarineScriptNew> shownMarine) {
    // Every marine reports its wounds here, but there is only one panel.
    if (!shownMarine || shownMarine != marineScript)
        return;
    profileEquipment.showFor(*shownMarine);
    marineProfileHealthBar->setText(barText(shownMarine->getCurrentHealthPercentage()));
    // The last bite may take health below 0, which the death and revival rules count on; none of that shows.
    INSTANCE->healthTextField->setText(
        fmt::format("{}%", std::max(shownMarine->health, 0) * 100 / shownMarine->maxHealth));
}

void GameSettingsScript::showObjectPanel(Ref<ObjectPlacementScript> placement) {
    showObject(Form::Maximized, placement);
}

void GameSettingsScript::showObjectPanelMinimized(Ref<ObjectPlacementScript> placement) {
    showObject(Form::Minimized, placement);
}

void GameSettingsScript::showObjectPanelIfObjectSelected() {
    if (currentlySelectedObject)
        showObjectPanelMinimized(currentlySelectedObjectPlacementScript);
}

void GameSettingsScript::maximizeObjectPanel() {
    if (currentlySelectedObject)
        showObjectPanel(currentlySelectedObjectPlacementScript);
}

void GameSettingsScript::minimizeObjectPanel() {
    hideObjectPanel();
    showObjectPanelIfObjectSelected();
}

void GameSettingsScript::hideObjectPanel() {
    setFormAndPause(Form::Hidden, objectPanel, objectPanelMinimized);
}

void GameSettingsScript::showVehiclePanelMinimized(Ref<VehicleScript> vehicle) {
    vehiclePanelMinimizedHeadingText->setText("Vehicle: " + vehicle->displayName);
    setFormAndPause(Form::Minimized, vehiclePanel, vehiclePanelMinimized);
    if (ConsoleServices::fittedTruckSentryGun())
        showVehicleTruckMountedPanelMinimized();
    else
        hideVehicleTruckMountedPanels();
}

void GameSettingsScript::showVehiclePanelIfVehicleSelected() {
    if (currentlySelectedVehicle)
        showVehiclePanelMinimized(currentlySelectedVehicleScript);
}

void GameSettingsScript::hideVehiclePanel() {
    setFormAndPause(Form::Hidden, vehiclePanel, vehiclePanelMinimized);
    hideVehicleTruckMountedPanels();
}

void GameSettingsScript::showVehicleTruckMountedPanelMinimized() {
    for (const Ref<Text>& label : {INSTANCE->truckMountedPanelLabel, INSTANCE->truckMountedPanelLabelMinimized})
        label->setText("Mounted Sentry Gun");
    setForm(Form::Minimized, vehicleMountedObjectPanel, vehicleMountedObjectPanelMinimized);
}

void GameSettingsScript::hideVehicleTruckMountedPanels() {
    setForm(Form::Hidden, vehicleMountedObjectPanel, vehicleMountedObjectPanelMinimized);
}

void GameSettingsScript::showTacticalPanelMaximized() {
    setForm(Form::Maximized, tacticalPanel, tacticalPanelMinimized);
}

void GameSettingsScript::showTacticalPanelMaximizedIfMarineSelected() {
    if (currentlySelectedMarine)
        showTacticalPanelMaximized();
}

void GameSettingsScript::showTacticalPanelMinimized() {
    setForm(Form::Minimized, tacticalPanel, tacticalPanelMinimized);
}

void GameSettingsScript::showTacticalPanelIfMarineSelected() {
    if (currentlySelectedMarine)
        showTacticalPanelMinimized();
}

void GameSettingsScript::hideTacticalPanel() {
    setForm(Form::Hidden, tacticalPanel, tacticalPanelMinimized);
}

void GameSettingsScript::hideTacticalPanelIfItMakesSenseToDoSo(Ref<SceneObject> marineObject) {
    if (!formationLeader && marineObject && marineObject == currentlySelectedMarine)
        hideTacticalPanel();
}

void GameSettingsScript::setCombatHotZoneIndicator(int marineNumber, bool isActive) {
    if (marineNumber >= 1 && marineNumber <= std::ssize(combatHotZoneIndicatorMarine))
        combatHotZoneIndicatorMarine[marineNumber - 1]->setActive(isActive);
}

void GameSettingsScript::displayCountMinersText() {
    const bool isRescueOn = gamePhase != GAME_PHASE_BUILD && waveNumberOfMinersToRescue > 0;
    countMinersRescuedTextField->setText(
        isRescueOn ? fmt::format("Miners Resc'd [{}/{}]", countMinersArrivedAtBase, waveNumberOfMinersToRescue) : "");
}

} // namespace lw
