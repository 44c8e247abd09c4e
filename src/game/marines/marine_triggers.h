#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class MarineScriptNew;

// On a marine's targeting sphere: offers it the aliens inside, and shuts the sphere for a moment after each offer
// that was dealt with. Anything but an alien shuts it for longer, so the sphere must sense only aliens' probes.
class TargettingAlienScript : public Behaviour {
public:
    // Set by the template.
    Ref<MarineScriptNew> marineScript;

private:
    void onTriggerStay(Collider& other) override;
};

// On a marine's body trigger: whatever it senses ends a run to a position.
class MarinePhysicalCollider : public Behaviour {
public:
    // Set by the template.
    Ref<MarineScriptNew> marineScript;

private:
    void onTriggerEnter(Collider& other) override;
};

} // namespace lw
