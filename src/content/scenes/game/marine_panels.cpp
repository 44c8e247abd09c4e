#include "content/scenes/game/game_scene.h"

namespace lw {

void addMarinePanels(GameScene&) {
    // TODO
}

} // namespace lw
