#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class AlienScriptNew;
class SupplyPodScript;

// A pooled scanner blip or direction arrow. Each lending shows it for a while, and then it goes back to its pool.
class AlienPingScript : public Behaviour {
public:
    // Set by the template; the label is optional.
    float displayDuration = 2;
    Ref<SceneObject> blip;
    Ref<SceneObject> label;

    // What was pinged, set by the borrower. With neither, this is a direction arrow.
    Ref<AlienScriptNew> alienScript;
    Ref<SupplyPodScript> supplyPodScript;

private:
    void onEnable() override;
    void death();
};

} // namespace lw
