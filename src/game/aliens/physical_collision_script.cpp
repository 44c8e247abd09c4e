/*
 * Sorts whatever stays in contact with a structure or truck and tells the party concerned: an
 * alien learns what it touches, a miner may be offered the vehicle, and an obstacle marks the
 * truck as blocked. Contacts are ignored while the game is paused or placing.
 */
#include "game/aliens/physical_collision_script.h"

#include "engine/physics/collider.h"
#include "game/aliens/alien_lookups.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/scene_paths.h"
#include "game/support/miner_script.h"
#include "game/support/vehicle_script.h"

namespace lw {

void PhysicalCollisionScript::onTriggerStay(Collider& other) {
    if (RunState::isPausedOrPlacing())
        return;
    SceneObject& toucher = other.object();
    if (const Ref<AlienScriptNew> alien = alienOf(other)) {
        alien->setPhysicalCollision(object());
    } else if (GameTagComparer::isMiner(toucher)) {
        offerVehicleToMiner(toucher);
    } else if (isVehicle && GameTagComparer::isObstacle(toucher) &&
               toucher.name() != Names::MINE_ENTRANCE_PHYSICAL_COLLIDER) {
        // Refreshed for as long as the contact lasts, so it holds the latest moment of blocking.
        SceneLinks::mainTruckVehicleScript->timeMovementLastBlocked = Time::now();
    }
}

void PhysicalCollisionScript::offerVehicleToMiner(SceneObject& toucher) {
    if (!isVehicle && !isSalvagableVehicle)
        return;
    const int stateOfWorkingOnIt =
        isSalvagableVehicle ? MinerScript::STATE_SALVAGING_VEHICLE : MinerScript::STATE_REPAIRING_VEHICLE;
    // A miner already at this very work is not asked again.
    const Ref<MinerScript> miner = toucher.getInParents<MinerScript>();
    if (miner && miner->state != stateOfWorkingOnIt)
        miner->considerVehicle(object().parent());
}

} // namespace lw
