#pragma once

#include "engine/core/class_wide.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <array>
#include <cstdint>

namespace lw {

// The drone, what has been bought for it and for the base, and the miners. The controller inherits them.
struct DroneState {
    // The drone camera's first heading and what the scene sets outlive the reset.
    static inline float mainCameraOrigRotationY = 0;
    LW_CLASS_WIDE(mainCameraOrigRotationY);
    // Set by the scene: what a missile can be aimed at, a mask of layers.
    static inline std::uint32_t missileTargetLayerMask = 0;
    LW_CLASS_WIDE(missileTargetLayerMask);
    // Set by the scene: the missile models under the drone, and the launch button.
    static inline std::array<Ref<SceneObject>, 4> missile;
    LW_CLASS_WIDE(missile);
    static inline Ref<SceneObject> weaponsLaunchButton;
    LW_CLASS_WIDE(weaponsLaunchButton);
    // The miners out repairing the truck: each wave's set-up clears the count, the reset does not.
    static constexpr int NO_MINERS_OUT_REPAIRING = 0;
    static inline int countMinersCurrentlyDeployedForVehicleRepair = NO_MINERS_OUT_REPAIRING;
    LW_CLASS_WIDE(countMinersCurrentlyDeployedForVehicleRepair);

    // What every reset gives back: no purchases, no tracking, and no trapped miners.
    struct Start {
        int missileCount = 0;
        bool droneWeaponsSystemEnabled = false;
        bool lazarusChamberEnabled = false;
        bool isDroneTrackingMarine = false;
        bool droneTrackingMarineMovementComplete = false;
        // The mine entrance that this wave's miners are trapped in.
        Ref<SceneObject> activeTrappedMiners;
        bool minersLocatedForThisLevel = false;

        bool operator==(const Start&) const = default;
    };
    static Start state;
    LW_CLASS_WIDE(state);
    static constexpr int& missileCount = state.missileCount;
    static constexpr bool& droneWeaponsSystemEnabled = state.droneWeaponsSystemEnabled;
    static constexpr bool& lazarusChamberEnabled = state.lazarusChamberEnabled;
    static constexpr bool& isDroneTrackingMarine = state.isDroneTrackingMarine;
    static constexpr bool& droneTrackingMarineMovementComplete = state.droneTrackingMarineMovementComplete;
    static constexpr Ref<SceneObject>& activeTrappedMiners = state.activeTrappedMiners;
    static constexpr bool& minersLocatedForThisLevel = state.minersLocatedForThisLevel;

    static void reset() { state = {}; }
};

inline DroneState::Start DroneState::state;

} // namespace lw
