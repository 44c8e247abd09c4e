#include "content/scenes/game/game_scene.h"

namespace lw {

void addTruckDialogs(GameScene&) {
    // TODO
}

} // namespace lw
