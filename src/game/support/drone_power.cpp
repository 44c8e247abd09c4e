/*
 * Drains, recharges, repairs and damages the drone. Named timers do the slow work:
 * calculateIfIsDocked sets isDocked from the distance to the plate, and that flag decides whether
 * the battery drains or whether battery, hull and armour recover. Hits arrive through
 * inflictDamage, which sends them to the armour if any is worn and otherwise to the hull. An empty
 * battery or a broken hull ends in setDead, after which the drain, recharge and repair steps do
 * nothing to the drone's condition.
 */
#include "engine/core/random.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/interface/advice_windows.h"
#include "game/support/drone_management_view_script.h"
#include "game/support/drone_script.h"
#include "game/support/drone_warning_alarm.h"
#include "game/support/main_camera_script.h"

namespace lw {

namespace {

constexpr int FULL_BATTERY = 100;
constexpr int CRITICAL_BATTERY = 24;
constexpr int CRITICAL_ARMOUR = 24;
constexpr int CRITICAL_HEALTH = 10;
constexpr float DOCKING_DISTANCE = 8;
// The greatest roll that a bite causes, in degrees.
constexpr float KNOCK_RANGE = 7.5f;

bool isWaveOver() {
    return RunState::waveFailed || RunState::waveCompleted;
}

} // namespace

// The docking test is armed first, so that a drone that starts on its plate is known to be docked before the first
// drain and the first recharge look.
void DroneScript::startPowerTimers() {
    every(0, 0.3f, "calculateIfIsDocked", &DroneScript::calculateIfIsDocked);
    // Two per cent go every 10 seconds, so a full battery lasts 50 ticks in the air. Taking them
    // one at a time repeats the checks: with 1 per cent left, the first call downs the drone and
    // the second changes nothing.
    every(0, 10, "depleteBattery", [this] {
        depleteBatteryByOnePercent();
        depleteBatteryByOnePercent();
    });
    restartRechargeTimer();
    every(0, 10, "repairByOnePercent", &DroneScript::repairByOnePercent);
}

void DroneScript::restartRechargeTimer() {
    // The running timer keeps the period it was given, so a new rate takes effect only by
    // cancelling it and starting another.
    cancelTimer("rechargeBatteryByOnePercent");
    every(0, batteryRechargeRate, "rechargeBatteryByOnePercent", &DroneScript::rechargeBatteryByOnePercent);
}

void DroneScript::depleteBatteryByOnePercent() {
    // Tested before the other conditions, so that the end of a wave silences the alarm even when
    // the drone is docked or the game is paused.
    if (isWaveOver()) {
        DroneWarningAlarm::off();
        return;
    }
    if (!isAirborn || RunState::isGamePaused || isOutOfAction() || isDocked)
        return;

    --batteryPercentage;
    setHudPowerIndicatorPosition(float(batteryPercentage) / FULL_BATTERY);
    warnOfLowBattery(batteryPercentage <= CRITICAL_BATTERY);
    if (batteryPercentage <= 0) {
        setDead();
        // This must follow warnOfLowBattery, which has just set the alarm because 0 is within the
        // critical range.
        DroneWarningAlarm::off();
    }
}

void DroneScript::rechargeBatteryByOnePercent() {
    if (isWaveOver()) {
        DroneWarningAlarm::off();
        return;
    }
    if (!isDocked || RunState::isGamePaused || isOutOfAction())
        return;

    batteryPercentage = std::min(FULL_BATTERY, batteryPercentage + 1);
    setHudPowerIndicatorPosition(float(batteryPercentage) / FULL_BATTERY);
    // Charging clears the warning at any level, even 5 per cent. Back in the air, the next drain
    // sets it again if the charge is still 24 or less.
    warnOfLowBattery(false);
}

void DroneScript::warnOfLowBattery(bool critical) {
    hudBatteryCriticalMessage->setActive(critical);
    DroneWarningAlarm::set(critical);
    if (critical)
        AdviceWindows::displayAdviceWindowDockDrone();
}

void DroneScript::repairByOnePercent() {
    if (!isDocked || RunState::isGamePaused || isOutOfAction())
        return;

    // The test for armour comes first because wornArmourHealth falls back to the medium armour's
    // field when none is worn. The check runs again after the repair, so the message goes in the
    // same tick that brings the last point back.
    const auto isArmourDamaged = [this] { return isArmoured() && wornArmourHealth() < wornArmourMaxHealth(); };
    if (isArmourDamaged())
        ++wornArmourHealth();
    hudArmourCriticalMessage->hide();
    updateArmourHealthBar();

    health = std::min(maxHealth, health + 1);
    hudRepairingMessage->setActive(health < maxHealth || isArmourDamaged());
}

void DroneScript::calculateIfIsDocked() {
    if (RunState::isGamePaused)
        return;

    // The previous value lets the camera be turned only on arrival, not on every test while the
    // drone stays on the plate.
    const bool wasDocked = isDocked;
    isDocked = distance(rechargingPlate->position(), rechargingDetector->position()) < DOCKING_DISTANCE;
    if (isDocked && !wasDocked)
        mainCameraScript->setDockedRotation();

    DroneManagementViewScript::setDroneNotDockedWarningMessageVisibility(!isDocked);
    dockedLights->setActive(isDocked);
    hudRechargingMessage->setActive(isDocked && batteryPercentage < FULL_BATTERY);
    // repairByOnePercent returns early away from the plate, so it cannot take down its own
    // message.
    if (!isDocked)
        hudRepairingMessage->hide();
    updateArmourHealthBar();
}

void DroneScript::inflictDamage(int damage, Ref<AlienScriptNew> alien) {
    knockedToRotation = Random::play().range(-KNOCK_RANGE, KNOCK_RANGE);
    if (isArmoured())
        damageArmour(damage);
    else
        damageHull(damage, alien);
    updateArmourHealthBar();
}

void DroneScript::damageHull(int damage, Ref<AlienScriptNew> alien) {
    health -= damage;
    hudArmourCriticalMessage->hide();
    damageWarningIndicator->show();
    DroneWarningAlarm::on();
    if (health <= 0) {
        setDead();
        // The hull can be damaged without an alien being given, so the reference is tested first.
        if (alien)
            alien->stopCombat();
    } else if (health <= CRITICAL_HEALTH) {
        AdviceWindows::displayAdviceWindowDockDrone();
    }
}

// The armour takes the whole hit, however little of it is left.
void DroneScript::damageArmour(int damage) {
    const int remaining = wornArmourHealth() -= damage;
    if (remaining > 0) {
        const bool critical = remaining <= CRITICAL_ARMOUR && !isDocked;
        hudArmourCriticalMessage->setActive(critical);
        DroneWarningAlarm::set(critical);
        return;
    }

    // Kept before armourLevel is reset, since both the flag and the message depend on it. Clearing
    // the flag means that this grade no longer counts as bought.
    const bool wasHeavy = armourLevel == ARMOUR_GRADE_HVY;
    (wasHeavy ? hasBoughtArmourHeavy : hasBoughtArmourMedium) = false;
    GeneralDialogWindow::displayMessage(wasHeavy ? "Drone HVY Armour Lost" : "Drone MED Armour Lost",
                                        "Return to dock to replace.");
    armourLevel = ARMOUR_GRADE_STD;
}

void DroneScript::setDead() {
    // Later calls stop here, so the message is shown once.
    if (isDead)
        return;
    isDead = true;
    isAirborn = false;
    state = STATE_OFFLINE;
    GeneralDialogWindow::displayMessage("*** DRONE IS DOWN ***", "DRONE IS OUT OF ACTION.");
}

// Fitting does not mend: the armour keeps the health it had.
void DroneScript::equipArmour(int grade) {
    armourLevel = grade;
    armourMedium->setActive(grade == ARMOUR_GRADE_MED);
    armourHeavy->setActive(grade == ARMOUR_GRADE_HVY);
    updateArmourHealthBar();
}

// A save file may hold any number, which then changes nothing.
void DroneScript::equipCharger(int grade) {
    if (grade < CHARGER_GRADE_STD || grade > CHARGER_GRADE_HVY)
        return;
    chargerLevel = grade;
    // The rate must be set before the restart, which reads it. Grade 0 gives 3 seconds for each
    // per cent, or 300 for a full charge; grade 2 gives 0.6, or 60.
    batteryRechargeRate = RECHARGE_PERIODS[grade];
    restartRechargeTimer();
}

bool DroneScript::isArmoured() const {
    return armourLevel == ARMOUR_GRADE_MED || armourLevel == ARMOUR_GRADE_HVY;
}

int& DroneScript::wornArmourHealth() {
    return armourLevel == ARMOUR_GRADE_HVY ? armourHealthHeavy : armourHealthMedium;
}

int DroneScript::wornArmourMaxHealth() const {
    return armourLevel == ARMOUR_GRADE_HVY ? ARMOUR_HVY_MAX_HEALTH : ARMOUR_MED_MAX_HEALTH;
}

void DroneScript::updateArmourHealthBar() {
    // Without armour the bar reads empty instead of showing the medium armour's health. Medium
    // armour at 35 of 70 gives 0.5, the middle of the bar.
    setHudArmourIndicatorPosition(isArmoured() ? float(wornArmourHealth()) / float(wornArmourMaxHealth()) : 0);
}

} // namespace lw
