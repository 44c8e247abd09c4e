#include "content/scenes/game/game_scene.h"

namespace lw {

void addTips(GameScene&) {
    // TODO
}

} // namespace lw
