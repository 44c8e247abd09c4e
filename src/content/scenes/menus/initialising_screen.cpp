#include "content/scenes/menus/menus.h"
#include "engine/scene/scene.h"
#include "game/frontend/scene_selector_script.h"

namespace lw {

void buildInitialisingScreen() {
    SceneObject::create("SceneSelector").add<SceneSelectorScript>().goToSceneNumber(SCENE_GAME);
}

} // namespace lw
