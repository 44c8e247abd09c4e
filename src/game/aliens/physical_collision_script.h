#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// The contact trigger of a structure or a truck, on a direct child of it. It tells the aliens and miners that
// touch it, and on the truck it notices what blocks the way.
class PhysicalCollisionScript : public Behaviour {
public:
    // Set by the template: the squad's truck, or one of the crashed ones.
    bool isVehicle = false;
    bool isSalvagableVehicle = false;

private:
    void onTriggerStay(Collider& other) override;
    void offerVehicleToMiner(SceneObject& toucher);
};

} // namespace lw
