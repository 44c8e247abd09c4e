#include "engine/graphics/renderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/control/game_settings_script.h"
#include "game/control/game_state_fields.h"

namespace lw {

void GameSettingsScript::showControlPanelsMinimized() {
    minimizePanelRotation();
    minimizeDroneAttitudePanel();
    minimizeDroneMovementPanel();
    panelFlyToPointOfInterestSelection->hide();
}

void GameSettingsScript::maximizePanelRotation() {
    if (gamePhase != GAME_PHASE_COMBAT)
        return;
    panelRotation->show();
    panelWeaponsSystemMinimized->hide();
}

void GameSettingsScript::minimizePanelRotation() {
    panelRotation->hide();
    panelWeaponsSystemMinimized->show();
}

void GameSettingsScript::hidePanelRotation() {
    panelRotation->hide();
    panelWeaponsSystemMinimized->hide();
}

void GameSettingsScript::maximizeDroneAttitudePanel() {
    panelDroneLookaroundMaximized->show();
    panelDroneLookaroundMinimized->hide();
}

void GameSettingsScript::minimizeDroneAttitudePanel() {
    panelDroneLookaroundMaximized->hide();
    panelDroneLookaroundMinimized->show();
}

void GameSettingsScript::hideDroneAttitudePanels() {
    panelDroneLookaroundMaximized->hide();
    panelDroneLookaroundMinimized->hide();
}

void GameSettingsScript::maximizeDroneMovementPanel() {
    const bool showsList = droneMovementPanelMode == "droneFlyTo";
    panelDroneMovementMaximized->setActive(!showsList);
    panelFlyToPointOfInterestSelection->setActive(showsList);
    panelDroneMovementMinimized->hide();
}

void GameSettingsScript::minimizeDroneMovementPanel() {
    panelDroneMovementMaximized->hide();
    panelDroneMovementMinimized->show();
}

void GameSettingsScript::hideDroneMovementPanels() {
    panelDroneMovementMaximized->hide();
    panelDroneMovementMinimized->hide();
}

void GameSettingsScript::settingsDroneHUDTransparencyChanged() {
    writeThroughGameState(hudTransparencyValue, hudTransparencySlider->value());
    setDroneHUDTransparency();
}

void GameSettingsScript::setDroneHUDTransparency() {
    hudTransparencySlider->setValue(hudTransparencyValue);
    for (const Ref<SceneObject>& part :
         {hudAltitudeScale, hudAltitudeMarker, hudHealthMarker, hudHealthScale, hudHeadingValue, hudHeadingValue2,
          hudHeadingPrompt, hudAltPrompt, hudAltPrompt2, hudHealthPrompt, hudHealthPromp2, hudPowerMarker,
          hudPowerPrompt, hudArmourMarker, hudArmourPrompt})
        part->get<Renderer>()->setColor({1, 1, 1, hudTransparencyValue});
}

void GameSettingsScript::toggleDisplayOfRotorBlades() {
    writeThroughGameState(displayRotorBlades, settingsDroneDisplayRotorBladesToggle->isOn());
    droneRotors->setActive(displayRotorBlades);
}

} // namespace lw
