/*
 * Lets fire and bog act on units through one shared base. The base rations trigger callbacks,
 * hands the chosen body to the subclass's affect, and wears the obstacle down on a ten-second
 * timer. Fire deals damage at each turn, whereas the bog sets a flag on the unit and so has to
 * remember whom it holds in order to clear that flag later.
 */
#include "game/marines/ground_hazards.h"

#include "engine/physics/collider.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_script_new.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/run_state.h"
#include "game/marines/marine_script_new.h"
#include "game/support/miner_script.h"

namespace lw {
namespace {

// Seconds. Each tick of wear counts for half of its period.
constexpr float frequencyToConsiderBurns = 0.1f;
constexpr float WEAR_PERIOD = 10;
constexpr float WEAR_PER_TICK = 5;

// The unit of that kind whose tagged child `body` is.
template <class Unit>
Ref<Unit> unitOf(const SceneObject& body, GameTagComparer::KindTest isKind) {
    return isKind(body) ? ComponentLookup<Unit>::retrieve(body.parent()) : nullptr;
}

void setStuck(const SceneObject& body, bool isStuck) {
    if (const auto alien = unitOf<AlienScriptNew>(body, GameTagComparer::isAlien))
        alien->isStuckInBoggyGround = isStuck;
    else if (const auto marine = unitOf<MarineScriptNew>(body, GameTagComparer::isMarine))
        marine->isStuckInBoggyGround = isStuck;
    else if (const auto miner = unitOf<MinerScript>(body, GameTagComparer::isMiner))
        miner->isStuckInBoggyGround = isStuck;
}

} // namespace

void GroundHazard::start() {
    // With a maximum health of 360 and a longevity of 180 this gives 2 per second. Each ten-second
    // tick then takes 2 * 5 = 10, so the obstacle lasts 36 ticks, or 360 seconds of combat.
    obstacleHealthDamagePerSecond = float(obstacleScript->maxHealth) / float(fireLongevitySeconds);
    every(WEAR_PERIOD, WEAR_PERIOD, "fireBurningAway", &GroundHazard::fireBurningAway);
}

void GroundHazard::onTriggerStay(Collider& other) {
    if (RunState::isPausedOrPlacing() || Time::now() <= considerNext)
        return;
    // The wait belongs to the hazard, not to the body. The first callback after it ends takes the
    // turn, even if affect then ignores that body, and the others return until the next turn.
    considerNext = Time::now() + frequencyToConsiderBurns;
    affect(other.object());
}

void GroundHazard::fireBurningAway() {
    // A tick that falls outside combat or during building is skipped and not made up later.
    if (RunState::isCombatRunning() &&
        object().getInParents<ObjectPlacementScript>()->state != ObjectPlacementScript::STATE_BUILDING)
        obstacleScript->inflictDamage(roundToInt(obstacleHealthDamagePerSecond * WEAR_PER_TICK));
}

void FireDamageScript::affect(SceneObject& body) {
    if (const auto alien = unitOf<AlienScriptNew>(body, GameTagComparer::isAlien))
        alien->firePitCaughtFire(damage);
    else if (const auto marine = unitOf<MarineScriptNew>(body, GameTagComparer::isMarine))
        marine->inflictDamage(damage);
    else if (const auto miner = unitOf<MinerScript>(body, GameTagComparer::isMiner))
        miner->inflictDamage(damage);
}

void BoggyGroundScript::affect(SceneObject& body) {
    setStuck(body, true);
    // A body that stays in the bog gets here again and again, so it is added only if it is not yet
    // listed.
    if (std::ranges::find(heldBodies, Ref(body)) == heldBodies.end())
        heldBodies.emplace_back(body);
}

void BoggyGroundScript::onTriggerExit(Collider& other) {
    // Leaving is neither rationed nor held up by a pause, so the unit is freed at once.
    setStuck(other.object(), false);
    std::erase(heldBodies, Ref(other.object()));
}

// A trigger that goes away reports no exits.
void BoggyGroundScript::onDisable() {
    // The list is emptied as it is taken, so a bog that is enabled again starts with no one held.
    for (const Ref<SceneObject>& body : std::exchange(heldBodies, {}))
        if (body)
            setStuck(*body, false);
}

} // namespace lw
