#include "content/scenes/game/game_scene.h"

namespace lw {

void addNestDialog(GameScene&) {
    // TODO
}

} // namespace lw
