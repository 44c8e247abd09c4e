#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/saves/mirrored_fields.h"
#include "game/saves/supply_pod_definition.h"

#include <vector>

namespace lw {

// A landed supply pod, made from the template "SupplyPod". It pays its reward once, when a living marine or the working
// truck comes near, and then stays on the map.
class SupplyPodScript : public Behaviour {
public:
    // Secured pods stay in the list.
    static inline std::vector<Ref<SceneObject>> activeSupplyPods;
    LW_CLASS_WIDE(activeSupplyPods);

    int rewardAmount = 0;
    bool isSupplyPodRecoverable = false;
    // A scanner's blip is showing on it. The blip clears this when it ends.
    bool isBeingPinged = false;

    static void resetStatics() { activeSupplyPods.clear(); }
    // Makes a pod from the SupplyPodDefinition on `recordObject`.
    static SceneObject& fromFlyWeight(SceneObject& recordObject);
    void setSupplyPodRecoverable() { setRecoverable(true); }

private:
    void start() override;
    void checkForMinerFindingMe();
    [[nodiscard]] bool isWithinReachOfSquad() const;
    void setRecoverable(bool recoverable);

    Ref<SupplyPodDefinition> supplyPodDefinition;
};

// The fields that a pod and its record hold alike; the record keeps its place as well.
template <class Visit>
void forEachMirroredField(SupplyPodScript& live, SupplyPodDefinition& record, Visit visit) {
    visit(live.isSupplyPodRecoverable, record.isSupplyPodRecoverable);
}

} // namespace lw
