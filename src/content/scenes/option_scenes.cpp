/*
 * Registers the builder of the crew roster under that scene's build index.
 */
#include "content/scenes/scenes.h"
#include "content/scenes/team_members_screen.h"
#include "engine/scene/scene.h"
#include "game/frontend/scene_selector_script.h"

namespace lw {

void defineOptionScenes() {
    Scene::define(SCENE_TEAM_MEMBERS, buildTeamMembersScreen);
}

} // namespace lw
