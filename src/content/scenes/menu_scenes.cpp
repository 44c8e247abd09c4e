/*
 * Ties each of four scene names to the function that builds it; the builders are only handed over
 * here, and not called.
 */
#include "content/scenes/menus/menus.h"
#include "content/scenes/scenes.h"
#include "engine/scene/scene.h"
#include "game/frontend/scene_selector_script.h"

namespace lw {

void defineMenuScenes() {
    Scene::define(SCENE_GAME_MODE, buildGameModeMenu);
    Scene::define(SCENE_SURVIVAL_NEW_OR_SAVED_GAME, buildCampaignScreen);
    Scene::define(SCENE_SANDBOX_SETUP, buildSandboxForm);
    Scene::define(SCENE_INITIALISING_SCREEN, buildInitialisingScreen);
}

} // namespace lw
