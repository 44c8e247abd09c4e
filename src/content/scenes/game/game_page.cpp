#include "content/scenes/game/game_scene.h"

namespace lw {

void addGamePage(GameScene&) {
    // TODO
}

} // namespace lw
