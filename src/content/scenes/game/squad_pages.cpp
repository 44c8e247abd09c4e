#include "content/scenes/game/game_scene.h"

namespace lw {

void addSquadPages(GameScene&) {
    // TODO
}

} // namespace lw
