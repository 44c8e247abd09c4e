/*
 * Takes a marine to the truck, aboard and off again. runTowardsTruck records the order in
 * instructedToBoardTruck and starts the run, stepRunTowardsVehicle follows it until the marine
 * arrives or has a reason to stop, and boardTruck seats him with his followers. setRiding records
 * the ride and clears the order, whichever way the ride changes. The player hears of the outcomes
 * through reportOnTruckRun.
 */
#include "game/control/general_dialog_window.h"
#include "game/control/scene_links.h"
#include "game/interface/selection_state.h"
#include "game/interface/tactical_panel_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/marine_definition.h"
#include "game/support/vehicle_script.h"

namespace lw {
namespace {

constexpr float BOARDING_RANGE = 10;
// Seconds.
constexpr float truckAskForPermissionFrequency = 10;

// The scene link must be set before any method that calls this runs.
VehicleScript& truck() {
    return *SceneLinks::mainTruckVehicleScript;
}

void refreshBoardTruckToggle() {
    if (TacticalPanelScript::INSTANCE)
        TacticalPanelScript::INSTANCE->refreshInsructionToBoardTruck();
}

} // namespace

void MarineScriptNew::runTowardsTruck() {
    if (isDead || isRidingOnTruck)
        return;
    instructedToBoardTruck = true;
    // The run aims at where the truck stands now, which holds only while it stays there;
    // stepRunTowardsVehicle ends the run once the truck drives off.
    headFor(truck().position());
    SelectionState::repositionTargetMarkerIcon();
    if (isInFormation)
        SquadState::formationResume();
    // Comes after formationResume, so the run to the truck is the state that remains.
    forceState(STATE_RUN_TOWARDS_VEHICLE);
}

void MarineScriptNew::stepRunTowardsVehicle() {
    // Arrival is tested first. While the doors are shut the state does not change, so boardTruck
    // is tried again on later steps.
    if (hasArrivedWithin(ARRIVAL_RANGE)) {
        setIdleImmediate();
        boardTruck();
    } else if (!instructedToBoardTruck) {
        holdPosition("No longer running towards truck.");
    } else if (truck().isDead) {
        holdPosition("Truck is out of action; no longer running towards truck.");
    } else if (truck().isMoving && !truck().isBlockedByObstacle()) {
        holdPosition("Truck is moving; no longer running towards truck.");
    } else {
        runOn();
    }
}

void MarineScriptNew::holdPosition(const std::string& reason) {
    reportOnTruckRun("Holding Position", reason + " \nAwaiting instruction.");
    stopRunningTowardsTruck();
    refreshBoardTruckToggle();
}

void MarineScriptNew::stopRunningTowardsTruck() {
    ultimateTargetPosition = position();
    // Left set, the order would send the marine back to the truck as soon as performStateStep
    // found him free to move.
    instructedToBoardTruck = false;
    forceState(STATE_IDLE);
    setIdleImmediate();
}

// Unlike stopRunningTowardsTruck, this leaves ultimateTargetPosition alone and keeps the marine
// marching.
void MarineScriptNew::cancelBoarding() {
    instructedToBoardTruck = false;
    refreshBoardTruckToggle();
    forceState(marchingState());
    reportOnTruckRun("Running to position", "No longer aiming to board truck.");
}

// Height is ignored in the distance: 9.9 is near enough and 10 is not.
void MarineScriptNew::boardTruck() {
    if (truck().isDead || flatDistance(truck().position(), position()) >= BOARDING_RANGE)
        return;
    if (!truck().doorsOpen)
        return askToOpenTruckDoors();

    // Must be read before the formation is disbanded below.
    const bool leadsFormation = SquadState::formationLeader == object();
    reportOnTruckRun("On Truck", leadsFormation ? "Formation has boarded the truck.\nFormation disbanded."
                                                : "I have boarded the truck.");
    // Comes before formationDisband, because followers are found by the leader they still name.
    bringFollowersAboard();
    formationDisband(false);
    takeSeat();
    refreshBoardTruckToggle();
}

void MarineScriptNew::askToOpenTruckDoors() {
    // After a request at 100 s, the next one can come only once 110 s has passed.
    if (Time::now() <= truckTimeLastAskedForPermission + truckAskForPermissionFrequency)
        return;
    truckTimeLastAskedForPermission = Time::now();
    GeneralDialogWindow::displayMessage(truck().object(), object(), "",
                                        surname + " requesting permission to open truck doors, sir. ",
                                        GeneralDialogWindow::TYPE_OPEN_TRUCK_DOORS);
}

// They are seated wherever they stand. The fallen stay behind.
void MarineScriptNew::bringFollowersAboard() {
    for (const Ref<MarineScriptNew>& other : SquadState::marineScripts) {
        if (!other || other->formationLeader != object())
            continue;
        // Dead followers leave the formation too, although they get no seat.
        other->formationDisbandCore();
        if (!other->isDead)
            other->takeSeat();
    }
}

// For a marine who was saved on the truck.
void MarineScriptNew::resumeRide() {
    if (truck().isDead)
        setRiding(false);
    else
        takeSeat();
}

// Does not check the doors, the distance or the truck's condition; boardTruck and resumeRide look
// at the truck first.
void MarineScriptNew::takeSeat() {
    setRiding(true);
    isACroucher = true;
    assignAnimationNames();
    playIdleAnimation();
    forceState(STATE_RIDING_ON_VEHICLE);
    // The squad index picks the seat, so a marine without a squad number rides but is not moved to
    // one.
    if (hasSquadNumber()) {
        const Ref<SceneObject> seat = truck().seatingPositionMarine[squadIndex()];
        object().setParent(seat).setPosition(seat->position());
    }
}

void MarineScriptNew::exitTruck(Vec3 destination) {
    // Detached first, so that the marine no longer moves with the seat.
    object().setParent(nullptr).setPosition(truck().position());
    ultimateTargetPosition = destination;
    setRiding(false);
    forceState(marchingState());
    // The ride has left any earlier path behind.
    previousFrameWasUsingObstacleAvoidanceRoute = false;
    refreshBoardTruckToggle();
    reportOnTruckRun("Off Truck", "I have exited the truck.");
}

// The order is cleared both ways: boarding fulfils it, and leaving or losing the truck ends it.
void MarineScriptNew::setRiding(bool riding) {
    writeThrough(isRidingOnTruck, riding);
    instructedToBoardTruck = false;
}

void MarineScriptNew::reportOnTruckRun(const std::string& subject, const std::string& text) {
    GeneralDialogWindow::displayMessage(GeneralDialogWindow::MESSAGE_GROUP_MARINE_RUN_TO_TRUCK, object(), subject,
                                        text);
}

} // namespace lw
