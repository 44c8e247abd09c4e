#include "game/support/main_camera_ref.h"

#include "engine/graphics/camera.h"
#include "game/control/game_settings_script.h"

namespace lw {

void SetGameSettingsScriptMainCamera::start() {
    MainCameraRef::INSTANCE = GameSettingsScript::mainCamera = Camera::main();
}

void stampMainCameraMove() {
    GameSettingsScript::timeMainCameraLastMoved = Time::now();
}

} // namespace lw
