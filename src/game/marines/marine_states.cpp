/*
 * Advances a marine by one step of its state machine. performStateStep refreshes the indicators
 * and the motion tracker flag, then either turns a boarding order into a state change or lets
 * stepCurrentState pick the step for the current state. Standing idle and riding both end in
 * scanAround, which keeps the marine turning on guard, and both look at previousState to tell
 * whether a fight has just ended.
 */
#include "game/control/scene_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/marine_definition.h"
#include "game/support/vehicle_script.h"

namespace lw {
namespace {

// Seconds for which a rider keeps watching where it last fired.
constexpr float RIDER_STAYS_ALERT = 10;

// The scanner is swung this many degrees to either side, and lingers on a ping for some seconds.
constexpr float scannerSweepRange = 30;
constexpr float scannerSweepSpeed = 10;
constexpr float scannerSweepErraticSpeed = 0.5f;
constexpr float PING_HOLDS_ATTENTION = 3;

} // namespace

void MarineScriptNew::performStateStep() {
    // A marine who was hit but has not fired also lights the hot zone.
    showCombatHotZone(isOrWasRecentlyFighting() || Time::now() < timeWasLastHitByAlien + RECENT_FIGHT);
    applyNameLabelVisibility();
    object().setEulerAngles({0, heading(), 0});
    // While this flag is set, considerAlienTarget turns down whatever alien it is offered.
    writeThrough(usingMotionTracker, isScannerActivated());

    // After a fight, an order to board the truck comes before going on alone or with the formation.
    const bool isFreeToMove =
        state == STATE_RUN_TOWARDS_POSITION || state == STATE_IN_FORMATION || state == STATE_IN_FORMATION_HALT;
    // The change of state takes the place of this frame's step.
    if (instructedToBoardTruck && isFreeToMove)
        setState(STATE_RUN_TOWARDS_VEHICLE);
    else
        stepCurrentState();
}

// Both close-quarters states share one step, and a state that is not listed does nothing.
void MarineScriptNew::stepCurrentState() {
    switch (state) {
    case STATE_IDLE:
        return stepIdle();
    case STATE_RUN_TOWARDS_POSITION:
        return stepRunTowardsPosition();
    case STATE_RUN_TOWARDS_VEHICLE:
        return stepRunTowardsVehicle();
    case STATE_RIDING_ON_VEHICLE:
        return stepRidingOnVehicle();
    case STATE_IN_FORMATION:
        return stepInFormation();
    case STATE_IN_FORMATION_HALT:
        return stepInFormationHalt();
    case STATE_FIRING_AT_GUN_TARGET:
        return stepFiringAtGunTarget();
    case STATE_IN_FORMATION_FIRING_AT_GUN_TARGET:
        return stepInFormationFiringAtGunTarget();
    case STATE_CLOSE_QUARTERS_COMBAT:
    case STATE_IN_FORMATION_CLOSE_QUARTERS_COMBAT:
        return stepCloseQuartersCombat();
    case STATE_ALIEN_NEST_COMBAT:
        return stepAlienNestCombat();
    default:
        return;
    }
}

void MarineScriptNew::stepIdle() {
    if (isRidingOnTruck) {
        playIdleAnimation();
        // Assigned directly, without setState, so this line leaves previousState alone for the
        // riding step to read.
        state = STATE_RIDING_ON_VEHICLE;
        return;
    }
    // After alien combat the marine holds its pose until its last shot is long enough ago, and
    // only then goes back to scanning.
    if (isAlienCombatState(previousState) && isOrWasRecentlyFighting())
        return;

    scanAround(SceneLinks::baseEntrance->position());
    // Only a marine who came here from firing at a gun target marches on by itself.
    if (previousState == STATE_FIRING_AT_GUN_TARGET) {
        setState(marchingState());
        if (isInFormation)
            SquadState::formationResume();
    }
}

void MarineScriptNew::stepRunTowardsPosition() {
    if (hasArrivedWithin(ARRIVAL_RANGE))
        stopRunningTowardsPosition();
    else
        runOn();
}

void MarineScriptNew::stepRidingOnVehicle() {
    SelectionState::hideTargetMarkerIfCurrentlySelectedMarine(object());
    // A rider who fired its last shot in alien combat at 100 s starts scanning again at 110 s.
    if (!isAlienCombatState(previousState) || !isOrWasRecentlyFighting(RIDER_STAYS_ALERT))
        scanAround(SceneLinks::mainTruckVehicleScript->position());
}

// Stands guard with its back to `centre`.
void MarineScriptNew::scanAround(Vec3 centre) {
    setIdleImmediate();
    if (!isScannerActivated()) {
        rotateAwayFrom(centre);
    } else if (Time::now() <= timeScannerLastBlipped + PING_HOLDS_ATTENTION) {
        // The sweep angle is left as it is, so the sweep later resumes where the ping broke it
        // off.
        rotateTowards(positionOfLastScannerPing, scannerSweepErraticSpeed);
    } else {
        // The direction is set from the sign of the angle, not flipped, so several steps beyond
        // the limit cannot turn it outwards again. With steps of 1 degree, 31 sets the direction
        // to -1 and the angle returns to 30.
        if (std::abs(scannerSweepCurrentAngle) > scannerSweepRange)
            scannerSweepDirection = scannerSweepCurrentAngle > 0 ? -1 : 1;
        scannerSweepCurrentAngle += Time::frameTime() * scannerSweepSpeed * scannerSweepDirection;
        rotateAwayFrom(swungAboutMarine(centre, scannerSweepCurrentAngle));
    }
    orientAttachments(heading());
}

void MarineScriptNew::showCombatHotZone(bool shown) {
    combatHotZoneIndicator->setActive(shown);
    ConsolePanels::setCombatHotZoneIndicator(marineNumber, shown);
}

void MarineScriptNew::becomeIdle() {
    setState(STATE_IDLE);
    setIdleImmediate();
}

} // namespace lw
