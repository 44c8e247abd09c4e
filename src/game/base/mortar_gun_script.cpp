/*
 * Fires the mortar and keeps its stock, its reload and its link to the save record. The fire
 * button, timedFiring() and triggered() lead to fire(), which does nothing unless canFire()
 * agrees; it then starts the reload, takes one from the stock and sends a shell object from a
 * small pool to the locked target. setValuesFromFlyWeight() rebuilds a saved mortar from its
 * record, and later changes go back to the record through writeThrough.
 */
#include "game/base/mortar_gun_script.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/toggle.h"
#include "game/base/ammunition_readout.h"
#include "game/base/cluster_mortar_shell_script.h"
#include "game/control/general_dialog_window.h"

namespace lw {

namespace {

constexpr float CRITICAL_PERCENTAGE = 10;
// Seconds: from the shot to its flash, and from the whistle to the burst.
constexpr float FLASH_DELAY = 0.5f;
constexpr float WHISTLE_TIME = 1.7f;

} // namespace

void mortarGunScript::start() {
    if (!mortarGunDefinitionScript)
        targetPosition = lockedTargetPosition = position();
    buttonFire->show();
    buttonReloading->hide();
    every(0, 1, "setCorrectTargetSizeifTargettingMode", &mortarGunScript::setCorrectTargetSizeifTargettingMode);
    every(1, 1, "timedFiring", &mortarGunScript::timedFiring);
    every(2, 2, "configureFiringModeDropDownOptions", &mortarGunScript::configureFiringModeDropDownOptions);
    for (Ref<clusterMortarShellScript>& shell : listCacheMortarShells)
        shell = Scene::instantiate("clusterMortarShell", ORIGIN).get<clusterMortarShellScript>();
    drawReadout();
}

void mortarGunScript::physicsStep() {
    // The sensor is a child of the mortar, so turning the mortar to aim carries it off; this puts
    // it back on the locked target.
    if (mortarAutoFireSensorCollider->position() != lockedTargetPosition)
        mortarAutoFireSensorCollider->setPosition(lockedTargetPosition);
}

void mortarGunScript::onDestroy() {
    for (const Ref<clusterMortarShellScript>& shell : listCacheMortarShells)
        if (shell)
            shell->object().destroy();
}

void mortarGunScript::setValuesFromFlyWeight(Ref<SceneObject> recordObject) {
    mortarGunDefinitionScript = recordObject->get<MortarGunDefinition>();
    const MortarGunDefinition& record = *mortarGunDefinitionScript;
    // Comes first, as aiming measures and turns from the mortar's place. The grades and the mode
    // must likewise be loaded before the calls further down that use them.
    object().setPosition(record.savedPosition());

    loadMirroredFields(*this, *mortarGunDefinitionScript);
    setTimedFiringFrequency(record.timedFiringFrequency);
    toggleTimerFiringActivated->setOn(record.timedFiringIsEnabled);
    toggleScannerFiringActivated->setOn(record.scannerFiringIsEnabled);
    // The saved aim is passed over: the locked point is aimed at, and confirmTargetting() then
    // locks it again.
    setTargetPosition(record.lockedTargetPosition);
    enableFiringOptionsAccordingly();
    confirmTargetting();
}

float mortarGunScript::firingRate() const {
    return FIRING_RATES.at(mortarGrade);
}

float mortarGunScript::calculateFlightTimeToTarget(Vec3 target) const {
    return distance(position(), target) / SHELL_SPEEDS.at(shellsGrade);
}

std::string_view mortarGunScript::isTargetValidDistanceFromMortar(Vec3 point) const {
    const float range = distance(position(), point);
    // Both limits are themselves in range: at grade 0, with the default minimum, 20 to 200 units
    // are "ok", 15 is "near" and 250 is "far".
    if (range > FIRING_RANGES.at(mortarGrade))
        return "far";
    return range < firingRangeMin ? "near" : "ok";
}

bool mortarGunScript::canFire() const {
    // With the scanner switched off in scanner mode, the fire button is held back too.
    const bool isHeldBack = firingMode == FIRING_MODE_SCANNER && !toggleScannerFiringActivated->isOn();
    return mortarCount > 0 && !RunState::isGamePaused && !isHeldBack && Time::now() >= timeLastFired + firingRate() &&
           isTargetValidDistanceFromMortar(lockedTargetPosition) == "ok";
}

void mortarGunScript::fire() {
    if (!canFire())
        return;
    beginReloading();
    after(FLASH_DELAY, "showGunFireFlare", [this] { gunFireFlare->show(); });
    startRoutine(playNextFrame(gunFiringAudioSource));
    setMortarCount(mortarCount - 1);
    mortarShellArrivesAtTarget(calculateFlightTimeToTarget(lockedTargetPosition), lockedTargetPosition);
    if (mortarCount == 0)
        buttonFiringBlocked->show();
}

void mortarGunScript::beginReloading() {
    const auto setReloading = [this](bool isReloading) {
        buttonReloading->setActive(isReloading);
        buttonFire->setActive(!isReloading);
        mortarAutoFireSensorSphereCollider->setEnabled(!isReloading);
    };
    timeLastFired = Time::now();
    setReloading(true);
    // setReloading is copied into the timer, because the local one is gone when the timer runs.
    after(firingRate(), "hideReloadingButton", [setReloading] { setReloading(false); });
}

void mortarGunScript::mortarShellArrivesAtTarget(float flightTime, Vec3 target) {
    // A target 100 units off at 50 a second is reached in 2 seconds, so the whistle starts at 0.3.
    after(flightTime - WHISTLE_TIME, "playMortarFallingSound",
          [this] { startRoutine(playNextFrame(mortarShellFallingAudioSource)); });
    listCacheMortarShells[currentMortarShellIndex]->activate(flightTime, bombletsGrade, shellsGrade, target);
    // A shell comes round again after five shots, at least 12.5 seconds at the fastest rate of
    // 2.5, while the longest flight, 400 units at 50 a second, takes 8. A smaller pool or faster
    // firing must keep that margin.
    currentMortarShellIndex = (currentMortarShellIndex + 1) % listCacheMortarShells.size();
}

Routine mortarGunScript::playNextFrame(Ref<AudioSource> source) {
    co_await nextFrame();
    source->play();
}

void mortarGunScript::timedFiring() {
    // fire() still applies the reload time, so an interval of 5 at grade 0 has to wait for 5.5
    // seconds.
    if (firingMode == FIRING_MODE_TIMER && toggleTimerFiringActivated->isOn() &&
        Time::now() > timeLastFired + float(timedFiringFrequency))
        fire();
}

void mortarGunScript::triggered() {
    if (firingMode == FIRING_MODE_SCANNER)
        fire();
}

void mortarGunScript::reloadToPercentage(int percentage) {
    // Sets the stock rather than adding to it: 33% of 32 is 10.56, so 11. Unless the result is 0,
    // the critical message may appear again.
    const int count = roundToInt(float(percentage * maxMortarCount) / 100);
    if (count > 0)
        hasShownCritical = false;
    setMortarCount(count);
}

void mortarGunScript::setMortarCount(int count) {
    writeThrough(mortarCount, count);
    showMortarCount();
    drawReadout();
}

void mortarGunScript::drawReadout() {
    const float percentage = float(mortarCount) / float(maxMortarCount) * 100;
    const AmmunitionLevel level = percentage < 1                     ? AmmunitionLevel::Empty
                                  : percentage < CRITICAL_PERCENTAGE ? AmmunitionLevel::Critical
                                                                     : AmmunitionLevel::Enough;
    // With a stock of 32, 3 left is 9.375% and critical, while 4 is 12.5% and enough. Where there
    // is no text, the message shows once: exchange() returns the old flag and leaves it set until
    // a reload.
    if (const auto text = ammunitionReadout(level, percentage))
        ammoReadout->setText(*text);
    else if (!std::exchange(hasShownCritical, true))
        GeneralDialogWindow::displayMessage("Mortar Gun Critical",
                                            fmt::format("Mortar Gun ammunition at {}% !", floorToInt(percentage)));
}

} // namespace lw
