#include "game/base/schematic_camera_script.h"

#include "engine/graphics/camera.h"
#include "game/control/game_settings_script.h"

namespace lw {

using Game = GameSettingsScript;

void SchematicCameraScript::adjustZoom(float zoomAmount) {
    if (!Game::blockAltitudeChange)
        camera->orthographicSize = std::clamp(camera->orthographicSize + zoomAmount, minCameraHeight, maxCameraHeight);
}

void SchematicCameraScript::returnToHomePosition() {
    object().setPosition(homePosition);
}

void SchematicCameraScript::flyToMarine(int marineNumber) {
    object().setPosition(withY(Game::marine.at(marineNumber - 1)->position(), position().y));
}

void HideIfInSchemaMode::physicsStep() {
    objectToHide->setActive(Game::gameControlMode != Game::GAME_CONTROL_MODE_MAP);
}

} // namespace lw
