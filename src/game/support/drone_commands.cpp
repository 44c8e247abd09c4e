/*
 * Turns the console's flight buttons into orders for the drone. A click handler first checks
 * whether the autonomous buttons are blocked, then lights its highlight, clears the selection or
 * sets the panel mode as needed, and passes the order to the drone's flight flags through one
 * shared helper. With the map open, some buttons steer the map camera and leave the drone alone.
 * Following works by a pair of flags: one says that following is on, the other that the approach
 * is finished and the timer may hold the camera at the marine.
 */
#include "game/base/handle_object_selection.h"
#include "game/base/schematic_camera_script.h"
#include "game/control/game_settings_script.h"
#include "game/control/general_dialog_window.h"
#include "game/interface/console_panels.h"
#include "game/interface/overlay_settings.h"
#include "game/marines/marine_script_new.h"
#include "game/support/drone_console.h"
#include "game/support/drone_script.h"
#include "game/support/main_camera_script.h"

namespace lw {

namespace {

constexpr float TAKE_OFF_SECONDS = 5;

// Clearing the completion flag on each change makes a new follow begin with the approach flight. A
// flag left true would skip that flight and let droneTrackingMarine() move the camera at once.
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
    // The order matters: starting a flight flips the follow switch as a side effect, once for
    // returnToDock() and twice for flyTowardsMarine(), so following could be on or off afterwards.
    // Switching it off last gives the same result for each flight.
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
void highlightFlightButton(Ref<SceneObject> lit) {
    // One pass both lights the chosen image and darkens the rest, so no earlier highlight has to
    // be remembered.
    for (const Ref<SceneObject>& image :
         {DroneConsole::imageDockDroneCurrentState, DroneConsole::imageReturnToBaseCurrentState,
          DroneConsole::imageFlyToPointOfInterestCurrentState, DroneConsole::imageFollowMarineCurrentState})
        image->setActive(image == lit);
}

} // namespace

void DroneConsole::returnDroneToBase() {
    sendDrone(DroneScript::returnToHomeHoveringPosition);
}

void DroneConsole::returnDroneToDock() {
    sendDrone(DroneScript::returnToDock);
}

void DroneConsole::flyDroneToMarine(int marineNumber) {
    sendDrone([marineNumber] { DroneScript::flyTowardsMarine(marineNumber); });
}

void DroneConsole::toggleFollowMarineSwitch() {
    // A drone out of action makes this false whatever the switch was, so a flip can then end
    // following but not start it.
    setFollowing(!Game::droneScript->isOutOfAction() && !Game::isDroneTrackingMarine);
}

void DroneConsole::droneTrackingMarine() {
    // Until the approach flight reports completion, the flight steps move the drone; this waits so
    // that the two don't pull it in different directions.
    if (!Game::isDroneTrackingMarine || !Game::droneTrackingMarineMovementComplete || !Game::currentlySelectedMarine ||
        Game::droneScript->isOutOfAction())
        return;
    const MarineScriptNew& followed = *Game::currentlySelectedMarineScript;
    Game::mainCameraScript->moveToPosition(*followed.trackingCameraDronePosition,
                                           *followed.trackingCameraDroneLookAtPoint);
    DroneScript::showAutopilotEngaged(true);
}

void DroneConsole::droneTakeOffSequence() {
    // This flag makes the later flight home begin with a straight climb. The flight itself starts
    // when the first timer below calls returnDroneToBase(), which does nothing if the drone is out
    // of action by then.
    DroneScript::isTakingOff = true;
    DroneScript::isAirborn = true;
    DroneScript::showAutopilotEngaged(true);
    GameInstance::INSTANCE->after(TAKE_OFF_SECONDS, "returnDroneToBaseWrapper", returnDroneToBase);
    GameInstance::INSTANCE->after(TAKE_OFF_SECONDS, "unpauseGame", ConsolePanels::unpause);
}

void DroneConsole::droneFixedTemporaryBreakdown() {
    if (Game::droneScript->isDead)
        return;
    GeneralDialogWindow::displayMessage("DRONE FIXED", "Drone is back in action!");
    // The flight steps do no flying while this flag is set, so it is cleared before the take-off
    // is started.
    Game::droneScript->isTemporarilyDead = false;
    droneTakeOffSequence();
    if (!Game::isMapShown())
        ControlModes::controlModeDroneRedisplayStuffCorrectly();
}

void DroneConsole::returnToBaseClicked() {
    if (Game::blockDroneAutonomousButtons)
        return;
    highlightFlightButton(imageReturnToBaseCurrentState);
    // On the map the button brings the map camera home; the drone's flight, the selection and the
    // panel mode stay as they are.
    if (Game::isMapShown()) {
        Game::schematicCameraScript->returnToHomePosition();
        return;
    }
    returnDroneToBase();
    clearSelection();
    setDroneMovementPanelModeNormal();
}

void DroneConsole::dockDroneClicked() {
    if (Game::blockDroneAutonomousButtons)
        return;
    highlightFlightButton(imageDockDroneCurrentState);
    clearSelection();
    setDroneMovementPanelModeDock();
    returnDroneToDock();
}

void DroneConsole::followMarineClicked() {
    if (Game::blockDroneAutonomousButtons)
        return;
    toggleFollowMarineSwitch();
    OverlaySettings::settingsDisplayNameLabelsVisibilityChanged();
    setDroneMovementPanelModeNormal();
}

void DroneConsole::flyToPointOfInterestClicked() {
    if (Game::blockDroneAutonomousButtons)
        return;
    // On the map the list opens as well, but the drone's selection, highlights and panel mode are
    // kept, since a choice from the list will move the map camera.
    if (!Game::isMapShown()) {
        highlightFlightButton(imageFlyToPointOfInterestCurrentState);
        clearSelection();
        setDroneMovementPanelModeFlyToPointOfInterest();
    }
    panelDroneMovementMaximized->hide();
    panelFlyToPointOfInterestSelection->show();
}

void DroneConsole::flyToPointOfInterestCloseClicked() {
    if (Game::blockDroneAutonomousButtons)
        return;
    setDroneMovementPanelModeNormal();
    // On the map just this button's highlight goes out, so the highlight of a flight in progress
    // survives.
    if (Game::isMapShown())
        imageFlyToPointOfInterestCurrentState->hide();
    else
        highlightFlightButton(nullptr);
    panelDroneMovementMaximized->show();
    panelFlyToPointOfInterestSelection->hide();
}

void DroneConsole::flyDroneToMarineWrapper(int marineNumber) {
    if (Game::isMapShown())
        Game::schematicCameraScript->flyToMarine(marineNumber);
    else
        flyDroneToMarine(marineNumber);
}

void DroneConsole::droneFocusMarine(int marineNumber) {
    // Marines are numbered from 1, so marine 3 is entry 2 of the list.
    Game::handleObjectSelectionSt->handleMarineIsSelected(Game::marine.at(marineNumber - 1));
}

} // namespace lw
