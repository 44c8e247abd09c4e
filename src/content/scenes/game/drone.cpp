#include "content/scenes/game/game_scene.h"

namespace lw {

void addDrone(GameScene&) {
    // TODO
}

} // namespace lw
