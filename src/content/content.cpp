#include "content/content.h"

#include "content/scenes/game/game_scene.h"
#include "content/scenes/scenes.h"
#include "content/screens/button_click.h"
#include "content/screens/kit.h"
#include "content/templates/templates.h"
#include "engine/scene/scene.h"
#include "game/frontend/scene_selector_script.h"
#include "game/saves/record_templates.h"

namespace lw {

void defineContent() {
    Kit::setClickSound(playButtonClick);

    // First, because some families give their records other values.
    defineRecordTemplates();
    defineWorldTemplates();
    defineMarineTemplates();
    defineAlienTemplates();
    defineStructureTemplates();
    defineDroneTemplates();
    defineRescueTemplates();
    defineMaintenanceTemplates();

    defineStoryScenes();
    defineMenuScenes();
    defineOptionScenes();
    defineSystemSettingsScene();
    defineManualScene();
    Scene::define(SCENE_GAME, buildGameScene);
}

} // namespace lw
