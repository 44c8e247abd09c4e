#include "content/scenes/game/game_scene.h"

namespace lw {

void addDroneScreen(GameScene&) {
    // TODO
}

} // namespace lw
