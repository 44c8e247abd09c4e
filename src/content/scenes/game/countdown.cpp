#include "content/scenes/game/game_scene.h"

namespace lw {

void addCountdown(GameScene&) {
    // TODO
}

} // namespace lw
