#include "content/scenes/game/game_scene.h"

namespace lw {

void addMarineEditor(GameScene&) {
    // TODO
}

} // namespace lw
