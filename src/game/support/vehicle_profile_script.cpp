/*
 * Keeps the truck's panels in step with the selected truck. Every physics step the full panel
 * reads the truck, the save record and the count of engineers at work, and shows or hides its
 * parts to match. The truck also calls in when its doors or passengers change, and the controls
 * call back to the truck.
 */
#include "game/support/vehicle_profile_script.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/interface/console_services.h"
#include "game/interface/selection_state.h"
#include "game/saves/game_state_definition.h"
#include "game/support/drone_state.h"
#include "game/support/vehicle_script.h"

namespace lw {

void TruckPanel::showGunPanelIfFitted() {
    // Without a gun both forms are hidden. With one, the minimized form comes up unless the full
    // form is already open.
    if (!ConsoleServices::fittedTruckSentryGun()) {
        objectProfileTruckMounted->hide();
        objectProfileTruckMountedMinimized->hide();
    } else if (!objectProfileTruckMounted->isActiveSelf()) {
        objectProfileTruckMountedMinimized->show();
    }
}

void VehicleProfileScript::physicsStep() {
    const Ref<VehicleScript> truck = SelectionState::currentlySelectedVehicleScript;
    if (!truck)
        return;
    updateCountMiners(*truck);

    const bool isWrecked = truck->isDead;
    const bool hasMiners = SaveLinks::gameStateScript->totalNumberOfMiners >= 1;
    const bool isEngineerOut = DroneState::countMinersCurrentlyDeployedForVehicleRepair > 0;
    doorControls->setActive(!isWrecked);
    // A wreck shows the passenger prompt only if the truck has been repaired before, or in a
    // sandbox game.
    countMinersPrompt->setActive(!isWrecked || SaveLinks::gameStateScript->truckHasEverBeenRepaired ||
                                 RunState::isSandBoxGame);
    // A wreck shows exactly one of these three notes, and a working truck none. With two miners
    // and an engineer out, it is the last.
    vehicleIsWreckedNoMiners->setActive(isWrecked && !hasMiners);
    vehicleIsWreckedMinersAvailable->setActive(isWrecked && hasMiners && !isEngineerOut);
    vehicleIsWreckedMinerDispatched->setActive(isWrecked && hasMiners && isEngineerOut);
    if (!isWrecked)
        showGunPanelIfFitted();
}

void VehicleProfileScript::updateCountMiners(const VehicleScript& truck) {
    const int count = truck.getCountMinersOnBoard();
    textCountMinersOnboard->setText("Count Miners Onboard: " + std::to_string(count));
    buttonEjectMiners->setActive(count > 0);
    promptForButtonEjectMiners->setActive(count > 0);
}

void VehicleProfileScript::doorsOpened() {
    toggleOpenDoors->setOn(true);
}

void VehicleProfileScript::doorsClosed() {
    toggleOpenDoors->setOn(false);
}

void VehicleProfileScript::toggleDoorsOpened() {
    const Ref<VehicleScript> truck = SelectionState::currentlySelectedVehicleScript;
    if (!truck)
        return;
    // The truck sets this toggle as well. Should that call come back here, openDoors and
    // closeDoors return at once, since the doors already stand as asked.
    if (toggleOpenDoors->isOn())
        truck->openDoors();
    else
        truck->closeDoors();
}

void VehicleProfileScript::ejectMinersButtonClicked() {
    if (SelectionState::currentlySelectedVehicleScript)
        SelectionState::currentlySelectedVehicleScript->ejectAllMiners();
}

void VehicleProfileMinimizedScript::physicsStep() {
    if (SelectionState::currentlySelectedVehicleScript)
        showGunPanelIfFitted();
}

} // namespace lw
