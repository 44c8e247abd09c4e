/*
 * Passes a marine's trigger contacts on to its MarineScriptNew: aliens as targets, body contacts
 * as the end of a run.
 */
#include "game/marines/marine_triggers.h"

#include "engine/physics/collider.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/run_state.h"
#include "game/marines/marine_script_new.h"

namespace lw {

void TargettingAlienScript::onTriggerStay(Collider& other) {
    if (RunState::isPausedOrPlacing())
        return;
    const bool isAlien = GameTagComparer::isAlien(other.object());
    // An alien that was turned down leaves the sphere open, so another one inside can be tried
    // straight away.
    if (isAlien && !marineScript->considerAlienTarget(other.object()))
        return;
    marineScript->lastConsideredVictim = Time::now() + (isAlien ? 0.0f : 1.0f);
    marineScript->disableTargettingAlien();
}

void MarinePhysicalCollider::onTriggerEnter(Collider& /*other*/) {
    marineScript->stopRunningTowardsPosition();
}

} // namespace lw
