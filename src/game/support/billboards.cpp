#include "game/support/billboards.h"

#include "engine/graphics/camera.h"
#include "game/control/game_settings_script.h"
#include "game/support/main_camera_ref.h"

namespace lw {

using Game = GameSettingsScript;

void LookAtCamera::start() {
    every(frequency, frequency, "lookAtCamera", &LookAtCamera::lookAtCamera);
}

void LookAtCamera::lookAtCamera() {
    if (cam)
        object().lookAt(cam->position());
}

void MainCameraBillboard::faceViewer() {
    if (Game::isMapShown())
        object().setEulerAngles({mapRotX, mapRotY, mapRotZ});
    else if (Game::mainCamera)
        object().lookAt(Game::mainCamera->position());
}

void LookAtMainCamera::start() {
    lookAtCamera();
    every(frequency, frequency, "lookAtCamera", &LookAtMainCamera::lookAtCamera);
}

void LookAtMainCamera::lookAtCamera() {
    if (onlyIfCameraHasMoved && timeLastLookedAtCamera >= Game::timeMainCameraLastMoved)
        return;
    timeLastLookedAtCamera = Time::now();
    faceViewer();
}

void positionRelativeToObject::frame() {
    if (!relativeToObject)
        return;
    const Vec3 anchor = relativeToObject->position();
    if (!Game::isMapShown())
        object().setPosition(anchor + Vec3(fallbackAdjustX, fallbackAdjustY, fallbackAdjustZ));
    else if (northSouth)
        object().setPosition(anchor + WORLD_FORWARD * northSouthOffset);
    else if (eastWest)
        object().setPosition(anchor + WORLD_RIGHT * eastWestOffSet);
}

void FixHeightToMatchObject::frame() {
    object().setPosition(withY(position(), transformToMatch->position().y));
}

void fixAxisRotation::frame() {
    const Vec3 angles = object().eulerAngles();
    object().setEulerAngles({fixX ? rotX : angles.x, fixY ? rotY : angles.y, fixZ ? rotZ : angles.z});
}

void FaceMainCamDirectlyUpwards::physicsStep() {
    SceneObject& camera = MainCameraRef::INSTANCE->object();
    const Vec3 angles = camera.eulerAngles();
    camera.setEulerAngles({-90, angles.y, angles.z});
    stampMainCameraMove();
}

} // namespace lw
