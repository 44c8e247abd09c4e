#pragma once

#include "engine/scene/ref.h"

namespace lw {

class GameSettingsScript;

// The game scene's controller, once it has started; empty in any other scene. A source that only needs to know
// whether there is one, or to pass it on, includes this and not the controller. The controller inherits it.
struct GameInstance {
    static inline Ref<GameSettingsScript> INSTANCE;
};

} // namespace lw
