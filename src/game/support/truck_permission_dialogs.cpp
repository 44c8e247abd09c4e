/*
 * Runs the two dialogs in which someone asks the player to open the truck's doors. Each dialog
 * registers itself as INSTANCE at start, and the static displayForTruck works through that. A
 * request opens the panel, remembers the truck and stamps the time on whoever asked; either button
 * then closes the panel and releases the radio.
 */
#include "game/support/truck_permission_dialogs.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/control/general_dialog_window.h"
#include "game/marines/marine_script_new.h"
#include "game/support/miner_script.h"
#include "game/support/vehicle_script.h"

namespace lw {

namespace {

// Whoever asked may be gone by the time that the request is shown.
template <class Unit>
void stampRequest(Ref<SceneObject> requester, float Unit::*timeLastAsked) {
    // The caller tries miner and marine in turn; the type that the requester does not carry gives
    // null and is passed over.
    if (const Ref<Unit> unit = requester ? requester->get<Unit>() : nullptr)
        (*unit).*timeLastAsked = Time::now();
}

} // namespace

void TruckPermissionDialog::hidePanel() {
    if (requestPermissionPanel)
        requestPermissionPanel->hide();
}

bool TruckPermissionDialog::open(SceneObject& truck) {
    // The panel's own active flag tells whether a request is pending, so a second one cannot
    // replace the truck that the buttons will act on.
    if (!requestPermissionPanel || requestPermissionPanel->isActiveSelf())
        return false;
    truckRequestingPermissionVehicleScript = truck.get<VehicleScript>();
    requestPermissionPanel->show();
    return true;
}

void TruckPermissionDialog::permissionGranted() {
    truckRequestingPermissionVehicleScript->openDoors();
    permissionDelayed();
}

void TruckPermissionDialog::permissionDelayed() {
    hidePanel();
    GeneralDialogWindow::finishedDisplayingWindow();
}

void RequestingPermissionToOpenTruckDoors::start() {
    INSTANCE = this;
    hidePanel();
}

bool RequestingPermissionToOpenTruckDoors::displayForTruck(Ref<SceneObject> truck, Ref<SceneObject> requester,
                                                           std::string_view messageOverride) {
    if (INSTANCE->textMessage)
        INSTANCE->textMessage->setText(std::string(messageOverride));
    // A request that is turned away leaves the requester's time as it was.
    if (!INSTANCE->open(*truck))
        return false;
    stampRequest(requester, &MinerScript::truckTimeLastAskedForPermission);
    stampRequest(requester, &MarineScriptNew::truckTimeLastAskedForPermission);
    return true;
}

void RequestingPermissionToLeaveVehicle::start() {
    INSTANCE = this;
    hidePanel();
}

bool RequestingPermissionToLeaveVehicle::displayForTruck(Ref<SceneObject> truck, Ref<SceneObject> miner) {
    if (!INSTANCE->open(*truck))
        return false;
    stampRequest(miner, &MinerScript::truckTimeLastAskedForPermissionToLeaveVehicle);
    return true;
}

} // namespace lw
