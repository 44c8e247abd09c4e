#pragma once

#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace lw {

class MarineScriptNew;

// The four things that a marine can have in hand. Of each pair, the equipped marker shows what is held and the
// available one is the button that switches to it. The profile panel has a set, and so has each row of the overview;
// whoever makes the markers fills these in.
struct EquipmentMarkers {
    Ref<SceneObject> equipFlameGunEquipped;
    Ref<SceneObject> equipFlameGunAvailable;
    Ref<SceneObject> equipGrenadesEquipped;
    Ref<SceneObject> equipGrenadesAvailable;
    Ref<SceneObject> equipRifleEquipped;
    Ref<SceneObject> equipRifleAvailable;
    Ref<SceneObject> equipTrackerEquipped;
    Ref<SceneObject> equipTrackerAvailable;

    void showFor(const MarineScriptNew& marine) const;
};

} // namespace lw
