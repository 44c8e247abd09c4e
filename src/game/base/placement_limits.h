#pragma once

#include "engine/core/class_wide.h"
#include "engine/core/math.h"

#include <string>

namespace lw {

// Where objects may be placed, and the shop's open tab. The controller inherits them.
struct PlacementLimits {
    // "structural", "defensive" or "misc". The tab outlives the reset.
    static inline std::string currentInventoryMode = "structural";
    LW_CLASS_WIDE(currentInventoryMode);

    // What every reset gives back.
    struct Start {
        // A reset lets objects go farther than the program's start does (state, below).
        float maxAllowedDistanceFromBaseBuilding = 250;
        float minAllowedDistanceToBaseBuilding = 50;

        bool operator==(const Start&) const = default;
    };
    static Start state;
    LW_CLASS_WIDE(state);
    static constexpr float& maxAllowedDistanceFromBaseBuilding = state.maxAllowedDistanceFromBaseBuilding;
    static constexpr float& minAllowedDistanceToBaseBuilding = state.minAllowedDistanceToBaseBuilding;

    // object_placement_script.cpp. Heights count, and a point exactly at either limit is allowed.
    [[nodiscard]] static bool isTooFarFromBaseBuilding(Vec3 point);
    [[nodiscard]] static bool isTooCloseToBaseBuilding(Vec3 point, float minDistanceAllowed);

    static void reset() { state = {}; }
};

// The program starts by keeping objects nearer the base building than a reset does.
inline PlacementLimits::Start PlacementLimits::state{.maxAllowedDistanceFromBaseBuilding = 220};

} // namespace lw
