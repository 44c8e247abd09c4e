/*
 * Moves and zooms the map camera, and leaves the zoom alone while the tutorial blocks altitude
 * changes.
 */
#include "game/base/schematic_camera_script.h"

#include "engine/graphics/camera.h"
#include "game/interface/tutorial_locks.h"
#include "game/marines/squad_state.h"

namespace lw {

void SchematicCameraScript::adjustZoom(float zoomAmount) {
    if (!TutorialLocks::blockAltitudeChange)
        camera->orthographicSize = std::clamp(camera->orthographicSize + zoomAmount, minCameraHeight, maxCameraHeight);
}

void SchematicCameraScript::returnToHomePosition() {
    object().setPosition(homePosition);
}

void SchematicCameraScript::flyToMarine(int marineNumber) {
    // The camera keeps its own height, which orthographicSize does not depend on; marine 1 is at
    // index 0.
    object().setPosition(withY(SquadState::marine.at(marineNumber - 1)->position(), position().y));
}

} // namespace lw
