/*
 * Carries a mortar shot from its target point to the damage it does. The shell readies its
 * bomblets, waits out the flight time and then shows them one by one around the target. Showing a
 * bomblet clears its list of victims, switches its collider on and sets the timers that end the
 * blast and hide it again.
 */
#include "game/base/cluster_mortar_shell_script.h"

#include "engine/core/random.h"
#include "engine/graphics/renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/terrain/terrain.h"
#include "game/aliens/alien_lookups.h"
#include "game/base/landmine_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/run_state.h"
#include "game/marines/marine_script_new.h"
#include "game/support/miner_script.h"

namespace lw {

void clusterMortarShellScript::activate(float flightTime, int bombGrade, int shellGrade, Vec3 target) {
    object().setPosition(target);
    loadBomblets(bombGrade);
    // The bomblets must be loaded first, as each needs one offset.
    randomPositions.resize(bomblets.size());
    // With shell grade 1 an offset lies within 40 units of the target. A grade outside 0..2 makes
    // at() throw.
    for (Vec2& offset : randomPositions)
        offset = Random::play().insideUnitCircle() * TARGET_AREA_RADII.at(shellGrade);
    after(flightTime, "triggerBlasts", &clusterMortarShellScript::triggerBlasts);
}

void clusterMortarShellScript::loadBomblets(int bombGrade) {
    // exchange returns the former grade. Going from 0 to 2 destroys the old bomblets and the loop
    // below makes new ones; firing grade 2 again keeps them.
    if (std::exchange(bombletsGrade, bombGrade) != bombGrade)
        destroyBomblets();
    while (int(bomblets.size()) < numberOfWarheads)
        bomblets.emplace_back(Scene::instantiate(BOMBLET_TEMPLATES.at(bombGrade), ORIGIN).hide());
}

void clusterMortarShellScript::destroyBomblets() {
    for (const Ref<SceneObject>& bomblet : bomblets)
        if (bomblet)
            bomblet->destroy();
    bomblets.clear();
}

void clusterMortarShellScript::triggerBlasts() {
    if (mortarShellMeshRenderer)
        mortarShellMeshRenderer->setEnabled(false);
    startRoutine(triggerBlastsLogic());
}

Routine clusterMortarShellScript::triggerBlastsLogic() {
    const Vec3 target = position();
    for (std::size_t i = 0; i < bomblets.size(); ++i) {
        // The circle's y becomes the ground's z; the height comes from onGround.
        const Vec3 offset{randomPositions[i].x, 0, randomPositions[i].y};
        // The bomblet is moved before it is shown, because showing it starts the blast where it
        // stands.
        bomblets[i]->setPosition(Terrain::onGround(target + offset)).show();
        co_await waitSeconds(timeBetweenEachBlast);
    }
}

template <class Victim>
bool clusterMortarWarheadScript::isFirstHitOn(Ref<Victim> victim) {
    // Trigger events repeat while the overlap lasts, so the victim's id is remembered. An empty
    // victim is no hit and is not recorded.
    if (!victim || std::ranges::find(alreadyHit, victim.id()) != alreadyHit.end())
        return false;
    alreadyHit.push_back(victim.id());
    return true;
}

void clusterMortarWarheadScript::onTriggerStay(Collider& other) {
    if (RunState::isPausedOrPlacing())
        return;
    SceneObject& touched = other.object();
    if (const auto alien = alienOf(other)) {
        if (isFirstHitOn(alien))
            alien->inflictDamage(damage, *this);
    } else if (GameTagComparer::isAlienNest(touched)) {
        // Whole-number division: 30 gives 10, and so does 31.
        if (const auto nest = touched.getInParents<AlienNestScript>(); isFirstHitOn(nest))
            nest->inflictDamage(damage / 3);
    } else if (GameTagComparer::isMarine(touched)) {
        if (const auto marine = touched.getInParents<MarineScriptNew>(); isFirstHitOn(marine))
            marine->inflictDamage(damage, nullptr);
    } else if (GameTagComparer::isMiner(touched)) {
        if (const auto miner = touched.getInParents<MinerScript>(); isFirstHitOn(miner))
            miner->removeByBlast();
    } else if (GameTagComparer::isObstacle(touched)) {
        if (const auto structure = touched.getInParents<ObstacleScript>(); isFirstHitOn(structure))
            structure->inflictDamage(damage / 2, nullptr);
    } else if (GameTagComparer::isMineEntrance(touched)) {
        if (const auto entrance = touched.parent(); isFirstHitOn(entrance))
            entrance->destroy();
    } else if (GameTagComparer::isLandmine(touched)) {
        if (const auto mine = touched.getInParents<LandmineScript>(); isFirstHitOn(mine))
            mine->detonate();
    }
}

void BombletFuse::onEnable() {
    const Ref<Collider> blast = object().get<Collider>();
    // The last blast ended by switching the collider off, so a reused bomblet needs it on again.
    blast->setEnabled(true);
    after(BLAST_SECONDS, "endBlast", [blast] { blast->setEnabled(false); });
    // Once hidden, the bomblet can be shown for the next shot, which runs onEnable again.
    after(object().get<ParticleSystem>()->duration(), "switchOff", [this] { object().hide(); });
}

} // namespace lw
