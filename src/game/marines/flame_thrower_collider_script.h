#pragma once

#include "engine/scene/behaviour.h"
#include "game/marines/squad_size.h"

#include <array>

namespace lw {

class AlienScriptNew;

// How an alien burns: a touch of a marine's flame hurts it a moment later and keeps it burning for some seconds, for
// each marine separately. It sits on the alien's object that flame particles strike.
class FlameThrowerColliderScript : public Behaviour {
public:
    // Set by the template: the alien and its fire effect.
    Ref<AlienScriptNew> alienScript;
    Ref<SceneObject> onFire1;

    // `other` is a marine's flame particle object.
    void flameThrowerCollision(Ref<SceneObject> other);
    // 1 to 6, or 0 for anything but a marine's flame particle object.
    [[nodiscard]] static int getMarineNumberFromFlameThrower(Ref<SceneObject> particles);
    // Puts the fire out and forgets the damage still to come.
    void resetState();

private:
    struct Burn {
        float timeLastHitByMarine = 0;
        float timeLastResidualFlameInflictedDamageMarine = 0;
    };

    void start() override;
    void physicsStep() override;
    void onParticleHit(SceneObject& emitter) override;
    void landHit(int marineNumber);
    void inflictDamageByMarine(int marineNumber, int damage);

    float timeLastIgnited = 0;
    std::array<Burn, SQUAD_SIZE> burns;
};

} // namespace lw
