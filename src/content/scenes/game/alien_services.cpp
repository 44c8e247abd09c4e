#include "content/scenes/game/game_scene.h"

namespace lw {

void addAlienServices(GameScene&) {
    // TODO
}

} // namespace lw
