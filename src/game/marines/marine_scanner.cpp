/*
 * Switches a marine's motion scanner on and off and decides whose scanner display is seen.
 * setScanner changes the marine itself, while the visibility methods deal with the display shared
 * by all marines and so act for the watched marine.
 */
#include "game/interface/display_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"

namespace lw {

void MarineScriptNew::activateScanner() {
    setScanner(true);
    setMarineScannerVisibleToCamera();
}

void MarineScriptNew::deactivateScanner() {
    setScanner(false);
    // The call below hides the scanner display of every marine, so one who is not being watched
    // must not make it.
    if (isHelmetCameraShown())
        setMarineScannerNotVisibleToCamera();
}

void MarineScriptNew::setScanner(bool on) {
    // Also makes the helmet view turn at its fast rate for the next half second.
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
    // Comes first, since it would otherwise hide the parts shown below as well.
    DisplayState::hideHandHeldScannerInputForAllMarines();
    scannerObject->setLayer(SquadState::LAYER_IS_VISIBLE);
    for (const auto& part :
         {handHeldScannerScreen, scannerSweepVisibleToHandHeldScanner, handHeldScanner, ScannerCamera})
        part->show();
}

void MarineScriptNew::setMarineScannerNotVisibleToCamera() {
    DisplayState::hideHandHeldScannerInputForAllMarines();
    for (const auto& part : {ScannerCamera, handHeldScannerScreen, handHeldScanner})
        part->hide();
}

} // namespace lw
