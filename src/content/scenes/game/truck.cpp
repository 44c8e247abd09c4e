#include "content/scenes/game/game_scene.h"

namespace lw {

void addTruck(GameScene&) {
    // TODO
}

} // namespace lw
