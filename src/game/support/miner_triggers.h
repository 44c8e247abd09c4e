#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class MinerScript;

// A trigger on a child of a miner. It looks at one collider in each interval, so it must sense only the kinds that it
// reacts to. The units that it senses have their tagged colliders on direct children.
class MinerTrigger : public Behaviour {
public:
    float frequencyToConsiderVictims;

protected:
    explicit MinerTrigger(float interval) : frequencyToConsiderVictims(interval) {}

    [[nodiscard]] MinerScript& miner() const;

private:
    void onTriggerStay(Collider& other) override;
    virtual void consider(SceneObject& touched) = 0;

    float lastConsideredVictim = 0;
};

// Senses marines, the truck and crashed vehicles. Marines and the truck must also be in sight: a ray from 7 above the
// trigger towards their child "isVisible" has to meet them first. A marine who leaves the trigger loses his follower.
class MinerSpotsMarineColliderScript : public MinerTrigger {
public:
    MinerSpotsMarineColliderScript() : MinerTrigger(1) {}

    // Set by the template: the layers of the "isVisible" colliders and of whatever can hide them.
    LayerMask layermask = 0;
    float raycastDistance = 200;

private:
    void consider(SceneObject& touched) override;
    void onTriggerExit(Collider& other) override;
    [[nodiscard]] bool canSeeTarget(SceneObject& unit) const;
};

// Senses the truck and crashed vehicles close by, in sight or not.
class MinerVehicleColliderScript : public MinerTrigger {
public:
    MinerVehicleColliderScript() : MinerTrigger(1) {}

private:
    void consider(SceneObject& touched) override;
};

// Senses the base entrance. A miner who loses it stops where he is.
class MinerBaseEntranceTrigger : public MinerTrigger {
protected:
    MinerBaseEntranceTrigger() : MinerTrigger(0.1f) {}

private:
    void onTriggerExit(Collider& other) override;
};

// From afar: sends the miner to the entrance.
class MinerSpotsBaseEntranceColliderScript : public MinerBaseEntranceTrigger {
    void consider(SceneObject& touched) override;
};

// At arm's length: takes the miner in.
class MinerArrivedAtBaseColliderScript : public MinerBaseEntranceTrigger {
    void consider(SceneObject& touched) override;
};

} // namespace lw
