/*
 * Drives a marine's set-up, steps and changes of state. Each unpaused physics step moves the
 * pulse, equipment and record along, then takes up a waiting order before the current state runs.
 * Requests for a state go through one setter, which picks the pulse to aim for and then applies
 * the time limit. The late frame turns the body after the animator has posed it.
 */
#include "game/marines/marine_script_new.h"

#include "engine/scene/scene.h"
#include "game/control/run_state.h"
#include "game/interface/heart_monitor_display_manager.h"
#include "game/marines/grenade_shell_script.h"
#include "game/marines/squad_state.h"
#include "game/saves/marine_definition.h"

namespace lw {
namespace {

// Beats a minute.
constexpr float RESTING_PULSE = 70;
constexpr float RUNNING_PULSE = 90;
constexpr float FIGHTING_PULSE = 110;
constexpr float PULSE_CHANGE_PER_SECOND = 3;

} // namespace

void MarineScriptNew::start() {
    // A marine numbered 0 drops out before any timer, label or path following is set up.
    if (marineNumber == 0) {
        removeFromObject();
        return;
    }
    // Number 1 is index 0, so a number outside the squad must not reach the array.
    if (hasSquadNumber())
        SquadState::flameThrowerParticlesMarine[squadIndex()] = flameThrowerParticles;
    PathFollower::start();
    newGrenadeShellScript = Scene::instantiate("Grenade", ORIGIN).get<GrenadeShellScript>();
    nextFiringBulletTime = Time::now();
    ultimateTargetPosition = position() + WORLD_UP * 2.0f;

    chooseMannerisms();
    setUpLabels();
    becomeIdle();
    startTimers();
    updateHeartRateDisplay();
    // False marks a marine that was already dead when it was set up.
    if (isDead)
        performDeathSteps(false);
    resetHeadCamFeed();
    updateHealthBar();
    updateArmourHealthBar();
    setUpShoulderLight();
}

void MarineScriptNew::startTimers() {
    startGunFireFlareTimer();
    every(0.4f, 0.4f, "applyNameLabelVisibility", &MarineScriptNew::applyNameLabelVisibility);
    every(5, 5, "lazarusChamberProcessing", &MarineScriptNew::lazarusChamberProcessing);
    every(frequencyToConsiderVictims, frequencyToConsiderVictims, "enableAlienTargetting",
          &MarineScriptNew::enableAlienTargetting);
}

void MarineScriptNew::physicsStep() {
    if (RunState::isPausedOrPlacing())
        return;
    updatePulse();
    repositionEquipment();
    standOnGround();
    recordPosition();
    // The dead still have their place recorded, but take no orders and run no state.
    if (isDead) {
        startDeathAnimation();
        return;
    }
    takeUpHeldOffOrder();
    performStateStep();
    updateShoulderLight();
}

// Slopes and the truck's seat would tilt the marine.
void MarineScriptNew::frame() {
    object().setEulerAngles({0, heading(), 0});
}

void MarineScriptNew::lateFrame() {
    aimUpperBody();
    repositionHeadCamRotationDependingOnAnimationNameForCurrentState();
    // Repeated every frame, so that movement in the physics steps cannot carry the marine off.
    if (inLazarusChamber)
        object().setPosition(SquadState::POSITION_LAZARUS_CHAMBER);
}

void MarineScriptNew::setState(int newState) {
    if (isCombatState(newState))
        targetPulseRateForCurrentState = FIGHTING_PULSE;
    else if (newState == STATE_RUN_TOWARDS_POSITION || newState == STATE_RUN_TOWARDS_VEHICLE)
        targetPulseRateForCurrentState = RUNNING_PULSE;
    else
        targetPulseRateForCurrentState = RESTING_PULSE;

    if (!mayChangeState())
        return;
    // Asking again for the current state keeps previousState but still restarts the limit: if a
    // state is entered at 10.0 and asked for again at 10.6, a different one is refused until after
    // 11.1.
    if (newState != state) {
        previousState = state;
        scheduleHeartRateDisplay();
    }
    writeThrough(state, newState);
    timeLastStateChange = Time::now();
}

bool MarineScriptNew::mayChangeState() const {
    return Time::now() > timeLastStateChange + frequencyAllowedStateChange;
}

// For the changes that no later step would ask for again.
void MarineScriptNew::forceState(int newState) {
    timeLastStateChange = 0;
    setState(newState);
}

// The target marker stands for the order from the moment it is given, so the order must not be lost to the limit.
void MarineScriptNew::requestOnOrder(int newState) {
    setState(newState);
    // setState returns nothing, so success is read from the state itself. A newer order replaces
    // or clears a waiting one.
    heldOffOrder = state == newState ? std::nullopt : std::optional(newState);
    stateWhenOrderWasHeldOff = state;
}

// Whatever has changed the state since, a fight or the truck, has taken the order over or set it aside.
void MarineScriptNew::takeUpHeldOffOrder() {
    if (!heldOffOrder || !mayChangeState())
        return;
    // Emptied before it is judged, so a waiting order gets one try; the limit was checked above.
    // An order to march lapses if the marine has left the formation.
    const int order = *std::exchange(heldOffOrder, std::nullopt);
    if (state == stateWhenOrderWasHeldOff && (order != STATE_IN_FORMATION || isInFormation))
        setState(order);
}

bool MarineScriptNew::isCloseQuartersState(int someState) {
    return someState == STATE_CLOSE_QUARTERS_COMBAT || someState == STATE_IN_FORMATION_CLOSE_QUARTERS_COMBAT;
}

bool MarineScriptNew::isAlienCombatState(int someState) {
    return isCloseQuartersState(someState) || someState == STATE_FIRING_AT_GUN_TARGET ||
           someState == STATE_IN_FORMATION_FIRING_AT_GUN_TARGET;
}

bool MarineScriptNew::isCombatState(int someState) {
    return isAlienCombatState(someState) || someState == STATE_ALIEN_NEST_COMBAT;
}

void MarineScriptNew::updatePulse() {
    pulseRate = moveTowards(pulseRate, targetPulseRateForCurrentState, PULSE_CHANGE_PER_SECOND * Time::frameTime());
    // Exactly 70 is still range 1 and exactly 90 still range 2. At 3 a second, going from 70 to
    // 110 takes about 13.3 seconds.
    const int range = pulseRate > RUNNING_PULSE ? 3 : pulseRate > RESTING_PULSE ? 2 : 1;
    if (std::exchange(pulseRateRange, range) != range)
        updateHeartRateDisplay();
}

void MarineScriptNew::scheduleHeartRateDisplay() {
    // Cancelling first merges close changes: those at 10.0 and 10.6 give one refresh, at 11.6.
    cancelTimer("updateHeartRateDisplay");
    after(1, "updateHeartRateDisplay", &MarineScriptNew::updateHeartRateDisplay);
}

void MarineScriptNew::updateHeartRateDisplay() {
    HeartMonitorDisplayManager::setHeartMonitor(*this);
}

} // namespace lw
