#include "game/aliens/alien_ping_script.h"

#include "engine/scene/object_pool.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/scene_links.h"
#include "game/support/supply_pod_script.h"

namespace lw {

void AlienPingScript::onEnable() {
    blip->show();
    cancelTimers();
    after(displayDuration, "death", &AlienPingScript::death);
}

void AlienPingScript::death() {
    blip->hide();
    if (label)
        label->hide();
    if (alienScript)
        alienScript->isBeingPinged = false;
    else if (supplyPodScript)
        supplyPodScript->isBeingPinged = false;
    alienScript = nullptr;
    supplyPodScript = nullptr;

    // What was pinged may be gone and can no longer tell the pool; only the one that lent the blip takes it.
    for (const Ref<ObjectPool>& pool :
         {SceneLinks::pingPool, SceneLinks::supplyPodPingPool, SceneLinks::supplyPodDirectionIndicatorPool})
        if (pool)
            pool->giveBack(object());
}

} // namespace lw
