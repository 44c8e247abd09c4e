#include "content/scenes/game/game_scene.h"

#include "content/screens/kit.h"

namespace lw {

void addGamePage(GameScene& scene) {
    Kit::group(scene.panel, "optionsRestart");
}

} // namespace lw
