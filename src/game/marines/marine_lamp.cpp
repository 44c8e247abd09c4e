/*
 * Sets the shoulder light's strength and gives it an occasional fault. Unless the wave is by day,
 * setup starts a chain of timed checks: each check either books the next one or begins a fault,
 * and the end of the fault books the next check.
 */
#include "engine/core/random.h"
#include "engine/graphics/light.h"
#include "game/control/general_dialog_window.h"
#include "game/control/wave_parameters.h"
#include "game/marines/marine_script_new.h"

namespace lw {
namespace {

constexpr float FULL_BEAM = 15;
// At each check.
constexpr float RELIABILITY = 0.995f;

} // namespace

void MarineScriptNew::setUpShoulderLight() {
    const bool isDay = WaveParameters::waveTimeOfDay == "day";
    shoulderLightLight->intensity = isDay ? 0 : FULL_BEAM;
    if (!isDay)
        scheduleLightCheck();
}

void MarineScriptNew::shoulderLightOn() {
    if (!isDead)
        shoulderLight->show();
}

void MarineScriptNew::updateShoulderLight() {
    // A fresh draw at each call makes a faulty lamp flicker between 2 and 12, below its full 15.
    shoulderLightLight->intensity = isExperiencingFaultyLight ? Random::decoration().range(2, 12) : FULL_BEAM;
}

void MarineScriptNew::scheduleLightCheck() {
    after(Random::play().range(10, 30), "faultyLight", &MarineScriptNew::faultyLight);
}

void MarineScriptNew::faultyLight() {
    // About one check in 200 brings on a fault. A dead marine is still checked, which keeps the
    // chain going in case it is revived.
    if (Random::play().value() <= RELIABILITY || isDead)
        return scheduleLightCheck();
    isExperiencingFaultyLight = true;
    GeneralDialogWindow::displayMessage(object(), "Shoulder light", "I'm having some problems with my shoulder light.");
    after(Random::play().range(20, 60), "cancelFaultyLight", &MarineScriptNew::cancelFaultyLight);
}

void MarineScriptNew::cancelFaultyLight() {
    isExperiencingFaultyLight = false;
    if (!isDead)
        GeneralDialogWindow::displayMessage(object(), "Shoulder light", "Shoulder light issue is resolved.");
    scheduleLightCheck();
}

} // namespace lw
