#include "game/base/handle_object_selection.h"
#include "game/base/schematic_camera_script.h"
#include "game/control/game_settings_script.h"
#include "game/control/general_dialog_window.h"
#include "game/interface/console_panels.h"
#include "game/interface/overlay_settings.h"
#include "game/marines/marine_script_new.h"
#include "game/support/drone_script.h"
#include "game/support/main_camera_script.h"

namespace lw {

namespace {

constexpr float TAKE_OFF_SECONDS = 5;

void setFollowing(bool following) {
    Game::isDroneTrackingMarine = following;
    Game::droneTrackingMarineMovementComplete = false;
    for (const Ref<SceneObject>& highlight : Game::droneFollowMarineButton)
        highlight->setActive(following);
}

template <class StartFlight>
void sendDrone(StartFlight startFlight) {
    if (Game::droneScript->isOutOfAction())
        return;
    startFlight();
    setFollowing(false);
}

void clearSelection() {
    Game::unsetCurrentlySelectedMarine();
    ConsolePanels::hideProfilePanel();
    ConsolePanels::hideObjectPanel();
    Game::unsetCurrentlySelectedObject();
    Game::handleObjectSelectionSt->clearClickedGameObject();
}

// An empty reference lights none of the four.
void highlightFlightButton(const Game& game, Ref<SceneObject> lit) {
    for (const Ref<SceneObject>& image :
         {game.imageDockDroneCurrentState, game.imageReturnToBaseCurrentState,
          game.imageFlyToPointOfInterestCurrentState, game.imageFollowMarineCurrentState})
        image->setActive(image == lit);
}

} // namespace

void GameSettingsScript::returnDroneToBase() {
    sendDrone(DroneScript::returnToHomeHoveringPosition);
}

void GameSettingsScript::returnDroneToDock() {
    sendDrone(DroneScript::returnToDock);
}

void GameSettingsScript::flyDroneToMarine(int marineNumber) {
    sendDrone([marineNumber] { DroneScript::flyTowardsMarine(marineNumber); });
}

void GameSettingsScript::toggleFollowMarineSwitch() {
    setFollowing(!droneScript->isOutOfAction() && !isDroneTrackingMarine);
}

void GameSettingsScript::droneTrackingMarine() {
    if (!isDroneTrackingMarine || !droneTrackingMarineMovementComplete || !currentlySelectedMarine ||
        droneScript->isOutOfAction())
        return;
    const MarineScriptNew& followed = *currentlySelectedMarineScript;
    mainCameraScript->moveToPosition(*followed.trackingCameraDronePosition, *followed.trackingCameraDroneLookAtPoint);
    DroneScript::showAutopilotEngaged(true);
}

void GameSettingsScript::droneTakeOffSequence() {
    DroneScript::isTakingOff = true;
    DroneScript::isAirborn = true;
    DroneScript::showAutopilotEngaged(true);
    after(TAKE_OFF_SECONDS, "returnDroneToBaseWrapper", returnDroneToBase);
    after(TAKE_OFF_SECONDS, "unpauseGame", ConsolePanels::unpause);
}

void GameSettingsScript::droneFixedTemporaryBreakdown() {
    if (droneScript->isDead)
        return;
    GeneralDialogWindow::displayMessage("DRONE FIXED", "Drone is back in action!");
    droneScript->isTemporarilyDead = false;
    droneTakeOffSequence();
    if (!isMapShown())
        controlModeDroneRedisplayStuffCorrectly();
}

void GameSettingsScript::returnToBaseClicked() {
    if (blockDroneAutonomousButtons)
        return;
    highlightFlightButton(*this, imageReturnToBaseCurrentState);
    if (isMapShown()) {
        schematicCameraScript->returnToHomePosition();
        return;
    }
    returnDroneToBase();
    clearSelection();
    setDroneMovementPanelModeNormal();
}

void GameSettingsScript::dockDroneClicked() {
    if (blockDroneAutonomousButtons)
        return;
    highlightFlightButton(*this, imageDockDroneCurrentState);
    clearSelection();
    setDroneMovementPanelModeDock();
    returnDroneToDock();
}

void GameSettingsScript::followMarineClicked() {
    if (blockDroneAutonomousButtons)
        return;
    toggleFollowMarineSwitch();
    OverlaySettings::settingsDisplayNameLabelsVisibilityChanged();
    setDroneMovementPanelModeNormal();
}

void GameSettingsScript::flyToPointOfInterestClicked() {
    if (blockDroneAutonomousButtons)
        return;
    if (!isMapShown()) {
        highlightFlightButton(*this, imageFlyToPointOfInterestCurrentState);
        clearSelection();
        setDroneMovementPanelModeFlyToPointOfInterest();
    }
    panelDroneMovementMaximized->hide();
    panelFlyToPointOfInterestSelection->show();
}

void GameSettingsScript::flyToPointOfInterestCloseClicked() {
    if (blockDroneAutonomousButtons)
        return;
    setDroneMovementPanelModeNormal();
    if (isMapShown())
        imageFlyToPointOfInterestCurrentState->hide();
    else
        highlightFlightButton(*this, nullptr);
    panelDroneMovementMaximized->show();
    panelFlyToPointOfInterestSelection->hide();
}

void GameSettingsScript::flyDroneToMarineWrapper(int marineNumber) {
    if (isMapShown())
        schematicCameraScript->flyToMarine(marineNumber);
    else
        flyDroneToMarine(marineNumber);
}

void GameSettingsScript::droneFocusMarine(int marineNumber) {
    handleObjectSelectionSt->handleMarineIsSelected(marine.at(marineNumber - 1));
}

} // namespace lw
