#include "content/scenes/game/game_scene.h"

namespace lw {

void addStatusAndMenuBars(GameScene&) {
    // TODO
}

} // namespace lw
