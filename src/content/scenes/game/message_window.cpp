#include "content/scenes/game/game_scene.h"

namespace lw {

void addMessageWindow(GameScene&) {
    // TODO
}

} // namespace lw
