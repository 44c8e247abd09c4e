#pragma once

#include "engine/core/class_wide.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <array>

namespace lw {

// The drone's weapons panel and the missiles on its rails. The panel's states are set by the scene; like the scene's
// other links they point at the old scene's objects until the next scene replaces them, so nothing resets them. The
// controller inherits them.
struct DroneWeapons {
    // Set in the scene: the weapons panel's states, with one counter for each number of missiles from 0 to 4.
    static inline Ref<SceneObject> missileSystemActive, missileSystemInactive, missilesNotEquipped;
    LW_CLASS_WIDE(missileSystemActive);
    LW_CLASS_WIDE(missileSystemInactive);
    LW_CLASS_WIDE(missilesNotEquipped);
    static inline std::array<Ref<SceneObject>, 5> missileCounterDisplay, missileCounterDisplayMinimized;
    LW_CLASS_WIDE(missileCounterDisplay);
    LW_CLASS_WIDE(missileCounterDisplayMinimized);

    // At whatever is in the centre of the drone's view. No missile is spent when nothing is there.
    static void launchMissile();
    static void refreshDroneWeaponsDisplay();
    static void showCorrectNumberOfMissilesOnDrone();
    static void incrementMissileCount();
};

} // namespace lw
