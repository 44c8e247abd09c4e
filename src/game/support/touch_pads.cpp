/*
 * Turns finger drags on the console's pads into camera movement. OnDrag decides whether a drag
 * counts, works out the change since the last event and hands it to the pad's own dragBy.
 */
#include "game/support/touch_pads.h"

#include "engine/graphics/camera.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/support/drone_script.h"
#include "game/support/drone_state.h"
#include "game/support/main_camera_ref.h"

#include <utility>

namespace lw {

namespace {

constexpr float UNITS_PER_PIXEL = 0.5f;

} // namespace

void TouchPad::OnDrag(Vec2 pointer) {
    // With the map up, the drone's state does not matter, as the drag then moves the map camera.
    const bool isGrounded =
        !RunState::isMapShown() && (SceneLinks::droneScript->isOutOfAction() || DroneScript::isDocked);
    if (outsideTouchPad || RunState::waveFailed || isGrounded)
        return;
    DroneScript::isTakingOff = false;
    dragBy(pointer - std::exchange(prevMousePosition, pointer));
}

void MovementTouchpadScript::dragBy(Vec2 delta) {
    if (delta == Vec2(0))
        return;
    const Vec3 move = Vec3(delta.x, 0, delta.y) * UNITS_PER_PIXEL;
    if (RunState::isMapShown()) {
        SceneLinks::gameControlMapCameraObjectSt->moveBy(move);
        return;
    }

    DroneScript::clearDestination();
    SceneObject& camera = MainCameraRef::INSTANCE->object();
    const float turnSinceStart = camera.localEulerAngles().y - DroneState::mainCameraOrigRotationY;
    // The camera goes against the drag: 10 pixels to the right move it 5 units to its left,
    // allowing for its turn since the start.
    camera.moveBy(-(rotationAbout(WORLD_UP, turnSinceStart) * move));
}

// The pitch stops at the vertical: past it, the picture would flip round at every drag event.
void touchpadScript::dragBy(Vec2 delta) {
    SceneObject& camera = SceneLinks::getMainCamera()->object();
    const Vec3 angles = camera.eulerAngles();
    // deltaAngle makes an angle of 350 into -10; unconverted, it would be clamped to 90.
    const float pitch = std::clamp(deltaAngle(0, angles.x) + delta.y, -90.0f, 90.0f);
    camera.setEulerAngles({pitch, angles.y + delta.x, angles.z});
}

} // namespace lw
