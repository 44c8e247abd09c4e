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
    // This alien, or none when the body is not a victim's or play is held.
    [[nodiscard]] Ref<AlienScriptNew> alienToInvolve(const SceneObject& body) const;
    [[nodiscard]] bool canSeeTarget(Ref<SceneObject> target) const;
};

} // namespace lw
