#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/ref.h"

namespace lw {

class GameSettingsScript;

// The game scene's controller, once it has started, and the beginning and end of the game's class-wide state. A
// source that only needs to know whether there is a controller, or to pass it on, includes this and not the
// controller. The controller inherits it.
struct GameInstance {
    // Empty in any other scene.
    static inline Ref<GameSettingsScript> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);

    // game_state.cpp. Resets the other classes' state and then every group of the controller's, for the next game.
    static void resetStatics();
    // Pauses for good and cancels the controller's timers.
    static void stopPlay();
};

} // namespace lw
