#pragma once

#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <array>
#include <cstdint>

namespace lw {

// The drone, what has been bought for it and for the base, and the miners. The controller inherits them.
struct DroneState {
    static inline int missileCount = 0;
    static inline bool droneWeaponsSystemEnabled = false;
    static inline bool lazarusChamberEnabled = false;
    static inline bool isDroneTrackingMarine = false;
    static inline bool droneTrackingMarineMovementComplete = false;
    static inline float mainCameraOrigRotationY = 0;
    // Set by the scene: what a missile can be aimed at, a mask of layers.
    static inline std::uint32_t missileTargetLayerMask = 0;
    // Set by the scene: the missile models under the drone, and the launch button.
    static inline std::array<Ref<SceneObject>, 4> missile;
    static inline Ref<SceneObject> weaponsLaunchButton;

    static inline int countMinersCurrentlyDeployedForVehicleRepair = 0;
    // The mine entrance that this wave's miners are trapped in.
    static inline Ref<SceneObject> activeTrappedMiners;
    static inline bool minersLocatedForThisLevel = false;

    static void reset() {
        missileCount = 0;
        droneWeaponsSystemEnabled = lazarusChamberEnabled = false;
        isDroneTrackingMarine = droneTrackingMarineMovementComplete = false;
        activeTrappedMiners = nullptr;
        minersLocatedForThisLevel = false;
    }
};

} // namespace lw
