#include "content/scenes/game/game_scene.h"

namespace lw {

void addBaseDefences(GameScene&) {
    // TODO
}

} // namespace lw
