#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class VehicleScript;

// The trigger at the truck's front, which senses the aliens that it drives into.
class VehicleRamColliderScript : public Behaviour {
public:
    // Set in the scene.
    Ref<VehicleScript> vehicleScript;

private:
    void onTriggerStay(Collider& other) override;
};

// On the truck's body, whose renderer tells it whether a camera sees the truck.
class VehicleVisibilityScript : public Behaviour {
public:
    // Set in the scene.
    Ref<VehicleScript> vehicleScript;

private:
    void onBecameVisible() override;
    void onBecameInvisible() override;
};

// Steers a front wheel about its local z axis, which its parent must therefore stand upright.
class wheelSteeringScript : public Behaviour {
public:
    float directionLeftOrRight = 1;
    float rotation = 0;

private:
    void physicsStep() override;
};

} // namespace lw
