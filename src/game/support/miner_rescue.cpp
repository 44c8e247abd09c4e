/*
 * Takes a miner from being found to being back at base. The consider and forget methods tell him
 * what has come near or gone and mostly just change his state or targets; standIdle, followMarine
 * and runToVehicle are run by act() and do the moving. The truck's open doors decide both boarding
 * and leaving, and while they are shut he asks for permission at intervals. The engineer shares
 * this code, but hasRepairToDo keeps him away from the base until the truck works.
 */
#include "game/control/credits_and_tallies.h"
#include "game/control/general_dialog_window.h"
#include "game/control/scene_links.h"
#include "game/marines/marine_script_new.h"
#include "game/support/base_commander_dialog_controller.h"
#include "game/support/drone_state.h"
#include "game/support/miner_script.h"
#include "game/support/vehicle_script.h"

namespace lw {

namespace {

// Over the ground: a miner stops this near to where he is going, and sets off again when it is further than that.
constexpr float STOPPING_DISTANCE = 1;
constexpr float STARTING_DISTANCE = 2.5f;
// From here he finds his own way home.
constexpr float BASE_SIGHTING_DISTANCE = 125;

constexpr float SECONDS_BETWEEN_DOOR_REQUESTS = 10;
constexpr float SECONDS_BETWEEN_LEAVE_REQUESTS = 5;
constexpr float SECONDS_BETWEEN_STOP_CALLS = 15;

} // namespace

// A true result also restarts the interval, so ask this last in a condition, or the turn is used
// up when another test fails. Done at 10 with an interval of 15, it is false up to 25 and true
// after that.
bool MinerScript::isDue(float& timeLastDone, float interval) {
    if (Time::now() <= timeLastDone + interval)
        return false;
    timeLastDone = Time::now();
    return true;
}

bool MinerScript::hasLivingMarine() const {
    return targetMarineScript && !targetMarineScript->isDead;
}

void MinerScript::considerMarine(SceneObject& marine) {
    // A miner keeps a living marine; one whose marine has died can be taken over by the next.
    if (isDead || isWorking() || hasLivingMarine())
        return;
    targetMarine = marine;
    targetMarineScript = marine.get<MarineScriptNew>();
    if (isOnRepairVehicleMission) {
        GeneralDialogWindow::displayMessage(targetMarine, "MINER SECURED", "Miner located for vehicle repair.");
        BaseCommanderDialogController::playMinerSecuredForVehicleRepair();
    } else {
        announceMinersLocated();
    }
    // Asked for only after the checks above, so a marine he ignores hands out no place. He keeps
    // the offset while following.
    followingMarinePositionOffset = targetMarineScript->getNextMinerPositionOffset();
    setOff(STATE_FOLLOW_MARINE);
}

void MinerScript::forgetMarine(const SceneObject& marine) {
    // Another marine's going must not cost him the one he follows.
    if (targetMarine.get() != &marine)
        return;
    targetMarine = nullptr;
    targetMarineScript = nullptr;
}

void MinerScript::considerVehicle(Ref<SceneObject> vehicle) {
    if (isDead || isWorking())
        return;
    // The engineer also takes an interest in vehicles without a VehicleScript, while a passenger
    // needs one to board.
    if (isOnRepairVehicleMission)
        considerVehicleAsEngineer(*vehicle);
    else if (vehicle->get<VehicleScript>())
        considerTruckAsPassenger(*vehicle);
}

// A miner with a living marine and a working truck in mind has made up his mind.
void MinerScript::considerTruckAsPassenger(SceneObject& truck) {
    if (hasLivingMarine() && targetVehicleScript && !targetVehicleScript->isDead)
        return;
    setTargetVehicle(truck);
    announceMinersLocated();
    setOff(STATE_RUN_TO_VEHICLE);
}

// Keeps the two fields in step. The script can be null although the vehicle is not, so test the
// one you use.
void MinerScript::setTargetVehicle(Ref<SceneObject> vehicle) {
    targetVehicle = vehicle;
    targetVehicleScript = vehicle ? vehicle->get<VehicleScript>() : nullptr;
}

void MinerScript::announceMinersLocated() {
    if (DroneState::minersLocatedForThisLevel)
        return;
    DroneState::minersLocatedForThisLevel = true;
    GeneralDialogWindow::displayMessage(targetMarine, "MINERS LOCATED", "We have located the miners.");
    BaseCommanderDialogController::playMinersLocated();
}

// Works from idle only: a miner already under way keeps his course, and standIdle turns to the new
// target later. hasLeftSafetyOfBase must be set here, since considerCloseQuartersFoe ignores him
// without it.
void MinerScript::setOff(int newState) {
    if (state != STATE_IDLE)
        return;
    state = newState;
    hasLeftSafetyOfBase = true;
    showBodyParts();
}

// The offset is a point on the ground plane, so its y is added to z.
Vec3 MinerScript::followPoint() const {
    return targetMarine->position() + Vec3(followingMarinePositionOffset.x, 0, followingMarinePositionOffset.y);
}

void MinerScript::standIdle() {
    // The gap between the two distances stops him flickering between running and standing: at 1.8
    // a standing miner stays and a running one runs on.
    if (targetMarine && flatDistance(position(), followPoint()) > STARTING_DISTANCE)
        state = STATE_FOLLOW_MARINE;
    else if (!targetMarine && targetVehicle && flatDistance(position(), targetVehicle->position()) > STARTING_DISTANCE)
        state = STATE_RUN_TO_VEHICLE;
    else
        playAnimation("idle1");
}

void MinerScript::followMarine() {
    if (turnOffToWork())
        return;
    if (!targetMarine || flatDistance(position(), followPoint()) < STOPPING_DISTANCE)
        state = STATE_IDLE;
    else
        runTowards(followPoint());
}

void MinerScript::runToVehicle() {
    const VehicleScript& truck = *targetVehicleScript;
    if (flatDistance(position(), truck.position()) < STOPPING_DISTANCE) {
        if (truck.doorsOpen) {
            boardVehicle();
            return;
        }
        if (isDue(truckTimeLastAskedForPermission, SECONDS_BETWEEN_DOOR_REQUESTS))
            GeneralDialogWindow::displayMessage(targetVehicle, object(), "",
                                                "Requesting permission to open truck doors for miners, Sir",
                                                GeneralDialogWindow::TYPE_OPEN_TRUCK_DOORS);
    }
    // Reached with shut doors too, so he keeps up with a truck that pulls away while he waits.
    runTowards(truck.position());
    if (truck.isMoving && isDue(timeLastDisplayedStopTheTruckMessage, SECONDS_BETWEEN_STOP_CALLS))
        GeneralDialogWindow::displayMessage("STOP THE TRUCK", "The miners cannot mount a moving truck.");
}

void MinerScript::boardVehicle() {
    state = STATE_RIDING_ON_VEHICLE;
    const auto& seats = SceneLinks::mainTruckMinerPosition;
    // Miner 1 takes seat 0. A number without a seat leaves him where he is, but he still counts as
    // on board. The seat as parent carries him along with the truck.
    if (minerNumber >= 1 && minerNumber <= std::ssize(seats))
        object().setPosition(seats[minerNumber - 1]->position()).setParent(seats[minerNumber - 1]);
    object().lookAt(targetVehicleScript->tailgateUp->position());
    playAnimation("sitting");

    GeneralDialogWindow::displayMessage("MINER ON BOARD", "Miner safely on board vehicle.");
    BaseCommanderDialogController::playMinerSafelyOnboard();
    targetVehicleScript->minerOnBoard(object());
}

void MinerScript::lookoutForBaseEntrance() {
    // Called by the 5 second timer from start(), so he may come somewhat nearer than 125 before he
    // reacts.
    if (distance(position(), SceneLinks::baseEntrance->position()) < BASE_SIGHTING_DISTANCE)
        considerBase();
}

void MinerScript::considerBase() {
    if (isDead || hasRepairToDo())
        return;
    if (state == STATE_IDLE || state == STATE_FOLLOW_MARINE || state == STATE_RUN_TO_VEHICLE) {
        state = STATE_RUN_TO_BASE;
        showBodyParts();
        GeneralDialogWindow::displayMessage(object(), "Returning to base", "");
    } else if (state == STATE_RIDING_ON_VEHICLE) {
        if (targetVehicleScript->doorsOpen)
            leaveVehicleAndRunToBase();
        else
            requestPermissionToLeaveVehicle();
    }
}

void MinerScript::forgetBase() {
    // A rider set to idle would be pulled down to the ground by physicsStep while the truck still
    // carries him.
    if (state != STATE_RIDING_ON_VEHICLE)
        state = STATE_IDLE;
}

void MinerScript::requestPermissionToLeaveVehicle() {
    if (isDue(truckTimeLastAskedForPermissionToLeaveVehicle, SECONDS_BETWEEN_LEAVE_REQUESTS))
        GeneralDialogWindow::displayMessage(targetVehicle, object(), "", "", GeneralDialogWindow::TYPE_LEAVE_VEHICLE);
}

void MinerScript::leaveVehicleAndRunToBase() {
    targetVehicleScript->leaveVehicle(object());
    ejectFromVehicleRunToBase();
}

void MinerScript::ejectFromVehicleRunToBase() {
    state = STATE_RUN_TO_BASE;
    showBodyParts();
    // Without this he would go on moving with the truck.
    object().setParent(nullptr);
}

void MinerScript::arrivedBackAtBase() {
    // A rider has to get off first, and an engineer with a repair ahead is not coming home.
    if (state == STATE_RIDING_ON_VEHICLE || hasRepairToDo())
        return;
    // The engineer was sent out from the base, so his return does not count as a rescue.
    if (!isOnRepairVehicleMission) {
        CreditsAndTallies::incrementCountMinersArrivedBackAtBase();
        GeneralDialogWindow::displayMessage("MINERS RECOVERED", "Miner Secured. Good Job.");
    }
    // destroyMe does not free the engineer's place, so it must be done here.
    releaseDispatch();
    destroyMe();
}

} // namespace lw
