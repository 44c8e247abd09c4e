/*
 * Ties each scene's build index to the function that builds it. The builders are handed over by
 * name and not called here, so this is a table of what can be loaded.
 */
#include "content/scenes/scenes.h"

#include "content/scenes/game/game_scene.h"
#include "content/scenes/menus/menus.h"
#include "content/scenes/story/stage.h"
#include "engine/scene/scene.h"
#include "game/frontend/scene_selector_script.h"

namespace lw {

void defineScenes() {
    // In the order of their build indices.
    Scene::define(SCENE_LAUNCH, buildLaunch);
    Scene::define(SCENE_SPLASH_SCREEN, buildTitle);
    Scene::define(SCENE_MISSION_BRIEFING, buildBriefing);
    Scene::define(SCENE_CRASH_CUT_SCENE_1, buildDescent);
    Scene::define(SCENE_CRASH_CUT_SCENE_2, buildEscape);
    Scene::define(SCENE_SETTING_THE_SCENE, buildPrologue);
    // From here to the game scene come the screens of the front end. A builder takes no arguments,
    // so anything a scene needs to know must reach it some other way.
    Scene::define(SCENE_GAME_MODE, buildGameModeMenu);
    Scene::define(SCENE_SURVIVAL_NEW_OR_SAVED_GAME, buildCampaignScreen);
    Scene::define(SCENE_SANDBOX_SETUP, buildSandboxForm);
    Scene::define(SCENE_INITIALISING_SCREEN, buildInitialisingScreen);
    Scene::define(SCENE_GAME, buildGameScene);
    Scene::define(SCENE_RESCUE_PARTY_ARRIVAL, buildRescue);
    Scene::define(SCENE_OPERATIONS_MANUAL, buildManualScreen);
    Scene::define(SCENE_TEAM_MEMBERS, buildTeamMembersScreen);
    Scene::define(SCENE_SYSTEM_SETTINGS, buildSystemSettingsScreen);
    Scene::define(SCENE_MINERS_CAN_REPAIR_TRUCK, buildTruckTalk);
}

} // namespace lw
