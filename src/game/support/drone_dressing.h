#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// Shows the dust of the rotors' downwash while its object is near the ground.
class DroneGroundProximityScript : public Behaviour {
public:
    Ref<SceneObject> dustFromGround;

private:
    void start() override;
};

// The trigger on the recharging plate, which senses the drone: it is docked as soon as it enters.
class rechargingDroneScript : public Behaviour {
    void onTriggerEnter(Collider& other) override;
};

} // namespace lw
