#pragma once

#include "engine/core/class_wide.h"
#include "engine/core/math.h"

#include <optional>

namespace lw {

// Looking through the drone or at the map, and what the squad overview and the night do to the drone's view. Where
// the camera was parked from is fresh in every scene: reset() forgets it when the scene's controller starts. The
// controller inherits them.
struct ControlModes {
    static void controlModeMapSelected();
    static void controlModeDroneSelected();
    static void controlModeDroneRedisplayStuffCorrectly();
    // Parks the drone's camera out of sight while the squad overview is open.
    static void shiftCameraForAllMarinesProfile();
    static void returnCameraAfterAllMarinesProfile();
    // What the scene's controller gives back when it starts, and every reset too.
    struct Start {
        std::optional<Vec3> positionOfCameraBeforeAllMarinesProfile;

        bool operator==(const Start&) const = default;
    };
    static Start state;
    LW_CLASS_WIDE(state);
    static constexpr std::optional<Vec3>& positionOfCameraBeforeAllMarinesProfile =
        state.positionOfCameraBeforeAllMarinesProfile;
    static void turnOffAllMarineTorches();
    static void turnOnAllMarineTorches();

    static void reset() { state = {}; }
};

inline ControlModes::Start ControlModes::state;

} // namespace lw
