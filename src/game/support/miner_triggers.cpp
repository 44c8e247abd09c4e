/*
 * Turns what a miner's child triggers sense into calls on the MinerScript above them. The shared
 * stay handler limits how often a trigger acts and passes one touched object to the subclass,
 * which sorts it by tag and tells the miner. Exits skip that limit, so a loss is reported at once.
 */
#include "game/support/miner_triggers.h"

#include "engine/physics/physics.h"
#include "game/base/base_lookups.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/run_state.h"
#include "game/support/miner_script.h"

namespace lw {

using namespace GameTagComparer;

// The time is stamped before the object is looked at, so a collider that leads to nothing still
// uses up the interval. With an interval of 1, a look at 5.0 shuts out the rest until the clock
// has passed 6.0.
void MinerTrigger::onTriggerStay(Collider& other) {
    if (RunState::isPausedOrPlacing() || Time::now() <= lastConsideredVictim + frequencyToConsiderVictims)
        return;
    lastConsideredVictim = Time::now();
    consider(other.object());
}

MinerScript& MinerTrigger::miner() const {
    return *object().getInParents<MinerScript>();
}

void MinerSpotsMarineColliderScript::consider(SceneObject& touched) {
    const Ref<SceneObject> unit = touched.parent();
    if (isMarine(touched)) {
        // The test for a living marine comes first, which spares the raycast while the miner
        // already follows someone.
        if (!miner().hasLivingMarine() && canSeeTarget(*unit))
            miner().considerMarine(*unit);
    } else if (isSalvagableVehicle(touched) || (isVehicle(touched) && canSeeTarget(*unit))) {
        miner().considerVehicle(unit);
    }
}

void MinerSpotsMarineColliderScript::onTriggerExit(Collider& other) {
    if (isMarine(other.object()))
        miner().forgetMarine(*other.object().parent());
}

bool MinerSpotsMarineColliderScript::canSeeTarget(SceneObject& unit) const {
    constexpr float EYE_HEIGHT = 7;
    const Ref<SceneObject> probe = CacheOfIsVisible::retrieve(unit);
    if (!probe)
        return false;
    // The eye is raised along the world's up, so a tilt of the miner does not move it sideways.
    const Vec3 eye = position() + WORLD_UP * EYE_HEIGHT;
    const auto hit = Physics::raycast({eye, probe->position() - eye}, raycastDistance, layermask);
    return hit && hit->object->isWithin(unit);
}

void MinerVehicleColliderScript::consider(SceneObject& touched) {
    if (isSalvagableVehicle(touched) || isVehicle(touched))
        miner().considerVehicle(touched.parent());
}

void MinerBaseEntranceTrigger::onTriggerExit(Collider& other) {
    if (isBaseEntrance(other.object()))
        miner().forgetBase();
}

void MinerSpotsBaseEntranceColliderScript::consider(SceneObject& touched) {
    if (isBaseEntrance(touched))
        miner().considerBase();
}

void MinerArrivedAtBaseColliderScript::consider(SceneObject& touched) {
    if (isBaseEntrance(touched))
        miner().arrivedBackAtBase();
}

} // namespace lw
