/*
 * Ties three story scenes to their builders, handing over the functions themselves without calling
 * any of them here.
 */
#include "content/scenes/scenes.h"

#include "content/scenes/story/stage.h"
#include "engine/scene/scene.h"
#include "game/frontend/scene_selector_script.h"

namespace lw {

void defineStoryScenes() {
    Scene::define(SCENE_LAUNCH, buildLaunch);
    Scene::define(SCENE_SPLASH_SCREEN, buildTitle);
    Scene::define(SCENE_MISSION_BRIEFING, buildBriefing);
}

} // namespace lw
