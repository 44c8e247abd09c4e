/*
 * Keeps the drone console's buttons, names and cross-hair in step with shared game state, which it
 * reads but does not change. The movement panel tests its follow button at each physics step,
 * while the marine list and the weapons panel poll once a second from timers set in their start
 * methods.
 */
#include "game/support/drone_panels.h"

#include "engine/ui/text.h"
#include "game/control/run_state.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_size.h"
#include "game/marines/squad_state.h"
#include "game/support/drone_state.h"

namespace lw {

void PanelDroneMovementScript::physicsStep() {
    buttonFollowMarine->setActive(SelectionState::currentlySelectedMarine &&
                                  RunState::gameControlMode == RunState::GAME_CONTROL_MODE_DRONE);
}

void PanelFlyToPointOfInterestScript::start() {
    every(0, 1, "displayCorrectNames", &PanelFlyToPointOfInterestScript::displayCorrectNames);
}

void PanelFlyToPointOfInterestScript::displayCorrectNames() {
    for (int i = 0; i < SQUAD_SIZE; ++i) {
        const Ref<MarineScriptNew> marine = SquadState::marineScripts[i];
        // An empty squad slot is skipped, so its texts and overlay stay as they were.
        if (!marine)
            continue;
        withoutBezelButtonMarineTextField[i]->setText(marine->surname);
        buttonMarineDeadTextField[i]->setText(marine->surname);
        buttonMarineDead[i]->setActive(marine->isDead);
    }
    buttonFollowMarine->setActive(bool(SelectionState::currentlySelectedMarine));
}

void DroneWeaponsPanelScript::start() {
    every(0, 1, "refreshTimed", &DroneWeaponsPanelScript::refreshTimed);
}

void DroneWeaponsPanelScript::refreshTimed() {
    const bool isArmed = DroneState::missileCount > 0;
    launchButton->setActive(isArmed);
    // The cross-hair also needs the maximised panel to be active; the launch button needs only a
    // missile.
    missileCrossHair->setActive(isArmed && droneWeaponsPanelMaximized->isActiveSelf());
}

} // namespace lw
