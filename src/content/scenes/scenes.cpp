#include "content/scenes/scenes.h"

#include "content/scenes/story/stage.h"
#include "engine/scene/scene.h"
#include "game/frontend/scene_selector_script.h"

namespace lw {

void defineStoryScenes() {
    Scene::define(SCENE_LAUNCH, buildLaunch);
    Scene::define(SCENE_SPLASH_SCREEN, buildTitle);
    Scene::define(SCENE_MISSION_BRIEFING, buildBriefing);
    Scene::define(SCENE_CRASH_CUT_SCENE_1, buildDescent);
    Scene::define(SCENE_CRASH_CUT_SCENE_2, buildEscape);
    Scene::define(SCENE_SETTING_THE_SCENE, buildPrologue);
    Scene::define(SCENE_RESCUE_PARTY_ARRIVAL, buildRescue);
    Scene::define(SCENE_MINERS_CAN_REPAIR_TRUCK, buildTruckTalk);
}

} // namespace lw
