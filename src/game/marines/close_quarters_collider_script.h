#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class AlienScriptNew;

// On a trigger that is a direct child of an alien: introduces the alien and any marine, miner or drone within its
// reach and sight to each other, and parts them again when the other leaves.
class CloseQuartersColliderScript : public Behaviour {
public:
    // Set by the template: the victims' "isVisibleMarine" probes and whatever can hide them.
    LayerMask layermask = 0;

private:
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void engageMarine(AlienScriptNew& alien, Ref<SceneObject> unit);
    [[nodiscard]] bool canSeeTarget(Ref<SceneObject> unit) const;
};

} // namespace lw
