#include "engine/ui/canvas.h"
#include "game/base/handle_object_selection.h"
#include "game/control/game_settings_script.h"
#include "game/interface/helmet_camera_manager_script.h"
#include "game/layers.h"
#include "game/marines/marine_script_new.h"
#include "game/support/drone_script.h"

// Switching the helmet camera from the marines drop-down and from the window's own buttons.
namespace lw {

namespace {

using Cameras = HelmetCameraManagerScript;

int preferredAlignment() {
    if (Game::marineHeadCamModeIsMaximized)
        return Cameras::MAX;
    return Game::marineHeadCamMinimizedIsLeftAligned ? Cameras::LEFT : Cameras::RIGHT;
}

void reopenWindow(int alignment) {
    Cameras::closeAll();
    if (const Ref<MarineScriptNew> marine = Game::marineScriptCurrentlyDisplayingHeadCam)
        Cameras::INSTANCE->showForMarine(alignment, marine->marineNumber);
}

// 0 for none.
void markCameraInDropDown(int marineNumber) {
    for (int i = 0; i < std::ssize(Game::marineDropDownMarineCamEnabledIcon); ++i) {
        Game::marineDropDownMarineCamEnabledIcon[i]->setActive(i + 1 == marineNumber);
        Game::marineDropDownMarineCamDisabledIcon[i]->setActive(i + 1 != marineNumber);
    }
}

void showTrackerIfInUse(MarineScriptNew& marine) {
    if (marine.usingMotionTracker)
        marine.setMarineScannerVisibleToCamera();
    else
        marine.setMarineScannerNotVisibleToCamera();
}

} // namespace

void GameSettingsScript::enableHelmetCameraMarine(int marineNumber) {
    disableAllHelmetCameras();
    MarineScriptNew& wearer = *marineScripts.at(marineNumber - 1);
    markCameraInDropDown(marineNumber);
    wearer.refreshHelmetCamPrompt();
    Cameras::INSTANCE->showForMarine(preferredAlignment(), marineNumber);
    marineScriptCurrentlyDisplayingHeadCam = wearer;
    showTrackerIfInUse(wearer);
}

void GameSettingsScript::disableAllHelmetCameras() {
    markCameraInDropDown(0);
    Cameras::closeAll();
    // Forgotten first, or the tracker's camera of the marine who was shown would be switched on again.
    marineScriptCurrentlyDisplayingHeadCam = nullptr;
    for (const Ref<MarineScriptNew>& wearer : marineScripts) {
        wearer->ScannerCamera->hide();
        showTrackerIfInUse(*wearer);
    }
    hideHandHeldScannerInputForAllMarines();
}

void GameSettingsScript::hideHandHeldScannerInputForAllMarines() {
    for (const Ref<MarineScriptNew>& wearer : marineScripts) {
        if (!wearer)
            continue;
        wearer->scannerObject->setLayer(Layer::SCANNER);
        wearer->scannerSweepVisibleToHandHeldScanner->hide();
    }
}

void GameSettingsScript::redisplayHeadCamIfCurrentlyBeingDisplayed() {
    reopenWindow(Cameras::currentCamAlignment);
}

void GameSettingsScript::flipHeadCamMinimizedAlignmentIfCurrentlyBeingDisplayed() {
    if (Cameras::currentCamAlignment != Cameras::MAX)
        reopenWindow(Cameras::currentCamAlignment == Cameras::LEFT ? Cameras::RIGHT : Cameras::LEFT);
}

void CanvasMarineHeadcamScript::blockButtonClicksWasClicked() {
    Game::handleObjectSelectionSt->registerTimeMarineLastSelected();
}

void CanvasMarineHeadcamScript::closeClicked() {
    blockButtonClicksWasClicked();
    Game::disableAllHelmetCameras();
}

void CanvasMarineHeadcamScript::maximizeClicked() {
    blockButtonClicksWasClicked();
    Game::marineHeadCamModeIsMaximized = true;
    reopenWindow(preferredAlignment());
}

void CanvasMarineHeadcamScript::minimizeClicked() {
    blockButtonClicksWasClicked();
    Game::marineHeadCamModeIsMaximized = false;
    reopenWindow(preferredAlignment());
}

void CanvasMarineHeadcamScript::leftAlignClicked() {
    Game::marineHeadCamMinimizedIsLeftAligned = true;
    minimizeClicked();
}

void CanvasMarineHeadcamScript::rightAlignClicked() {
    Game::marineHeadCamMinimizedIsLeftAligned = false;
    minimizeClicked();
}

void HeadCamCanvasSetSortOrder::physicsStep() {
    const bool isDroneDown = Game::droneScript->isOutOfAction();
    canvas->overrideSorting = isDroneDown && Game::gameControlMode == Game::GAME_CONTROL_MODE_DRONE;
    canvas->sortingOrder = canvas->overrideSorting ? sortOrder : defaultSortOrder;
}

} // namespace lw
