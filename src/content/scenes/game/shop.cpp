#include "content/scenes/game/game_scene.h"

namespace lw {

void addShop(GameScene&) {
    // TODO
}

} // namespace lw
