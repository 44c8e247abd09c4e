/*
 * Publishes the main camera through both MainCameraRef and SceneLinks at scene start, and stamps
 * the time of its last move.
 */
#include "game/support/main_camera_ref.h"

#include "engine/graphics/camera.h"
#include "game/control/scene_links.h"
#include "game/support/drone_state.h"

namespace lw {

void SetGameSettingsScriptMainCamera::start() {
    MainCameraRef::INSTANCE = SceneLinks::mainCamera = Camera::main();
}

void stampMainCameraMove() {
    DroneState::timeMainCameraLastMoved = Time::now();
}

} // namespace lw
