#include "content/scenes/game/game_scene.h"

namespace lw {

void addBenchmark(GameScene&) {
    // TODO
}

} // namespace lw
