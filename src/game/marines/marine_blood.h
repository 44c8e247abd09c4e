#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <vector>

namespace lw {

// One of the pooled blood effects. Its children play when it is activated.
class DemoReactivatorMarineBlood : public Behaviour {
public:
    // Turns to the attacker, plays, and goes back to the pool 0.6 s after the last call.
    void activate(Ref<SceneObject> rotateTowards);

private:
    void returnToPool();

    float timeLastActivated = 0;
};

// The game scene's three blood effects, lent to marines as they are killed.
class MarineBloodEffectsManagerScript : public Behaviour {
public:
    static inline Ref<MarineBloodEffectsManagerScript> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);

    // Set by the scene: the effects, inactive, and the parent under which they wait.
    std::array<Ref<DemoReactivatorMarineBlood>, 3> blood;
    Ref<SceneObject> bloodEffects;

    // Does nothing when no effect is free.
    void performMarineBloodEffect(Ref<SceneObject> point, Ref<SceneObject> attacker);
    void returnAcidEffect(DemoReactivatorMarineBlood& effect);

private:
    void start() override;

    std::vector<Ref<DemoReactivatorMarineBlood>> stackBlood;
};

} // namespace lw
