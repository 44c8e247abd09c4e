#include "content/scenes/game/game_scene.h"

namespace lw {

void addHelmetCameras(GameScene&) {
    // TODO
}

} // namespace lw
