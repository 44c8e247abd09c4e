#pragma once

#include "engine/core/math.h"

#include <string>

namespace lw {

// Where objects may be placed, and the shop's open tab. The controller inherits them.
struct PlacementLimits {
    static constexpr float START_MIN_ALLOWED_DISTANCE_TO_BASE_BUILDING = 50;

    static inline float maxAllowedDistanceFromBaseBuilding = 220;
    static inline float minAllowedDistanceToBaseBuilding = START_MIN_ALLOWED_DISTANCE_TO_BASE_BUILDING;
    // "structural", "defensive" or "misc".
    static inline std::string currentInventoryMode = "structural";

    // object_placement_script.cpp. Heights count, and a point exactly at either limit is allowed.
    [[nodiscard]] static bool isTooFarFromBaseBuilding(Vec3 point);
    [[nodiscard]] static bool isTooCloseToBaseBuilding(Vec3 point, float minDistanceAllowed);

    // A reset lets objects go farther than the program's start does. The tab outlives it.
    static void reset() {
        maxAllowedDistanceFromBaseBuilding = 250;
        minAllowedDistanceToBaseBuilding = START_MIN_ALLOWED_DISTANCE_TO_BASE_BUILDING;
    }
};

} // namespace lw
