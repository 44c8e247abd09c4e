#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "game/saves/mirrored_fields.h"
#include "game/saves/missile_definition.h"

namespace lw {

class MissileTriggerScript;

// A drone missile. It flies straight to its target, goes off when its nose touches something or when it arrives, hurts
// whatever is in its blast sphere at every physics step for 0.3 s, and then goes back to the pool.
// Its object carries an AudioSource and the blast sphere, a SphereCollider trigger that starts disabled.
class MissileScript : public Behaviour {
public:
    // Set by the template. The model starts hidden; the nose is a child.
    Ref<SceneObject> model;
    Ref<MissileTriggerScript> missileTriggerScript;
    AudioClip missileFiringSoundEffect;

    float speed = 80;
    // Radians a second.
    float rotationSpeed = 20;
    // For each physics step in the blast.
    int damage = 500;

    Vec3 targetPosition{};
    bool missileLaunched = false;

    // Takes a missile from the pool and places it as the record says. Empty when the pool is.
    [[nodiscard]] static Ref<SceneObject> fromFlyWeight(SceneObject& recordObject);
    void showModel() { model->show(); }
    void hideModel() { model->hide(); }
    void launchMissile();
    // Opens the blast sphere, and ends the flight 0.3 s later.
    void missileDestroyed();

private:
    void physicsStep() override;
    void onTriggerStay(Collider& other) override;
    void missileDestroyedLogic();
    void writeRecord();

    Ref<MissileDefinition> missileDefinition;
};

// The nose of a missile: a trigger that goes off once in a flight, on anything that it senses. It opens the missile's
// blast sphere, shows an explosion and digs a crater.
class MissileTriggerScript : public Behaviour {
public:
    // Set by the template.
    Ref<MissileScript> parentMissileScript;
    bool cratersTerrain = true;
    // Leaves a copy of the template "missileExplosionAftermath".
    bool explosionAftermath = true;
    bool returnExplosionToPool = true;

    bool hasTriggeredYet = false;

    // Arms the nose with an effect from GroundDustExplosionPool. Without one it goes off all the same.
    void setExplosionObject(Ref<SceneObject> effect);
    // Does nothing while the game stands still, before the launch, or a second time.
    void explode();

private:
    void onTriggerStay(Collider& /*other*/) override { explode(); }
    void showExplosion();
    void craterTerrain();

    Ref<SceneObject> explosion;
};

// The fields that a missile and its record hold alike; the record keeps its place and turn as well. A missile is
// launched afresh from its record.
template <class Visit>
void forEachMirroredField(MissileScript& live, MissileDefinition& record, Visit visit) {
    visit(live.missileLaunched, record.missileLaunched, Mirror::ToRecord);
}

} // namespace lw
