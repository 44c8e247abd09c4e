#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class AlienScriptNew;

// A trigger on a direct child of an alien, which reports to that alien.
class AlienSensor : public Behaviour {
protected:
    [[nodiscard]] AlienScriptNew& alien();

private:
    Ref<AlienScriptNew> alienScript;
};

// The victim sensor. It looks at one collider in every few seconds, so its trigger must sense victims only: the direct
// children of marines, miners and the drone that are tagged "Marine", "Miner" and "Drone".
class AlienColliderScript : public AlienSensor {
public:
    // Set by the template: what the sight ray may hit. It must reach a victim's "isVisibleMarine" probe first.
    LayerMask layermask = 0;
    float considerCollisionsFrequency = 5;

private:
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    [[nodiscard]] bool canSeeTarget(const SceneObject& probe) const;

    float timeConsiderNext = 0;
};

// The base sensor. Any contact puts it to rest, so its trigger must sense nothing but the object tagged "base".
class BaseVisibleColliderScript : public AlienSensor {
private:
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

// The sensor that stops a running alien at a collider tagged "obstacle" or "Vehicle".
class AttackingObstacleScript : public AlienSensor {
private:
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

// Sits beside one of an alien's renderers and tells the alien when that comes into view and leaves it.
class BecameVisibleRelay : public Behaviour {
public:
    // Set by the template.
    Ref<AlienScriptNew> alienScriptNew;

private:
    void onBecameVisible() override;
    void onBecameInvisible() override;
};

} // namespace lw
