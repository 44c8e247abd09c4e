#include "content/scenes/game/game_scene.h"

namespace lw {

void addEndWindows(GameScene&) {
    // TODO
}

} // namespace lw
