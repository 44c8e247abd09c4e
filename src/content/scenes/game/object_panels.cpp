#include "content/scenes/game/game_scene.h"

namespace lw {

void addObjectPanels(GameScene&) {
    // TODO
}

} // namespace lw
