#include "content/scenes/game/game_scene.h"

namespace lw {

void addDronePanels(GameScene&) {
    // TODO
}

} // namespace lw
