#include "content/scenes/game/game_scene.h"

namespace lw {

void addTruckPanels(GameScene&) {
    // TODO
}

} // namespace lw
