/*
 * Polls once a second and switches the bulb to match the module's placement state, leaving it
 * alone while either field is unset.
 */
#include "game/control/lighting_module_script.h"

#include "game/base/object_placement_script.h"
#include "game/control/run_state.h"
#include "game/interface/menu_options_controller_script.h"

namespace lw {

void LightingModuleScript::start() {
    every(0, 1, "periodicallyCheckIsOperational", &LightingModuleScript::periodicallyCheckIsOperational);
}

void LightingModuleScript::periodicallyCheckIsOperational() {
    if (bulb && objectPlacementScript)
        bulb->setActive(shouldBeLit());
}

bool LightingModuleScript::shouldBeLit() const {
    // In the build phase an unfinished module counts as ready and needs only isOperational; in
    // combat it must be built too.
    const bool isReady = objectPlacementScript->state == ObjectPlacementScript::STATE_BUILT ||
                         RunState::gamePhase == RunState::GAME_PHASE_BUILD;
    const bool isBeingPlaced =
        RunState::isObjectPlacementMode && MenuOptionsControllerScript::objectPlacedStatic.get() == &object();
    return (isReady && objectPlacementScript->isOperational) || isBeingPlaced;
}

} // namespace lw
