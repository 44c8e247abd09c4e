/*
 * Passes what the truck's parts sense to its main script, and turns the front wheels by the angle
 * that the driving code sets.
 */
#include "game/support/vehicle_parts.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/run_state.h"
#include "game/support/vehicle_script.h"

namespace lw {

void VehicleRamColliderScript::onTriggerStay(Collider& other) {
    if (RunState::isPausedOrPlacing())
        return;
    if (GameTagComparer::isAlien(other.object()))
        vehicleScript->hasHitAlien(other.object());
}

void VehicleVisibilityScript::onBecameVisible() {
    vehicleScript->isVisibleToCamera = true;
    Log::trace("Vehicle visible to camera");
}

void VehicleVisibilityScript::onBecameInvisible() {
    if (vehicleScript)
        vehicleScript->isVisibleToCamera = false;
    Log::trace("Vehicle not visible to camera");
}

void wheelSteeringScript::physicsStep() {
    constexpr float FULL_LOCK = 35;
    // The angle comes without a sign, so only its upper end needs a limit. With 50 degrees and a
    // direction of -1, the wheel turns to -35.
    rotation = std::min(rotation, FULL_LOCK);
    object().setLocalEulerAngles({0, object().localEulerAngles().y, rotation * directionLeftOrRight});
}

} // namespace lw
