#include "content/scenes/game/game_scene.h"

namespace lw {

void addMortarView(GameScene&) {
    // TODO
}

} // namespace lw
