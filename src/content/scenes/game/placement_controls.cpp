#include "content/scenes/game/game_scene.h"

namespace lw {

void addPlacementControls(GameScene&) {
    // TODO
}

} // namespace lw
