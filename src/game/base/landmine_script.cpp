/*
 * Checks what stands in the trigger at intervals, and on finding an alien either reports to the
 * mortar or hurts that alien and explodes. The explosion is borrowed from a pool, and the mine
 * outlives it so that onDestroy can hand it back.
 */
#include "game/base/landmine_script.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/object_pool.h"
#include "engine/terrain/terrain.h"
#include "game/aliens/alien_lookups.h"
#include "game/base/mortar_gun_script.h"
#include "game/control/run_state.h"

namespace lw {

namespace {

constexpr int GROUND_DUST_EXPLOSION_POOL = 1;

} // namespace

void LandmineScript::start() {
    object().setPosition(Terrain::onGround(position()));
}

void LandmineScript::onTriggerStay(Collider& other) {
    if (RunState::isPausedOrPlacing() || Time::now() <= considerNext)
        return;
    // Set before the alien test, so any collider uses up the interval: after a check at 5.0, the
    // next comes later than 5.2 by default.
    considerNext = Time::now() + frequencyToConsiderExploding;
    const Ref<AlienScriptNew> alien = alienOf(other);
    if (!alien)
        return;
    if (isMortarTrigger) {
        triggerToCallbackTo->triggered();
        return;
    }
    alien->inflictDamage(damage, *this);
    detonate();
}

void LandmineScript::detonate() {
    // A mortar's scanner must survive, even when detonate is called from elsewhere.
    if (isMortarTrigger)
        return;
    if (explosionSound)
        explosionSound->show();
    groundDustExplosionPool = ObjectPool::numbered(GROUND_DUST_EXPLOSION_POOL);
    SceneObject& explosion = groundDustExplosionPool->borrow(position());
    borrowedExplosions.emplace_back(explosion);
    ParticleSystem& effect = *explosion.getInChildren<ParticleSystem>();
    effect.play();
    // Destroying the mine earlier would return the explosion to the pool while it still plays.
    after(effect.duration(), "returnExplosion", [this] { object().destroy(); });
}

// However the mine ends, the pool gets back everything that it lent.
void LandmineScript::onDestroy() {
    if (groundDustExplosionPool)
        for (const Ref<SceneObject>& explosion : borrowedExplosions)
            groundDustExplosionPool->giveBack(explosion);
}

void LandmineScript::showBlastRadiusSphere() {
    if (blastRadiusSphere)
        blastRadiusSphere->show();
}

void LandmineScript::hideBlastRadiusSphere() {
    if (blastRadiusSphere)
        blastRadiusSphere->hide();
}

} // namespace lw
