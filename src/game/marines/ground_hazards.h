#pragma once

#include "engine/scene/behaviour.h"

#include <vector>

namespace lw {

class ObstacleScript;

// A placed object that acts on the units standing in its trigger, one every 0.1 s, and wears away during combat. The
// trigger must sense only units' tagged children; an ObjectPlacementScript is on the same object or above it.
class GroundHazard : public Behaviour {
public:
    // Set by the template.
    Ref<ObstacleScript> obstacleScript;
    // It lasts for twice this many seconds of combat.
    int fireLongevitySeconds;

protected:
    explicit GroundHazard(int longevity) : fireLongevitySeconds(longevity) {}

private:
    virtual void affect(SceneObject& body) = 0;

    void start() override;
    void onTriggerStay(Collider& other) override;
    void fireBurningAway();

    float obstacleHealthDamagePerSecond = 0;
    float considerNext = 0;
};

// The fire wall: burns aliens, marines and miners alike, and as hard whichever wall it is.
class FireDamageScript final : public GroundHazard {
public:
    // An alien that has caught fire takes it three times; a marine or a miner, at every burn.
    static constexpr int BURN_DAMAGE = 3;

    FireDamageScript() : GroundHazard(180) {}

    int damage = BURN_DAMAGE;

private:
    void affect(SceneObject& body) override;
};

// The bog: holds units to a quarter of their speed until they walk out or it is gone.
class BoggyGroundScript final : public GroundHazard {
public:
    BoggyGroundScript() : GroundHazard(90) {}

private:
    void affect(SceneObject& body) override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override;

    std::vector<Ref<SceneObject>> heldBodies;
};

} // namespace lw
