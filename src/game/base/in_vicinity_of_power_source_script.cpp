/*
 * Keeps one list of power sources and works out afresh, at each question, which of them can feed a
 * given consumer. The power test and the showing of range rings both go through liveSupply, so
 * they agree on which sources count.
 */
#include "game/base/in_vicinity_of_power_source_script.h"

#include "game/base/object_placement_script.h"
#include "game/control/run_state.h"
#include "game/scene_paths.h"

namespace lw {

namespace {

// The source's supply, if it is able to feed that consumer now, wherever it stands.
Ref<PowerSupplyScript> liveSupply(Ref<SceneObject> source, const SceneObject& consumer) {
    // Skips sources that are gone, and the consumer itself, which must not count as its own
    // supply.
    if (!source || source.get() == &consumer)
        return nullptr;
    if (source->name() != Names::BASE_BUILDING) {
        const ObjectPlacementScript& placement = *source->getInParents<ObjectPlacementScript>();
        // In the build phase a source counts before it is built; in other phases it must be
        // finished.
        const bool isReady =
            placement.state == ObjectPlacementScript::STATE_BUILT || RunState::gamePhase == RunState::GAME_PHASE_BUILD;
        if (!placement.isOperational || !isReady)
            return nullptr;
    }
    return source->get<PowerSupplyScript>();
}

} // namespace

void RegisterPowerSupply::start() {
    // The source joins the list a second after the start and feeds nothing until then.
    after(1, "setup", [this] { InVicinityOfPowerSourceScript::registerPowerSource(object()); });
}

void InVicinityOfPowerSourceScript::registerPowerSource(Ref<SceneObject> source) {
    if (std::ranges::find(listPowerSources, source) == listPowerSources.end())
        listPowerSources.push_back(source);
}

void InVicinityOfPowerSourceScript::unregisterPowerSource(Ref<SceneObject> source) {
    std::erase(listPowerSources, source);
}

bool InVicinityOfPowerSourceScript::isObjectInVicinityOfPowerSource(const SceneObject& consumer) {
    return RunState::isTutorialMode || std::ranges::any_of(listPowerSources, [&](const Ref<SceneObject>& source) {
               const Ref<PowerSupplyScript> supply = liveSupply(source, consumer);
               // The range itself is excluded: with 120, a consumer at 119.9 has power and one at
               // 120 has none.
               return supply && flatDistance(consumer.position(), source->position()) < supply->powerRange;
           });
}

void InVicinityOfPowerSourceScript::showPowerDistributionSpheres(const SceneObject& consumer) {
    for (const Ref<SceneObject>& source : listPowerSources)
        if (const Ref<PowerSupplyScript> supply = liveSupply(source, consumer))
            supply->showRangeSphere();
}

void InVicinityOfPowerSourceScript::hidePowerDistributionSpheres() {
    // Does not ask liveSupply, because a source may have stopped working since its ring was shown.
    for (const Ref<SceneObject>& source : listPowerSources)
        if (source)
            source->get<PowerSupplyScript>()->hideRangeSphere();
}

} // namespace lw
