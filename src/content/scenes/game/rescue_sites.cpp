#include "content/scenes/game/game_scene.h"

namespace lw {

void addRescueSites(GameScene&) {
    // TODO
}

} // namespace lw
