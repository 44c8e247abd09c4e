#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// Jitters its object every physics step, within x -4..0 and y -11..-8.
class TurbulenceScript : public Behaviour {
public:
    bool isEnabled = true;
    bool useLocalPosition = true;
    bool adjustX = true;
    bool adjustY = true;
    float severity = 0.1f;
    bool disablesAfterElapsedTime = false;
    float disableAfterElapsedTimeFrequency = 0;

private:
    void start() override;
    void physicsStep() override;
};

// Bobs its object above and below an anchor.
class TurbulenceScript2 : public Behaviour {
public:
    Ref<SceneObject> goAnchoredTo;
    float interval = 0.1f;
    float severerity = 1.005f;

private:
    void start() override;
    void bob();
};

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
