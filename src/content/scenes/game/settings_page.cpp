#include "content/scenes/game/game_scene.h"

namespace lw {

void addSettingsPage(GameScene&) {
    // TODO
}

} // namespace lw
