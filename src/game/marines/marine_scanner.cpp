#include "game/control/game_settings_script.h"
#include "game/marines/marine_script_new.h"

namespace lw {

void MarineScriptNew::activateScanner() {
    setScanner(true);
    setMarineScannerVisibleToCamera();
}

void MarineScriptNew::deactivateScanner() {
    setScanner(false);
    if (isHelmetCameraShown())
        setMarineScannerNotVisibleToCamera();
}

void MarineScriptNew::setScanner(bool on) {
    timeLastSwitchedWeapon = Time::now();
    scannerObject->setActive(on);
    handHeldScanner->setActive(on);
    usingMotionTracker = on;
    replayCurrentActivity();
}

void MarineScriptNew::deactivateScannerWhenBeingAttacked() {
    isAboutToDeactivateScanner = false;
    if (isScannerActivated())
        deactivateScanner();
}

// The scanner's camera films one layer, so only the watched marine's display may be on it.
void MarineScriptNew::setMarineScannerVisibleToCamera() {
    if (!isHelmetCameraShown())
        return;
    GameSettingsScript::hideHandHeldScannerInputForAllMarines();
    scannerObject->setLayer(GameSettingsScript::LAYER_IS_VISIBLE);
    for (const auto& part :
         {handHeldScannerScreen, scannerSweepVisibleToHandHeldScanner, handHeldScanner, ScannerCamera})
        part->show();
}

void MarineScriptNew::setMarineScannerNotVisibleToCamera() {
    GameSettingsScript::hideHandHeldScannerInputForAllMarines();
    for (const auto& part : {ScannerCamera, handHeldScannerScreen, handHeldScanner})
        part->hide();
}

} // namespace lw
