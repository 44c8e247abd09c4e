#include "content/scenes/game/game_scene.h"

namespace lw {

void addMaintenancePage(GameScene&) {
    // TODO
}

} // namespace lw
