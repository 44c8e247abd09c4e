#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/control/game_settings_script.h"
#include "game/interface/overlay_settings.h"
#include "game/marines/marine_script_new.h"
#include "game/support/drone_management_view_script.h"
#include "game/support/drone_script.h"
#include "game/support/main_camera_ref.h"

namespace lw {

namespace {

constexpr Vec3 PARKING_PLACE{10000};
// The map shows a marine's health bar this much further back than the drone does.
constexpr Vec3 HEALTH_BAR_SHIFT{0, 0, 5};

void scaleLabel(TextMesh& label, float height) {
    label.object().setLocalScale({-91.76285f, height, height});
}

void sizeMarineDisplayObjectsForMapView() {
    for (const Ref<MarineScriptNew>& marine : Game::marineScripts) {
        for (const Ref<TextMesh>& label :
             {marine->miniNameLabelAliveTextMesh, marine->nameLabelDeadTextMesh, marine->nameLabelAliveMapViewTextMesh})
            scaleLabel(*label, 150.383f);
        scaleLabel(*marine->nameLabelAliveSelectedTextMesh, 200.3062f);
        marine->healthBarLabel->setLocalPosition(marine->healthBarLabel->localPosition() - HEALTH_BAR_SHIFT);
    }
}

void sizeMarineDisplayObjectsForDroneView() {
    for (const Ref<MarineScriptNew>& marine : Game::marineScripts) {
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
    if (!Game::marineScripts[0])
        Game::initializeMarineReferences();
    for (const Ref<MarineScriptNew>& marine : Game::marineScripts)
        ((*marine).*flick)();
}

} // namespace

void GameSettingsScript::controlModeMapSelected() {
    if (gameControlMode == GAME_CONTROL_MODE_MAP)
        return;
    hidePanelRotation();
    hideDroneAttitudePanels();
    minimizeDroneMovementPanel();
    panelToBlockInteractionsWhenDroneIsDead->hide();
    panelPositionWithoutBezelReturnToDockIcon->hide();
    panelPositionWithoutBezelFollowMarineIcon->hide();

    gameControlMode = GAME_CONTROL_MODE_MAP;
    sizeMarineDisplayObjectsForMapView();
    if (!isOpen(DroneManagementViewScript::theCanvas) && !isOpen(CanvasMarinesKitViewScript::theCanvas))
        gameControlMapCameraSt->setEnabled(true);
    mainCamera->setEnabled(false);
    OverlaySettings::setTerminalOverlaysTransparencyTo(1);
}

void GameSettingsScript::controlModeDroneSelected() {
    if (gameControlMode == GAME_CONTROL_MODE_DRONE)
        return;
    controlModeDroneRedisplayStuffCorrectly();
}

void GameSettingsScript::controlModeDroneRedisplayStuffCorrectly() {
    if (droneScript->isOutOfAction()) {
        hidePanelRotation();
        hideDroneAttitudePanels();
        hideDroneMovementPanels();
    } else {
        minimizePanelRotation();
        minimizeDroneAttitudePanel();
        minimizeDroneMovementPanel();
        panelPositionWithoutBezelReturnToDockIcon->show();
        panelPositionWithoutBezelReturnToHomeIcon->show();
        panelPositionWithoutBezelFlyToMarineIcon->show();
        panelPositionWithoutBezelFollowMarineIcon->setActive(bool(currentlySelectedMarine));
    }

    // A repaired drone comes here while already in drone mode, and the health bars must not shift again.
    if (gameControlMode == GAME_CONTROL_MODE_MAP)
        sizeMarineDisplayObjectsForDroneView();
    gameControlMode = GAME_CONTROL_MODE_DRONE;
    gameControlMapCameraSt->setEnabled(false);
    mainCamera->setEnabled(true);
    OverlaySettings::settingsTerminalOverlaysTransparencySliderChangedSt();
}

void GameSettingsScript::shiftCameraForAllMarinesProfile() {
    if (gameControlMode != GAME_CONTROL_MODE_DRONE || positionOfCameraBeforeAllMarinesProfile)
        return;
    positionOfCameraBeforeAllMarinesProfile = MainCameraRef::INSTANCE->position();
    MainCameraRef::INSTANCE->object().setPosition(PARKING_PLACE);
    DroneScript::hudActive = false;
}

void GameSettingsScript::returnCameraAfterAllMarinesProfile() {
    if (gameControlMode != GAME_CONTROL_MODE_DRONE || !positionOfCameraBeforeAllMarinesProfile)
        return;
    MainCameraRef::INSTANCE->object().setPosition(*positionOfCameraBeforeAllMarinesProfile);
    positionOfCameraBeforeAllMarinesProfile.reset();
    DroneScript::hudActive = true;
}

void GameSettingsScript::turnOffAllMarineTorches() {
    switchMarineTorches(&MarineScriptNew::shoulderLightOff);
}

void GameSettingsScript::turnOnAllMarineTorches() {
    switchMarineTorches(&MarineScriptNew::shoulderLightOn);
}

} // namespace lw
