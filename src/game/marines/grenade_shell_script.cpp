/*
 * Turns a marine's shot into an area blast. Arming the trigger sphere at the target makes
 * onTriggerEnter run for what is inside it, and each call deals damage and then shows the one
 * shared explosion. The first showing starts two timers: one ends the blast, the other puts shell
 * and explosion away. Radius and damage come from the marine who fired, so that reference must be
 * set before enableCollider is called.
 */
#include "game/marines/grenade_shell_script.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/terrain/terrain.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/run_state.h"
#include "game/marines/marine_script_new.h"
#include "game/scene_paths.h"

namespace lw {
namespace {

constexpr float BURST_HEIGHT = 2;

// Seconds.
constexpr float BLAST_TIME = 0.3f;
constexpr float EXPLOSION_TIME = 1;

Ref<AlienNestScript> nestOf(SceneObject& part) {
    if (part.name() == Names::ALIEN_NEST)
        return part.get<AlienNestScript>();
    return part.name() == Names::ALIEN_EGG ? AlienNestScriptCache::getScriptFromObject(part.parent()) : nullptr;
}

} // namespace

void GrenadeShellScript::start() {
    explosion = Scene::instantiate("SmallGroundExplosion", ORIGIN).hide();
}

// Switching the sphere off first makes all that is inside count as entering, also where the last blast is still armed.
void GrenadeShellScript::enableCollider() {
    // Timers from an earlier shot would switch the new sphere off or hide the new explosion too
    // soon. With them gone, performExplosion can also schedule a fresh pair.
    cancelTimers();
    disableCollider();
    explosion->hide();
    object().setPosition(Terrain::onGround(position(), BURST_HEIGHT));
    collider->setRadius(marineWhoFiredBullet->grenadeBlastScaleLastFired);
    collider->setEnabled(true);
}

void GrenadeShellScript::onTriggerEnter(Collider& other) {
    if (!RunState::isPausedOrPlacing() && marineWhoFiredBullet)
        performExplosion(position() + WORLD_UP * hurt(other.object()));
}

float GrenadeShellScript::hurt(SceneObject& struck) {
    const int damage = marineWhoFiredBullet->grenadeDamageLastFired;
    if (const Ref<AlienNestScript> nest = nestOf(struck))
        nest->inflictDamage(damage, marineWhoFiredBullet->object());

    // The lookup goes through the parent, but the struck part itself must pass the alien test
    // before damage is dealt.
    const Ref<AlienScriptNew> alien = AlienScriptCache::getScriptFromObject(struck.parent());
    if (!alien || !GameTagComparer::isAlien(struck))
        return 0;
    alien->inflictDamage(damage, *marineWhoFiredBullet);
    return alien->isQueen ? Random::decoration().range(-1, 8) : Random::decoration().range(-0.5f, 2.3f);
}

void GrenadeShellScript::performExplosion(Vec3 point) {
    if (!displayExplosion)
        return;
    explosion->setPosition(point).show();
    // With several bodies inside, each one moves the explosion, but the timers keep running from
    // the first, so a crowd does not lengthen the blast.
    if (hasTimer("returnExplosion"))
        return;
    after(BLAST_TIME, "disableCollider", &GrenadeShellScript::disableCollider);
    after(EXPLOSION_TIME, "returnExplosion", &GrenadeShellScript::returnExplosion);
}

void GrenadeShellScript::disableCollider() {
    collider->setEnabled(false);
}

void GrenadeShellScript::returnExplosion() {
    object().hide().setPosition(ORIGIN);
    explosion->hide().setPosition(ORIGIN);
}

} // namespace lw
