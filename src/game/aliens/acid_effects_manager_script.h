#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <vector>

namespace lw {

// One acid splash. Switching its object off and on restarts its particles; 0.6 s later it goes back to the manager.
class DemoReactivator : public Behaviour {
public:
    static constexpr int TYPE_GUN_SHOT = 1;
    static constexpr int TYPE_GRENADE_HIT = 2;
    static constexpr int TYPE_GRENADE_KILL = 3;

    // Set by the scene. Above 0 the delay is a period at which the effect replays itself: 0 for a pooled splash.
    int type = TYPE_GUN_SHOT;
    float TimeDelayToReactivate = 3;

    void activate();

private:
    void start() override;
    void returnToPool();

    float timeLastActivated = 0;
};

// Lends the scene's fifteen acid splashes to the aliens that are hit. When none of a kind is free, none is shown.
class AcidEffectsManagerScript : public Behaviour {
public:
    using Effects = std::array<Ref<DemoReactivator>, 5>;

    static inline Ref<AcidEffectsManagerScript> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);

    // Set by the scene: the splashes, inactive, and the parent under which they wait.
    Ref<SceneObject> acidEffects;
    Effects acidGunshot;
    Effects acidGrenadeHit;
    Effects acidGrenadeKill;

    // The splash travels with `place`. A gunshot faces `target`.
    void performAcidGunshotAt(SceneObject& place, const SceneObject& target);
    void performAcidGrenadeHitAt(SceneObject& place);
    void performAcidGrenadeKillAt(SceneObject& place);
    void returnAcidEffect(DemoReactivator& effect);

private:
    using Stack = std::vector<Ref<DemoReactivator>>;

    void start() override;
    [[nodiscard]] Stack* stackOfType(int type);

    Stack stackAcidGunShots;
    Stack stackAcidGrenadeHits;
    Stack stackAcidGrenadeKills;
};

} // namespace lw
