/*
 * Moves the helmet-camera view between marines and between windows. Choosing a marine first shuts
 * every camera, then marks him in the drop-down, opens the preferred window and records him in
 * DisplayState. The window's buttons change the size and side flags kept there and reopen the
 * window for the recorded marine. A separate script lifts the window's canvas while the drone is
 * out of action in drone mode.
 */
#include "engine/ui/canvas.h"
#include "game/base/handle_object_selection.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/console_links.h"
#include "game/interface/display_state.h"
#include "game/interface/helmet_camera_manager_script.h"
#include "game/layers.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/support/drone_script.h"

// Switching the helmet camera from the marines drop-down and from the window's own buttons.
namespace lw {

namespace {

using Cameras = HelmetCameraManagerScript;

int preferredAlignment() {
    // The large window wins over the side, but the side is kept, so minimizing returns to the edge
    // that was used last.
    if (DisplayState::marineHeadCamModeIsMaximized)
        return Cameras::MAX;
    return DisplayState::marineHeadCamMinimizedIsLeftAligned ? Cameras::LEFT : Cameras::RIGHT;
}

void reopenWindow(int alignment) {
    Cameras::closeAll();
    // Closing the windows doesn't clear the recorded marine, which is what lets the same feed come
    // back in another window. With nobody recorded, they stay closed.
    if (const Ref<MarineScriptNew> marine = DisplayState::marineScriptCurrentlyDisplayingHeadCam)
        Cameras::INSTANCE->showForMarine(alignment, marine->marineNumber);
}

// 0 for none.
void markCameraInDropDown(int marineNumber) {
    for (int i = 0; i < std::ssize(ConsoleLinks::marineDropDownMarineCamEnabledIcon); ++i) {
        // Marine numbers start at 1 and indexes at 0: for marine 3 the icon at index 2 is lit, and
        // 0 matches no icon.
        ConsoleLinks::marineDropDownMarineCamEnabledIcon[i]->setActive(i + 1 == marineNumber);
        ConsoleLinks::marineDropDownMarineCamDisabledIcon[i]->setActive(i + 1 != marineNumber);
    }
}

void showTrackerIfInUse(MarineScriptNew& marine) {
    if (marine.usingMotionTracker)
        marine.setMarineScannerVisibleToCamera();
    else
        marine.setMarineScannerNotVisibleToCamera();
}

} // namespace

void DisplayState::enableHelmetCameraMarine(int marineNumber) {
    // Has to come first, since it clears the icons and the recorded marine that the lines below
    // set.
    disableAllHelmetCameras();
    MarineScriptNew& wearer = *SquadState::marineScripts.at(marineNumber - 1);
    markCameraInDropDown(marineNumber);
    wearer.refreshHelmetCamPrompt();
    Cameras::INSTANCE->showForMarine(preferredAlignment(), marineNumber);
    // Recorded before the tracker is refreshed, because the tracker's camera depends on which
    // marine is shown.
    marineScriptCurrentlyDisplayingHeadCam = wearer;
    showTrackerIfInUse(wearer);
}

void DisplayState::disableAllHelmetCameras() {
    markCameraInDropDown(0);
    Cameras::closeAll();
    // Forgotten first, or the tracker's camera of the marine who was shown would be switched on again.
    marineScriptCurrentlyDisplayingHeadCam = nullptr;
    for (const Ref<MarineScriptNew>& wearer : SquadState::marineScripts) {
        wearer->ScannerCamera->hide();
        showTrackerIfInUse(*wearer);
    }
    hideHandHeldScannerInputForAllMarines();
}

void DisplayState::hideHandHeldScannerInputForAllMarines() {
    for (const Ref<MarineScriptNew>& wearer : SquadState::marineScripts) {
        if (!wearer)
            continue;
        wearer->scannerObject->setLayer(Layer::SCANNER);
        wearer->scannerSweepVisibleToHandHeldScanner->hide();
    }
}

void CanvasMarineHeadcamScript::blockButtonClicksWasClicked() {
    // Every button of the window comes through here, directly or by way of minimizeClicked, so
    // each press renews the selection time.
    SceneLinks::handleObjectSelectionSt->registerTimeMarineLastSelected();
}

void CanvasMarineHeadcamScript::closeClicked() {
    blockButtonClicksWasClicked();
    DisplayState::disableAllHelmetCameras();
}

void CanvasMarineHeadcamScript::maximizeClicked() {
    blockButtonClicksWasClicked();
    DisplayState::marineHeadCamModeIsMaximized = true;
    reopenWindow(preferredAlignment());
}

void CanvasMarineHeadcamScript::minimizeClicked() {
    blockButtonClicksWasClicked();
    DisplayState::marineHeadCamModeIsMaximized = false;
    reopenWindow(preferredAlignment());
}

void CanvasMarineHeadcamScript::leftAlignClicked() {
    // Set before minimizeClicked, which reads the side when it picks the window. A side button
    // pressed on the large window therefore also shrinks it.
    DisplayState::marineHeadCamMinimizedIsLeftAligned = true;
    minimizeClicked();
}

void CanvasMarineHeadcamScript::rightAlignClicked() {
    DisplayState::marineHeadCamMinimizedIsLeftAligned = false;
    minimizeClicked();
}

void HeadCamCanvasSetSortOrder::physicsStep() {
    const bool isDroneDown = SceneLinks::droneScript->isOutOfAction();
    // Worked out afresh on each physics step, so the canvas returns to its default order once the
    // drone is back or the control mode changes.
    canvas->overrideSorting = isDroneDown && RunState::gameControlMode == RunState::GAME_CONTROL_MODE_DRONE;
    canvas->sortingOrder = canvas->overrideSorting ? sortOrder : defaultSortOrder;
}

} // namespace lw
