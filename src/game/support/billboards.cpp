#include "game/support/billboards.h"

#include "engine/graphics/camera.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/support/drone_state.h"
#include "game/support/main_camera_ref.h"

namespace lw {

void LookAtCamera::start() {
    every(frequency, frequency, "lookAtCamera", &LookAtCamera::lookAtCamera);
}

void LookAtCamera::lookAtCamera() {
    if (cam)
        object().lookAt(cam->position());
}

void MainCameraBillboard::faceViewer() {
    if (RunState::isMapShown())
        object().setEulerAngles({mapRotX, mapRotY, mapRotZ});
    else if (SceneLinks::mainCamera)
        object().lookAt(SceneLinks::mainCamera->position());
}

void LookAtMainCamera::start() {
    lookAtCamera();
    every(frequency, frequency, "lookAtCamera", &LookAtMainCamera::lookAtCamera);
}

void LookAtMainCamera::lookAtCamera() {
    if (onlyIfCameraHasMoved && timeLastLookedAtCamera >= DroneState::timeMainCameraLastMoved)
        return;
    timeLastLookedAtCamera = Time::now();
    faceViewer();
}

void positionRelativeToObject::frame() {
    if (!relativeToObject)
        return;
    const Vec3 anchor = relativeToObject->position();
    if (!RunState::isMapShown())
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
