/*
 * Offers an alien and a unit inside its trigger to each other as close-quarters foes, and clears
 * the pairing on both sides when the unit leaves. Both handlers get the alien from alienToInvolve
 * and stop if there is none. The tags are read from the collider's own object, while scripts are
 * looked up on its parent. Staying needs a clear line of sight as well; leaving does not.
 */
#include "game/marines/close_quarters_collider_script.h"

#include "engine/physics/physics.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/run_state.h"
#include "game/marines/marine_lookups.h"
#include "game/support/miner_script.h"

namespace lw {
namespace {

constexpr float EYE_HEIGHT = 3;
constexpr float BEYOND_TARGET = 2;

bool isVictim(const SceneObject& body) {
    return GameTagComparer::isMarine(body) || GameTagComparer::isMiner(body) || GameTagComparer::isDrone(body);
}

} // namespace

void CloseQuartersColliderScript::onTriggerStay(Collider& other) {
    const Ref<AlienScriptNew> alien = alienToInvolve(other.object());
    if (!alien)
        return;
    const Ref<SceneObject> unit = other.object().parent();
    const Ref<MarineScriptNew> marine = MarineScriptCache::getScriptFromObject(unit);
    // Saves the raycast only when neither side wants a foe; if one does, both are told. Miners and
    // drones have no marine script, so this test never stops them.
    if (marine && !marine->shouldConsiderACloseQuartersFoe() && !alien->shouldConsiderACloseQuartersFoe())
        return;
    if (!canSeeTarget(CacheOfIsVisibleMarine::retrieve(unit)))
        return;

    // A unit with neither script is still made known to the alien below.
    if (marine)
        marine->considerCloseQuartersFoe(alien->object());
    else if (const Ref<MinerScript> miner = unit->get<MinerScript>())
        miner->considerCloseQuartersFoe(alien->object());
    alien->considerCloseQuartersFoe(unit);
}

void CloseQuartersColliderScript::onTriggerExit(Collider& other) {
    const Ref<AlienScriptNew> alien = alienToInvolve(other.object());
    if (!alien)
        return;
    const Ref<SceneObject> unit = other.object().parent();
    if (const Ref<MarineScriptNew> marine = MarineScriptCache::getScriptFromObject(unit))
        marine->clearCloseQuartersFoe(alien->object());
    else if (const Ref<MinerScript> miner = unit->get<MinerScript>())
        miner->clearCloseQuartersFoe(alien->object());
    alien->clearCloseQuartersFoe(unit);
}

Ref<AlienScriptNew> CloseQuartersColliderScript::alienToInvolve(const SceneObject& body) const {
    if (RunState::isPausedOrPlacing() || !isVictim(body) || !body.parent())
        return nullptr;
    return AlienScriptCache::getScriptFromObject(object().parent());
}

bool CloseQuartersColliderScript::canSeeTarget(Ref<SceneObject> target) const {
    if (!target)
        return false;
    // The range is measured from the unraised position. For a target 4 units away on the level,
    // the eye is 5 units from it and the ray may run 4 + 2 = 6.
    const Vec3 eye = position() + WORLD_UP * EYE_HEIGHT;
    const auto hit = Physics::raycast({eye, target->position() - eye},
                                      distance(position(), target->position()) + BEYOND_TARGET, layermask);
    // The ray must report the probe itself; another object of the mask in front of it hides the
    // victim.
    return hit && hit->object == target;
}

} // namespace lw
