#pragma once

#include "engine/scene/behaviour.h"

#include <vector>

namespace lw {

class mortarGunScript;

// What a landmine in mortar-trigger mode reports to.
class LandmineTriggerable {
public:
    virtual void triggered() = 0;

protected:
    ~LandmineTriggerable() = default;
};

// A mine that blows up under the first alien to enter the trigger on its own object. In mortar-trigger mode it is a
// mortar's scanner instead, and only reports the alien. The collider through which blasts set a mine off is a direct
// child tagged "landmine".
class LandmineScript : public Behaviour {
public:
    // Set by the template. The sound object is optional, and shown while the mine explodes.
    int damage = 500;
    float frequencyToConsiderExploding = 0.2f;
    Ref<SceneObject> explosionSound;
    // Set by the template: the ring that shows how far the blast reaches.
    Ref<SceneObject> blastRadiusSphere;
    bool isMortarTrigger = false;
    Ref<mortarGunScript> triggerToCallbackTo;

    // Plays an explosion from pool 1, and removes the mine when that is over. It hurts nothing by itself.
    void detonate();
    void showBlastRadiusSphere();
    void hideBlastRadiusSphere();

private:
    void start() override;
    void onTriggerStay(Collider& other) override;
    void onDestroy() override;

    float considerNext = 0;
    Ref<ObjectPool> groundDustExplosionPool;
    std::vector<Ref<SceneObject>> borrowedExplosions;
};

} // namespace lw
