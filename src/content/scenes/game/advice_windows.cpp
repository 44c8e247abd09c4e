#include "content/scenes/game/game_scene.h"

namespace lw {

void addAdviceWindows(GameScene&) {
    // TODO
}

} // namespace lw
