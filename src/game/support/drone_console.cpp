#include "game/support/drone_console.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/control/game_settings_script.h"
#include "game/control/game_state_fields.h"

namespace lw {

void DroneConsole::showControlPanelsMinimized() {
    minimizePanelRotation();
    minimizeDroneAttitudePanel();
    minimizeDroneMovementPanel();
    panelFlyToPointOfInterestSelection->hide();
}

void DroneConsole::maximizePanelRotation() {
    if (Game::gamePhase != Game::GAME_PHASE_COMBAT)
        return;
    panelRotation->show();
    panelWeaponsSystemMinimized->hide();
}

void DroneConsole::minimizePanelRotation() {
    panelRotation->hide();
    panelWeaponsSystemMinimized->show();
}

void DroneConsole::hidePanelRotation() {
    panelRotation->hide();
    panelWeaponsSystemMinimized->hide();
}

void DroneConsole::maximizeDroneAttitudePanel() {
    panelDroneLookaroundMaximized->show();
    panelDroneLookaroundMinimized->hide();
}

void DroneConsole::minimizeDroneAttitudePanel() {
    panelDroneLookaroundMaximized->hide();
    panelDroneLookaroundMinimized->show();
}

void DroneConsole::hideDroneAttitudePanels() {
    panelDroneLookaroundMaximized->hide();
    panelDroneLookaroundMinimized->hide();
}

void DroneConsole::maximizeDroneMovementPanel() {
    const bool showsList = droneMovementPanelMode == "droneFlyTo";
    panelDroneMovementMaximized->setActive(!showsList);
    panelFlyToPointOfInterestSelection->setActive(showsList);
    panelDroneMovementMinimized->hide();
}

void DroneConsole::minimizeDroneMovementPanel() {
    panelDroneMovementMaximized->hide();
    panelDroneMovementMinimized->show();
}

void DroneConsole::hideDroneMovementPanels() {
    panelDroneMovementMaximized->hide();
    panelDroneMovementMinimized->hide();
}

void DroneConsole::settingsDroneHUDTransparencyChanged() {
    writeThroughGameState(Game::hudTransparencyValue, hudTransparencySlider->value());
    setDroneHUDTransparency();
}

void DroneConsole::setDroneHUDTransparency() {
    hudTransparencySlider->setValue(Game::hudTransparencyValue);
    for (const Ref<SceneObject>& part :
         {Game::hudAltitudeScale, Game::hudAltitudeMarker, Game::hudHealthMarker, Game::hudHealthScale,
          Game::hudHeadingValue, Game::hudHeadingValue2, Game::hudHeadingPrompt, Game::hudAltPrompt,
          Game::hudAltPrompt2, Game::hudHealthPrompt, Game::hudHealthPromp2, Game::hudPowerMarker, Game::hudPowerPrompt,
          Game::hudArmourMarker, Game::hudArmourPrompt})
        part->get<Renderer>()->setColor({1, 1, 1, Game::hudTransparencyValue});
}

void DroneConsole::toggleDisplayOfRotorBlades() {
    writeThroughGameState(Game::displayRotorBlades, settingsDroneDisplayRotorBladesToggle->isOn());
    Game::droneRotors->setActive(Game::displayRotorBlades);
}

} // namespace lw
