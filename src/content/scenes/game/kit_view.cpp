#include "content/scenes/game/game_scene.h"

namespace lw {

void addKitView(GameScene&) {
    // TODO
}

} // namespace lw
