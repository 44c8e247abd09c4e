#include "content/scenes/game/game_scene.h"

namespace lw {

void addTutorial(GameScene&) {
    // TODO
}

} // namespace lw
