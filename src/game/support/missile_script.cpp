/*
 * Takes a missile from the pool through its flight and blast and back again. A record places it,
 * launching arms the nose, and each physics step moves it until the nose touches something or the
 * target is reached. The nose then has the missile open its blast sphere, which strikes what it
 * holds until a timer ends the flight. The flag missileLaunched gates movement, explosion and
 * damage alike, so it has to stay set until the blast is over.
 */
#include "game/support/missile_script.h"
#include "game/control/scene_links.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/terrain/terrain.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/alien_script_new.h"
#include "game/base/ground_dust_explosion_pool.h"
#include "game/base/landmine_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/run_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/terrain_deformer.h"
#include "game/saves/missile_definition.h"
#include "game/support/miner_script.h"
#include "game/support/missile_pool.h"
#include "game/support/record_fields.h"
#include "game/support/steering.h"

#include <utility>

namespace lw {

namespace {

constexpr float BLAST_SECONDS = 0.3f;

// Acts on the component of that class which a struck collider belongs to, if there is one.
template <class Victim, class Effect>
void strike(const SceneObject& part, Effect effect) {
    if (const Ref<Victim> victim = part.getInParents<Victim>())
        effect(*victim);
}

} // namespace

// The record's own missileLaunched is not read: the missile comes back waiting, and flies only
// after launchMissile. The record object must carry a MissileDefinition, which is used without a
// test.
Ref<SceneObject> MissileScript::fromFlyWeight(SceneObject& recordObject) {
    const Ref<SceneObject> missile = MissilePool::get();
    if (!missile)
        return nullptr;
    MissileDefinition& record = *recordObject.get<MissileDefinition>();
    placeAsRecorded(*missile, record);

    MissileScript& script = *missile->get<MissileScript>();
    script.missileLaunched = false;
    script.targetPosition = {record.targetPositionX, record.targetPositionY, record.targetPositionZ};
    // From here on writeRecord has a record to fill; before this it returns at once.
    script.missileDefinition = record;
    return missile;
}

void MissileScript::launchMissile() {
    if (missileLaunched)
        return;
    // This also clears hasTriggeredYet, which the last flight left set. Without it a reused
    // missile would never go off.
    missileTriggerScript->setExplosionObject(GroundDustExplosionPool::get());
    // Damage depends on missileLaunched and on this sphere, so a sphere left open would strike
    // things all along the flight.
    object().get<SphereCollider>()->setEnabled(false);
    missileLaunched = true;
    writeRecord();

    AudioSource& sound = *object().get<AudioSource>();
    sound.volume = 0.5f;
    sound.playOneShot(missileFiringSoundEffect);
}

void MissileScript::physicsStep() {
    if (!missileLaunched)
        return;
    // At a speed of 80, a step of 0.02 s covers 1.6. The exact comparison below needs the last
    // step to end on the target and not beyond it.
    object().setPosition(moveTowards(position(), targetPosition, speed * Time::frameTime()));
    turnTowards(object(), targetPosition, rotationSpeed);
    // Written at each step, so that the record holds the present place of a missile in flight.
    writeRecord();
    // What it was aimed at may have moved away.
    if (position() == targetPosition)
        missileTriggerScript->explode();
}

// Runs again for whatever stays in the sphere, so the damage adds up over the steps of the blast.
// The victim's script is looked up among the parents of the struck part, and a tagged part without
// one is passed over.
void MissileScript::onTriggerStay(Collider& other) {
    if (RunState::isPausedOrPlacing() || !missileLaunched)
        return;

    using namespace GameTagComparer;
    const SceneObject& part = other.object();
    if (isAlien(part)) {
        strike<AlienScriptNew>(part, [this](AlienScriptNew& alien) { alien.inflictDamage(damage); });
    } else if (isAlienNest(part)) {
        strike<AlienNestScript>(part, [this](AlienNestScript& nest) { nest.inflictDamage(damage, nullptr); });
    } else if (isMarine(part)) {
        strike<MarineScriptNew>(part, [this](MarineScriptNew& marine) { marine.inflictDamage(damage, nullptr); });
    } else if (isMiner(part)) {
        // The same miner may be reported at several steps of one blast, which removeByBlast allows
        // for.
        strike<MinerScript>(part, [](MinerScript& miner) { miner.removeByBlast(); });
    } else if (isObstacle(part)) {
        strike<ObstacleScript>(part, [this](ObstacleScript& structure) { structure.inflictDamage(damage, nullptr); });
    } else if (isMineEntrance(part)) {
        // The entrance has no health to wear down here: the parent of the struck part goes at the
        // first touch.
        part.parent()->destroy();
    } else if (isLandmine(part)) {
        strike<LandmineScript>(part, [](LandmineScript& landmine) { landmine.detonate(); });
    }
}

// Must run once in a flight, since a second timer would put the same missile into the pool twice.
// The hasTriggeredYet test in explode sees to that.
void MissileScript::missileDestroyed() {
    object().get<SphereCollider>()->setEnabled(true);
    after(BLAST_SECONDS, "missileDestroyedLogic", &MissileScript::missileDestroyedLogic);
}

// The flag is cleared and the missile moved before the record is written, so the record ends with
// an unlaunched missile at the pool's origin. Handing it to the pool comes last, because from then
// on it may be taken for another flight.
void MissileScript::missileDestroyedLogic() {
    missileLaunched = false;
    object().setPosition(MissilePool::originPos);
    hideModel();
    writeRecord();
    MissilePool::put(object());
}

void MissileScript::writeRecord() {
    if (!missileDefinition)
        return;
    syncMirroredFields(*this, missileDefinition, missileLaunched);
    storePosition(*missileDefinition, position());
    storeRotation(*missileDefinition, object().rotation());
}

void MissileTriggerScript::setExplosionObject(Ref<SceneObject> effect) {
    explosion = effect;
    hasTriggeredYet = false;
}

// A touch during a pause leaves hasTriggeredYet clear, so the nose can still go off once play
// resumes. On arrival physicsStep calls this at every step until the flight ends, and only the
// first call gets through.
void MissileTriggerScript::explode() {
    if (hasTriggeredYet || RunState::isPausedOrPlacing() || !parentMissileScript->missileLaunched)
        return;
    hasTriggeredYet = true;
    parentMissileScript->missileDestroyed();
    showExplosion();
    if (cratersTerrain)
        craterTerrain();
    if (explosionAftermath)
        Scene::instantiate("missileExplosionAftermath", position());
}

// The effect outlasts the flight, and the missile may have been launched again with another before it ends.
void MissileTriggerScript::showExplosion() {
    // Taking the effect out of the field leaves room for the one that the next launch brings.
    const Ref<SceneObject> effect = std::exchange(explosion, nullptr);
    if (!effect)
        return;
    effect->setPosition(position()).show();
    if (!returnExplosionToPool)
        return;
    // The timer holds its own reference, as the field may belong to a later flight by then. The
    // effect may also have been destroyed in the meantime, hence the test inside.
    after(effect->getInChildren<ParticleSystem>()->duration(), "returnExplosion", [effect] {
        if (effect)
            GroundDustExplosionPool::put(*effect);
    });
}

// Without a main terrain, or a TerrainDeformer on it, the explosion leaves no crater.
void MissileTriggerScript::craterTerrain() {
    if (const Ref<SceneObject> terrain = SceneLinks::mainTerrain)
        if (const Ref<TerrainDeformer> deformer = terrain->get<TerrainDeformer>())
            deformer->craterAt(Terrain::onGround(position()));
}

} // namespace lw
