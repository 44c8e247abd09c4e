/*
 * Opens, minimizes and hides the drone's console panels and applies its two display settings. Most
 * panels exist as a maximized and a minimized object, and switching between them means showing one
 * and hiding the other. The movement panel has a third form, the fly-to list, which the stored
 * panel mode selects when the panel is opened. A changed setting is first written to the shared
 * display state and then applied from there.
 */
#include "game/support/drone_console.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/control/game_state_fields.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/display_state.h"

namespace lw {

void DroneConsole::showControlPanelsMinimized() {
    minimizePanelRotation();
    minimizeDroneAttitudePanel();
    minimizeDroneMovementPanel();
    // The fly-to list is hidden separately because minimizeDroneMovementPanel() doesn't touch it.
    panelFlyToPointOfInterestSelection->hide();
}

void DroneConsole::maximizePanelRotation() {
    // Outside combat both weapons panels keep their current state, so a minimized one stays
    // minimized.
    if (RunState::gamePhase != RunState::GAME_PHASE_COMBAT)
        return;
    panelRotation->show();
    panelWeaponsSystemMinimized->hide();
}

void DroneConsole::minimizePanelRotation() {
    panelRotation->hide();
    panelWeaponsSystemMinimized->show();
}

// Unlike minimizing, this leaves no small panel on the screen either.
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
    // The mode decides which of two exclusive forms opens: "droneFlyTo" gives the list, while
    // "normal" and "droneDock" both give the ordinary panel.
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
    // The value is stored first because setDroneHUDTransparency() reads the stored one, and even
    // sets the slider from it.
    writeThroughGameState(DisplayState::hudTransparencyValue, hudTransparencySlider->value());
    setDroneHUDTransparency();
}

void DroneConsole::setDroneHUDTransparency() {
    hudTransparencySlider->setValue(DisplayState::hudTransparencyValue);
    // The setting becomes the fourth colour component, alpha, beside plain white: 0.3 gives {1, 1,
    // 1, 0.3}. A larger value therefore makes the display more solid.
    for (const Ref<SceneObject>& part :
         {DisplayState::hudAltitudeScale, DisplayState::hudAltitudeMarker, DisplayState::hudHealthMarker,
          DisplayState::hudHealthScale, DisplayState::hudHeadingValue, DisplayState::hudHeadingValue2,
          DisplayState::hudHeadingPrompt, DisplayState::hudAltPrompt, DisplayState::hudAltPrompt2,
          DisplayState::hudHealthPrompt, DisplayState::hudHealthPromp2, DisplayState::hudPowerMarker,
          DisplayState::hudPowerPrompt, DisplayState::hudArmourMarker, DisplayState::hudArmourPrompt})
        part->get<Renderer>()->setColor({1, 1, 1, DisplayState::hudTransparencyValue});
}

void DroneConsole::toggleDisplayOfRotorBlades() {
    writeThroughGameState(DisplayState::displayRotorBlades, settingsDroneDisplayRotorBladesToggle->isOn());
    SceneLinks::droneRotors->setActive(DisplayState::displayRotorBlades);
}

} // namespace lw
