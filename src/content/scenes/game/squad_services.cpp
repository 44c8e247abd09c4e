#include "content/scenes/game/game_scene.h"

namespace lw {

void addSquadServices(GameScene&) {
    // TODO
}

} // namespace lw
