/*
 * Turns the console's slider positions into the pitch, rotation and altitude of the drone's
 * camera, and moves the altitude and health markers along their scales. Slider values are taken as
 * fractions and scaled to degrees or percent here. The rotation handler also remembers the last
 * value it applied, because circling a point needs the change and not the position.
 */
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/ui/slider.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/support/main_camera_ref.h"
#include "game/support/main_camera_script.h"

// The console's sliders for the drone's camera, and the markers beside the HUD's scales.
namespace lw {

namespace {

constexpr float STRAIGHT_DOWN = 90;
// Pitched down this far or further, the camera circles what it looks at.
constexpr float MIN_ORBIT_PITCH = 45;
constexpr float ORBIT_RAY_LENGTH = 10000;

SceneObject& droneCamera() {
    return MainCameraRef::INSTANCE->object();
}

void placeOnScale(SceneObject& marker, float fraction) {
    // The scale's middle is at local y 0, so a fraction of 0 goes to -0.5 and a fraction of 1 to
    // 0.5.
    marker.setLocalPosition(withY(marker.localPosition(), fraction - 0.5f));
}

// With nothing in sight to circle, the camera turns on the spot.
void orbitPointInView(SceneObject& camera, float angle, LayerMask layers) {
    const std::optional<RayHit> hit = Physics::raycast({camera.position(), camera.forward()}, ORBIT_RAY_LENGTH, layers);
    camera.orbit(hit ? hit->point : camera.position(), WORLD_UP, angle);
}

} // namespace

void MenuOptionsControllerScript::dronePitchSliderChanged() {
    cameraPitchChanged(dronePitchSlider->value());
}

void MenuOptionsControllerScript::cameraPitchChanged(float fraction) {
    if (RunState::gameControlMode != RunState::GAME_CONTROL_MODE_DRONE)
        return;
    const Vec3 angles = droneCamera().eulerAngles();
    // 0 is level and 0.5 gives 45 degrees, which is where the rotation slider begins to orbit.
    droneCamera().setEulerAngles({fraction * STRAIGHT_DOWN, angles.y, angles.z});
}

void MenuOptionsControllerScript::dronePositionSliderChanged() {
    const float value = droneRotationSlider->value();
    if (value == prevRotVal)
        return;
    const Vec3 angles = droneCamera().eulerAngles();
    // At a shallow pitch the slider is an absolute heading: 0.25 faces 90 degrees. From 45 degrees
    // on only the movement counts: from 0.25 to 0.5 circles the point in view by 90 degrees.
    if (angles.x < MIN_ORBIT_PITCH)
        droneCamera().setEulerAngles({angles.x, value * 360, angles.z});
    else
        orbitPointInView(droneCamera(), (value - prevRotVal) * 360, clickableLayerMask);
    // Recorded after either branch, so that the first orbit after a change of pitch covers only
    // the slider's latest movement.
    prevRotVal = value;
}

void MenuOptionsControllerScript::droneAltitudeSliderChanged() {
    SceneLinks::mainCameraScript->zoomToPercentage(droneAltitudeSlider->value() * 100);
}

void MenuOptionsControllerScript::setAltitudeSliderValue(float fraction) {
    droneAltitudeSlider->setValue(fraction);
    placeOnScale(*droneHUDAltitudeMarker, fraction);
}

void MenuOptionsControllerScript::setHealthInidicatorOnHUD(float fraction) {
    if (droneHUDHealthMarker)
        placeOnScale(*droneHUDHealthMarker, fraction);
}

} // namespace lw
