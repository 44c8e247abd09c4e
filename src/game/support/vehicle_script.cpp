/*
 * Keeps the truck's condition: health, battery, docking, doors, passengers, and the passage
 * between working and wrecked. Timers begun at start drain the battery under way and refill both
 * levels at the dock. Damage and drain end in vehicleIsWrecked when a level reaches zero, and
 * repairTheVehicle leads back to vehicleIsRepaired point by point. The state and isDead change
 * together in these passages, and the driving code obeys both. Changes of level go through
 * levelsChanged, which updates the save record and the bars.
 */
#include "game/support/vehicle_script.h"

#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/control/wave_parameters.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/advice_windows.h"
#include "game/interface/bar_text.h"
#include "game/interface/console_services.h"
#include "game/saves/game_state_definition.h"
#include "game/support/miner_script.h"
#include "game/support/vehicle_profile_script.h"

namespace lw {

namespace {

constexpr int TRUCK_GRAPH_MASK = 2;
constexpr float DOCKING_DISTANCE = 8;
constexpr float DOORS_OPEN_SECONDS = 15;
constexpr float SECONDS_BETWEEN_ATTACK_MESSAGES = 60;
constexpr int RAM_DAMAGE = 50;
constexpr int RAM_SELF_DAMAGE = 5;
constexpr int REPAIR_POINTS = 100;
// Of health and battery alike: where the warning comes on, and the least that a repair in the field leaves.
constexpr int LOW_LEVEL = 500;

// The set-up of a wave wrecks and repairs the truck without a word.
bool isWaveUnderWay() {
    return RunState::waveElapsedTime > 10;
}

} // namespace

// The wave's set-up may repair the truck before it has started.
void VehicleScript::onCreate() {
    graphMask = TRUCK_GRAPH_MASK;
}

void VehicleScript::start() {
    // The wave's set-up may have settled the truck's condition already, and that must not be
    // overruled here.
    if (!hasBeenSetAsRepairedYet && !hasBeenSetAsWreckedYet) {
        if (SurvivalStartGameParameters::truckIsOperational)
            vehicleIsRepaired();
        else if (WaveParameters::waveTrucksAreRepairable)
            vehicleIsWrecked();
        else
            setAsJunkOnLandscape();
    }
    SceneLinks::mainTruckVehicleScript = this;

    // The first drain waits a full interval, while the timers below begin without delay.
    every(batteryDepletionRate, batteryDepletionRate, "depleteBattery", &VehicleScript::depleteBattery);
    every(0, batteryRechargeRate, "rechargeBattery", &VehicleScript::rechargeBattery);
    every(0, healthRechargeRate, "rechargeHealth", &VehicleScript::rechargeHealth);
    every(0, 0.3f, "calculateIfIsDocked", &VehicleScript::calculateIfIsDocked);
    showMotion(false);
}

float VehicleScript::distanceFrom(const SceneObject& other) const {
    return distance(position(), other.position());
}

void VehicleScript::showObjectSelectedIndicator() {
    vehicleSelectedIndicator->show();
}

void VehicleScript::hideObjectSelectedIndicator() {
    vehicleSelectedIndicator->hide();
}

void VehicleScript::inflictDamage(int damage, Ref<AlienScriptNew> /*alien*/) {
    // A wreck takes no more damage, so it is not wrecked and announced a second time.
    if (state == STATE_WRECKED)
        return;
    // Only the message is limited to one a minute; the damage counts each time.
    if (Time::now() > timeLastDisplayedMessageTruckBeingAttacked + SECONDS_BETWEEN_ATTACK_MESSAGES) {
        timeLastDisplayedMessageTruckBeingAttacked = Time::now();
        GeneralDialogWindow::displayMessage("Truck under attack", "Truck is being attacked.");
    }
    loseHealth(damage);
}

void VehicleScript::hasHitAlien(SceneObject& alienPart) {
    // A truck without an order does not ram. One under way is told of the contact again and again
    // while it lasts, and each time costs the alien 50 and the truck 5.
    if (state == STATE_IDLE || isDead)
        return;
    // The collider may belong to a part of the alien, so the script is looked for among its
    // parents.
    const Ref<AlienScriptNew> alien = alienPart.getInParents<AlienScriptNew>();
    if (!alien || alien->isDead)
        return;
    alien->inflictDamage(RAM_DAMAGE);
    loseHealth(RAM_SELF_DAMAGE);
}

void VehicleScript::loseHealth(int amount) {
    health -= amount;
    levelsChanged();
    healthLowIndicator->setActive(health < LOW_LEVEL);
    // This comes last, because wrecking hides the warning that the line above may have just
    // switched on.
    if (health <= 0)
        vehicleIsWrecked();
}

// The battery drains for as long as an order is open, even when the truck is halted.
void VehicleScript::depleteBattery() {
    if (isDead)
        return;
    // The warning is brought up to date before the return below, so it also shows on a truck that
    // stands idle.
    powerLowIndicator->setActive(batteryLevel < LOW_LEVEL);
    if (state == STATE_IDLE || RunState::isGamePaused || isDocked)
        return;
    batteryLevel -= ConsoleServices::fittedTruckSentryGun() ? batteryDepletionDecrementWhenSentryGunInstalled
                                                            : batteryDepletionDecrement;
    levelsChanged();
    if (batteryLevel <= 0)
        vehicleIsWrecked();
}

void VehicleScript::rechargeBattery() {
    recharge(batteryLevel, maxBatteryLevel, batteryRechargeIncrement, *powerLowIndicator, *powerRechargingIndicator);
}

void VehicleScript::rechargeHealth() {
    recharge(health, maxHealth, healthRechargeIncrement, *healthLowIndicator, *healthRechargingIndicator);
}

void VehicleScript::recharge(int& level, int maximum, int increment, SceneObject& lowIndicator,
                             SceneObject& rechargingIndicator) {
    if (isDead)
        return;
    // Docking, a running game and room for more are all needed. When any of them ends, the next
    // call puts the sign out.
    const bool isRecharging = isDocked && !RunState::isGamePaused && level < maximum;
    rechargingIndicator.setActive(isRecharging);
    if (!isRecharging)
        return;
    lowIndicator.hide();
    // The last portion is cut to fit: with a maximum of 1000, 980 plus 50 gives 1000.
    level = std::min(level + increment, maximum);
    levelsChanged();
}

void VehicleScript::calculateIfIsDocked() {
    // The truck is docked when its detector is less than 8 units from the plate. A pause keeps the
    // last answer.
    if (!RunState::isGamePaused)
        isDocked = distance(rechargingPlate->position(), rechargingDetector->position()) < DOCKING_DISTANCE;
}

void VehicleScript::vehicleIsWrecked() {
    if (isWaveUnderWay())
        GeneralDialogWindow::displayMessage("Truck Down", "Truck is out of action, Sir.");
    takeOutOfService();
    hasBeenSetAsWreckedYet = true;
    showMotion(false);
}

void VehicleScript::setAsJunkOnLandscape() {
    // Junk also loses its colliders, and vehicleIsRepaired does not switch them on again.
    takeOutOfService();
    for (const Ref<Collider>& collider : object().getAllInChildren<Collider>())
        collider->setEnabled(false);
}

void VehicleScript::takeOutOfService() {
    // Live field and record change together, so a loaded game finds the truck as it was.
    writeThrough(*this, SaveLinks::gameStateScript, isDead, true);
    state = STATE_WRECKED;
    // Every new wreck starts from nothing and needs all 100 points.
    repairFromWreckedProgress = 0;
    for (const Ref<SceneObject>& sign :
         {powerLowIndicator, powerRechargingIndicator, healthLowIndicator, healthRechargingIndicator, healthBarLabel,
          powerBarLabel, repairFromWreckedProgressBarLabel})
        sign->hide();
}

int VehicleScript::repairTheVehicle() {
    // Each call adds one point, so a fresh wreck takes 100 calls. The result lets the caller see
    // when the work is done.
    repairFromWreckedProgress = std::min(repairFromWreckedProgress + 1, REPAIR_POINTS);
    updateRepairFromWreckedProgressBar();
    if (repairFromWreckedProgress == REPAIR_POINTS)
        vehicleIsRepaired();
    return repairFromWreckedProgress;
}

void VehicleScript::vehicleIsRepaired() {
    writeThrough(*this, SaveLinks::gameStateScript, isDead, false);
    writeThrough(*this, SaveLinks::gameStateScript, hasBeenSetAsRepairedYet, true);
    state = STATE_IDLE;
    healthBarLabel->show();
    powerBarLabel->show();
    repairFromWreckedProgressBarLabel->hide();
    updateBars();

    // A truck wrecked at zero health would otherwise fall to the next hit. Each level is raised to
    // 500 if it is lower, so 0 becomes 500 and 700 stays. Earlier in the wave the levels are left
    // as they are.
    if (RunState::waveElapsedTime > 30) {
        health = std::max(health, LOW_LEVEL);
        batteryLevel = std::max(batteryLevel, LOW_LEVEL);
        levelsChanged();
    }
    if (isWaveUnderWay()) {
        GeneralDialogWindow::displayMessage("Truck Repaired", "Truck is operaional, Sir.");
        AdviceWindows::displayAdviceTruckRepaired();
    }
}

void VehicleScript::setInTipTopCondition() {
    health = maxHealth;
    batteryLevel = maxBatteryLevel;
    updateBars();
}

void VehicleScript::levelsChanged() {
    syncMirroredFields(*this, SaveLinks::gameStateScript, health, batteryLevel);
    updateBars();
}

void VehicleScript::updateBars() {
    healthBarLabel->get<TextMesh>()->setText(barText(getCurrentHealthPercentage(), HEALTH_BAR_PREFIX));
    powerBarLabel->get<TextMesh>()->setText(barText(getCurrentPowerPercentage(), "p "));
}

// This bar runs one cell behind the others, so it is never full.
void VehicleScript::updateRepairFromWreckedProgressBar() {
    // Progress 10 gives 0 and progress 100 gives 0.9. Below 10 the fraction is negative, which
    // barText has to accept.
    const float shown = float(repairFromWreckedProgress - 10) / REPAIR_POINTS;
    repairFromWreckedProgressBarLabel->show().get<TextMesh>()->setText(barText(shown, BUILD_BAR_PREFIX));
}

void VehicleScript::openDoors() {
    // Asking again while the doors are open does not lengthen their 15 seconds.
    if (doorsOpen)
        return;
    // The flag is set before the panel is told, so that a call back from its toggle finds the
    // doors open and returns.
    doorsOpen = true;
    tailgateDown->show();
    tailgateUp->hide();
    vehicleProfileScript->doorsOpened();
    after(DOORS_OPEN_SECONDS, "closeDoors", &VehicleScript::closeDoors);
}

void VehicleScript::closeDoors() {
    if (!doorsOpen)
        return;
    doorsOpen = false;
    tailgateDown->hide();
    tailgateUp->show();
    vehicleProfileScript->doorsClosed();
}

void VehicleScript::minerOnBoard(Ref<SceneObject> miner) {
    minersOnboard.push_back(miner);
    vehicleProfileScript->updateCountMiners(*this);
}

void VehicleScript::leaveVehicle(Ref<SceneObject> miner) {
    std::erase(minersOnboard, miner);
    vehicleProfileScript->updateCountMiners(*this);
}

void VehicleScript::ejectAllMiners() {
    // ejectFromVehicleRunToBase must not call leaveVehicle, which would erase from the list during
    // this loop. The list is emptied afterwards in one go.
    for (const Ref<SceneObject>& miner : minersOnboard)
        miner->get<MinerScript>()->ejectFromVehicleRunToBase();
    // The panel is not told here; while the truck is selected, its own physics step picks up the
    // count of zero.
    minersOnboard.clear();
    GeneralDialogWindow::displayMessage("Miners ejected", "All miners have been ejected from truck, Sir.");
}

} // namespace lw
