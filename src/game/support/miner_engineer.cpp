/*
 * Carries the engineer through his job: he salvages parts at a crashed vehicle, takes them to the
 * wrecked main truck and repairs it. hasSparePartsForVehicleRepair tells which half he is in, and
 * so which vehicle attracts him. turnOffToWork sends him running to a vehicle nearby, and
 * considerVehicleAsEngineer starts the work once he is in reach. salvageVehicle and repairVehicle
 * then add to the job at fixed intervals until stopWork sends him back to his marine or to idling.
 */
#include "game/control/general_dialog_window.h"
#include "game/control/scene_links.h"
#include "game/scene_paths.h"
#include "game/support/base_commander_dialog_controller.h"
#include "game/support/drone_state.h"
#include "game/support/miner_script.h"
#include "game/support/salvage_vehicle_script.h"
#include "game/support/vehicle_script.h"

namespace lw {

namespace {

// From a vehicle: where the engineer leaves his escort, where he sees that it needs parts, and where he starts work.
constexpr float DETOUR_DISTANCE = 35;
constexpr float WRONG_TRUCK_DISTANCE = 30;
constexpr float WORKING_DISTANCE = 20;

constexpr int POINTS_IN_A_JOB = 100;
constexpr float SECONDS_PER_SALVAGE_POINT = 0.84f;
constexpr float SECONDS_PER_REPAIR_POINT = 0.5f;
constexpr float SECONDS_BETWEEN_CALLS_FOR_PARTS = 15;

} // namespace

// A missing truck counts as a repair still to do. Once the truck is no longer dead this turns
// false, and the base will take him in.
bool MinerScript::hasRepairToDo() const {
    return isOnRepairVehicleMission &&
           (!SceneLinks::mainTruckVehicleScript || SceneLinks::mainTruckVehicleScript->isDead);
}

bool MinerScript::isWorking() const {
    return state == STATE_REPAIRING_VEHICLE || state == STATE_SALVAGING_VEHICLE;
}

// Gives back the place that MinerOnMissionGenerator::launchMiner took, so that another engineer
// can be sent. An ordinary miner never took one, hence the mission test.
void MinerScript::releaseDispatch() const {
    if (isOnRepairVehicleMission && DroneState::countMinersCurrentlyDeployedForVehicleRepair > 0)
        --DroneState::countMinersCurrentlyDeployedForVehicleRepair;
}

// True means the state has changed, and followMarine must then skip its own step.
bool MinerScript::turnOffToWork() {
    const auto runToIfNear = [this](const SceneObject& vehicle) {
        if (distance(position(), vehicle.position()) >= DETOUR_DISTANCE)
            return false;
        targetSalvageVehiclePosition = vehicle.position();
        // This state only runs and has no arrival test; considerVehicleAsEngineer turns it into
        // work within WORKING_DISTANCE.
        state = STATE_RUN_TO_SALVAGE_VEHICLE;
        return true;
    };

    if (!hasRepairToDo())
        return false;
    if (hasSparePartsForVehicleRepair)
        return runToIfNear(SceneLinks::mainTruckVehicleScript->object());
    const auto& crashed = SceneLinks::SalvagableVehicle;
    // The first crashed vehicle within 35 is chosen, even if the second is nearer.
    return runToIfNear(*crashed[0]) || runToIfNear(*crashed[1]);
}

void MinerScript::considerVehicleAsEngineer(SceneObject& vehicle) {
    const bool isInReach = distance(position(), vehicle.position()) < WORKING_DISTANCE;
    if (vehicle.name().startsWith(Names::BROKEN_MILITARY_TRUCK)) {
        // With parts already in hand he passes crashed vehicles by.
        if (isInReach && !hasSparePartsForVehicleRepair) {
            setTargetVehicle(vehicle);
            state = STATE_SALVAGING_VEHICLE;
            GeneralDialogWindow::displayMessage(object(), "Commencing salvage", "Keep me covered.");
            BaseCommanderDialogController::playEngineerIsCommencingSalvage();
        }
    } else if (hasRepairToDo() && !hasSparePartsForVehicleRepair) {
        // Comes before the test of reach, so he can call for parts without standing at the truck.
        askForParts();
    } else if (hasRepairToDo() && isInReach) {
        setTargetVehicle(vehicle);
        state = STATE_REPAIRING_VEHICLE;
        GeneralDialogWindow::displayMessage(object(), "Commencing vehicle repair", "Keep me covered.");
        BaseCommanderDialogController::playEngineerIsCommencingRepair();
    }
}

void MinerScript::salvageVehicle() {
    if (!targetVehicle) {
        stopWork(STATE_IDLE);
        return;
    }
    playAnimation("working", runningAnimationSpeed);
    rotateTowards(targetVehicle->position());
    if (!isDue(timeLastSalvagedVehicleIncrement, SECONDS_PER_SALVAGE_POINT))
        return;
    SalvageVehicleScript& wreck = *targetVehicle->get<SalvageVehicleScript>();
    // At 0.84 seconds a point, the 100 points take about 84 seconds.
    if (wreck.salvageFromVehicle() < POINTS_IN_A_JOB)
        return;

    wreck.resetSalvageProgress();
    hasSparePartsForVehicleRepair = true;
    // If he has no marine by now, followMarine drops him to idle on the next step.
    stopWork(STATE_FOLLOW_MARINE);
    GeneralDialogWindow::displayMessage(object(), "Salvage complete",
                                        "I have the parts. Take me to the truck needing repair.");
    BaseCommanderDialogController::playSalvageComplete();
}

void MinerScript::repairVehicle() {
    // The truck may leave the wrecked state before he is done; he then goes idle and still has his
    // parts.
    if (!targetVehicleScript || targetVehicleScript->state != VehicleScript::STATE_WRECKED) {
        stopWork(STATE_IDLE);
        return;
    }
    playAnimation("working", runningAnimationSpeed);
    // The interval is tested first, so repairTheVehicle is not called on the steps in between. At
    // 0.5 seconds a point the job takes about 50 seconds.
    if (!isDue(timeLastRepairedVehicleIncrement, SECONDS_PER_REPAIR_POINT) ||
        targetVehicleScript->repairTheVehicle() < POINTS_IN_A_JOB)
        return;

    hasSparePartsForVehicleRepair = false;
    stopWork(STATE_FOLLOW_MARINE);
    GeneralDialogWindow::displayMessage(object(), "Repair complete",
                                        "I have completed the repair. Take me back to base.");
    BaseCommanderDialogController::playRepairComplete();
}

// He forgets the vehicle: left without an escort, he would otherwise run back to it and try to board.
void MinerScript::stopWork(int newState) {
    setTargetVehicle(nullptr);
    state = newState;
}

void MinerScript::checkForProximityToBrokenDownTruckAndDisplayWrongVehicleMessage() {
    const Ref<VehicleScript> truck = SceneLinks::mainTruckVehicleScript;
    if (!isDead && !hasSparePartsForVehicleRepair && truck->isDead &&
        truck->distanceFrom(object()) < WRONG_TRUCK_DISTANCE)
        askForParts();
}

void MinerScript::askForParts() {
    // Both the proximity timer and considerVehicleAsEngineer end up here; the shared time stamp
    // keeps them from repeating the message within 15 seconds.
    if (!isDue(timeLastDisplayedCantRepairMessage, SECONDS_BETWEEN_CALLS_FOR_PARTS))
        return;
    GeneralDialogWindow::displayMessage(object(), "I need parts to repair this truck",
                                        "Take me to another crashed vehicle to salvage parts.");
    BaseCommanderDialogController::playWrongTruck();
}

} // namespace lw
