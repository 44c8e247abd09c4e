/*
 * Switches the player between the map view and the drone view, and parks the main camera while the
 * profile of all marines is shown. RunState::gameControlMode is the shared state that decides
 * whether a call does anything or which part of it runs. The health bars are moved by a relative
 * shift, so the two sizing functions must take turns, one run for each real change of mode.
 */
#include "game/support/control_modes.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/overlay_settings.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/support/drone_console.h"
#include "game/support/drone_management_view_script.h"
#include "game/support/drone_script.h"
#include "game/support/main_camera_ref.h"

namespace lw {

namespace {

// Where the main camera waits while the profile of all marines is shown.
constexpr Vec3 PARKING_PLACE{10000};
// The map shows a marine's health bar this much further back than the drone does.
constexpr Vec3 HEALTH_BAR_SHIFT{0, 0, 5};

// Only y and z vary between the views; the negative x mirrors the label along that axis.
void scaleLabel(TextMesh& label, float height) {
    label.object().setLocalScale({-91.76285f, height, height});
}

void sizeMarineDisplayObjectsForMapView() {
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts) {
        for (const Ref<TextMesh>& label :
             {marine->miniNameLabelAliveTextMesh, marine->nameLabelDeadTextMesh, marine->nameLabelAliveMapViewTextMesh})
            scaleLabel(*label, 150.383f);
        scaleLabel(*marine->nameLabelAliveSelectedTextMesh, 200.3062f);
        // Relative, unlike the scales: a bar at z 2 goes to -3 here and back to 2 in the drone
        // view, but a second run in a row would take it to -8.
        marine->healthBarLabel->setLocalPosition(marine->healthBarLabel->localPosition() - HEALTH_BAR_SHIFT);
    }
}

// Undoes the map view's sizes. A living marine's name has a mesh for each view, so a different one
// is scaled here; the other labels are shared and need their size set again.
void sizeMarineDisplayObjectsForDroneView() {
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts) {
        for (const Ref<TextMesh>& label :
             {marine->miniNameLabelAliveTextMesh, marine->nameLabelDeadTextMesh, marine->nameLabelAliveTextMesh})
            scaleLabel(*label, 74.38299f);
        scaleLabel(*marine->nameLabelAliveSelectedTextMesh, 116.3062f);
        marine->healthBarLabel->setLocalPosition(marine->healthBarLabel->localPosition() + HEALTH_BAR_SHIFT);
    }
}

bool isOpen(Ref<SceneObject> view) {
    return view && view->isActiveSelf();
}

void switchMarineTorches(void (MarineScriptNew::*flick)()) {
    // An empty first entry is taken to mean that the squad's references have not been gathered
    // yet.
    if (!SquadState::marineScripts[0])
        SquadState::initializeMarineReferences();
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts)
        ((*marine).*flick)();
}

} // namespace

void ControlModes::controlModeMapSelected() {
    if (RunState::gameControlMode == RunState::GAME_CONTROL_MODE_MAP)
        return;
    DroneConsole::hidePanelRotation();
    DroneConsole::hideDroneAttitudePanels();
    DroneConsole::minimizeDroneMovementPanel();
    DroneConsole::panelToBlockInteractionsWhenDroneIsDead->hide();
    DroneConsole::panelPositionWithoutBezelReturnToDockIcon->hide();
    DroneConsole::panelPositionWithoutBezelFollowMarineIcon->hide();

    RunState::gameControlMode = RunState::GAME_CONTROL_MODE_MAP;
    sizeMarineDisplayObjectsForMapView();
    // With either canvas open the map camera stays as it is, though the mode is already map.
    if (!isOpen(DroneManagementViewScript::theCanvas) && !isOpen(CanvasMarinesKitViewScript::theCanvas))
        SceneLinks::gameControlMapCameraSt->setEnabled(true);
    SceneLinks::mainCamera->setEnabled(false);
    OverlaySettings::setTerminalOverlaysTransparencyTo(1);
}

void ControlModes::controlModeDroneSelected() {
    if (RunState::gameControlMode == RunState::GAME_CONTROL_MODE_DRONE)
        return;
    controlModeDroneRedisplayStuffCorrectly();
}

// Does the work of the switch without testing for drone mode first, so it can also refresh the
// panels while that mode is on.
void ControlModes::controlModeDroneRedisplayStuffCorrectly() {
    if (SceneLinks::droneScript->isOutOfAction()) {
        DroneConsole::hidePanelRotation();
        DroneConsole::hideDroneAttitudePanels();
        DroneConsole::hideDroneMovementPanels();
    } else {
        DroneConsole::minimizePanelRotation();
        DroneConsole::minimizeDroneAttitudePanel();
        DroneConsole::minimizeDroneMovementPanel();
        DroneConsole::panelPositionWithoutBezelReturnToDockIcon->show();
        DroneConsole::panelPositionWithoutBezelReturnToHomeIcon->show();
        DroneConsole::panelPositionWithoutBezelFlyToMarineIcon->show();
        // Following needs a target, so the icon shows only while a marine is selected.
        DroneConsole::panelPositionWithoutBezelFollowMarineIcon->setActive(
            bool(SelectionState::currentlySelectedMarine));
    }

    // A repaired drone comes here while already in drone mode, and the health bars must not shift again.
    if (RunState::gameControlMode == RunState::GAME_CONTROL_MODE_MAP)
        sizeMarineDisplayObjectsForDroneView();
    // Set after the test above, which needs the mode that is being left.
    RunState::gameControlMode = RunState::GAME_CONTROL_MODE_DRONE;
    SceneLinks::gameControlMapCameraSt->setEnabled(false);
    SceneLinks::mainCamera->setEnabled(true);
    OverlaySettings::settingsTerminalOverlaysTransparencySliderChangedSt();
}

void ControlModes::shiftCameraForAllMarinesProfile() {
    // The stored position doubles as the sign that the camera is parked. Without this test a
    // second call would store the parking place as the place to return to.
    if (RunState::gameControlMode != RunState::GAME_CONTROL_MODE_DRONE || positionOfCameraBeforeAllMarinesProfile)
        return;
    positionOfCameraBeforeAllMarinesProfile = MainCameraRef::INSTANCE->position();
    MainCameraRef::INSTANCE->object().setPosition(PARKING_PLACE);
    DroneScript::hudActive = false;
}

void ControlModes::returnCameraAfterAllMarinesProfile() {
    if (RunState::gameControlMode != RunState::GAME_CONTROL_MODE_DRONE || !positionOfCameraBeforeAllMarinesProfile)
        return;
    MainCameraRef::INSTANCE->object().setPosition(*positionOfCameraBeforeAllMarinesProfile);
    // Emptied so that the next profile can park the camera again.
    positionOfCameraBeforeAllMarinesProfile.reset();
    DroneScript::hudActive = true;
}

void ControlModes::turnOffAllMarineTorches() {
    switchMarineTorches(&MarineScriptNew::shoulderLightOff);
}

void ControlModes::turnOnAllMarineTorches() {
    switchMarineTorches(&MarineScriptNew::shoulderLightOn);
}

} // namespace lw
