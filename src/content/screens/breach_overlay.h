#pragma once

#include "engine/fwd.h"

namespace lw {

// Blood across the whole console, which runs down once it is shown.
SceneObject& addBreachOverlay(SceneObject& canvas);

} // namespace lw
