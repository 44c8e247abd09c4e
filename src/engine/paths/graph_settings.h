#pragma once

#include "engine/core/math.h"

namespace lw {

// A grid of square nodes on the active terrain, or on the plane y = 0 without one.
struct GraphSettings {
    // Heights are ignored.
    Bounds area;
    float nodeSize = 2;
    // A node is blocked when a collider of these layers comes within `clearance` of a pole that stands on it.
    LayerMask obstacleLayers = 0;
    float clearance = 1;
    float poleHeight = 4;
    // Degrees. Steeper ground is blocked.
    float maxSlope = 90;
};

} // namespace lw
