#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class MarineScriptNew;

// A marine's one grenade, on the active root of the "Grenade" template. It does not fly: each shot puts it on the
// target and arms its sphere, which hurts every alien and nest that it takes in. A blast that nobody saw stays armed
// until the next shot. It shows a copy of the "SmallGroundExplosion" template, which must play whenever it is
// activated.
class GrenadeShellScript : public Behaviour {
public:
    // Set by the template: a trigger on this object, disabled. Its radius is set to 60, 140 or 220, so the template's
    // scale sizes the blast. It must sense the terrain, and one "Alien"-tagged child of each alien.
    Ref<SphereCollider> collider;

    Ref<MarineScriptNew> marineWhoFiredBullet;
    bool displayExplosion = true;

    void enableCollider();

private:
    void start() override;
    void onTriggerEnter(Collider& other) override;
    // Returns how far above the shell the explosion should show.
    float hurt(SceneObject& struck);
    void performExplosion(Vec3 point);
    void disableCollider();
    void returnExplosion();

    Ref<SceneObject> explosion;
};

} // namespace lw
