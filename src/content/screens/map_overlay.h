#pragma once

#include "engine/fwd.h"

namespace lw {

// Adds what turns the map camera's picture into a chart: contours, a grid, north and the way home. It starts hidden
// and takes no presses.
SceneObject& addMapOverlay(SceneObject& parent);

} // namespace lw
