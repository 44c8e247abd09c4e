/*
 * Controls what is seen through the drone: the camera feed or the noise in its place, the rain,
 * the blades and the HUD. refreshPicture restores the feed and updates the rest from the camera's
 * pitch, the drone's heading and its hull, while disableRotorsAndCamFeed blanks it.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/text_mesh.h"
#include "engine/particles/particle_system.h"
#include "game/frontend/display_settings.h"
#include "game/interface/display_state.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/layers.h"
#include "game/support/drone_script.h"

namespace lw {

namespace {

// The further up the lens points, the more rain it catches.
int rainDropLimit(float pitch) {
    const int wholePitch = roundToInt(pitch) % 360;
    // Level is 0 and straight down is 90, while looking up counts back from 360, hence the 450.
    // Pitch 30 gives 60 degrees and 24 drops, pitch 0 gives 90 of each, and pitch 350 gives 100
    // degrees and 2500 drops.
    const int degreesFromStraightDown = wholePitch <= 90 ? 90 - wholePitch : 450 - wholePitch;
    const float boost = degreesFromStraightDown > 120   ? 100
                        : degreesFromStraightDown > 90  ? 25
                        : degreesFromStraightDown == 90 ? 1
                                                        : 0.4f;
    return int(float(degreesFromStraightDown) * boost);
}

// The blades leave the top of the picture as the camera looks down.
float rotorBladesHeight(float pitch) {
    // The formula is almost zero at 25 degrees, so the blades start to move without a jump; at 90
    // it reaches 1.8.
    return pitch > 25 && pitch <= 90 ? pitch / 90 * 2.5f - 0.7f : 0;
}

void slideIndicator(SceneObject& indicator, float fraction) {
    indicator.setLocalPosition(withY(indicator.localPosition(), fraction - 0.5f));
}

} // namespace

void DroneScript::refreshPicture() {
    showCameraFeed(true);
    DroneMaintenanceScreenDroneIsLostMessage->hide();

    const float pitch = droneCamera->object().eulerAngles().x;
    // The drop limit and the blade height depend on pitch alone, so neither is worked out again
    // until it changes.
    if (pitch != previousCameraAngle) {
        processRainFall();
        rotorBlades->setLocalPosition({0, rotorBladesHeight(pitch), 0});
        previousCameraAngle = pitch;
    }

    HUD->setActive(hudActive);
    const std::string heading = std::to_string(roundToInt(object().eulerAngles().y));
    heading1->setText(heading);
    heading2->setText(heading);
    MenuOptionsControllerScript::setHealthInidicatorOnHUD(float(health) / float(maxHealth));
}

void DroneScript::showCameraFeed(bool working) {
    droneCamera->cullingMask = working ? Layer::DRONE_CAMERA_MASK : 0;
    droneIsDeadStatic->setEnabled(!working);
}

// A later refreshPicture brings back the feed and, if hudActive is set, the HUD, but it does not
// show the two rotors again.
void DroneScript::disableRotorsAndCamFeed() {
    showCameraFeed(false);
    droneCamera->object().setRotation(NO_ROTATION);
    leftRotor->hide();
    rightRotor->hide();
    HUD->hide();
}

void DroneScript::processRainFall() {
    if (DisplaySettings::weatherEffects == 0)
        return;
    rainDropsParticleSystem->settings.maxParticles = rainDropLimit(droneCamera->object().eulerAngles().x);
    cameraRain->setActive(DisplayState::isRaining && !DisplayState::hideRain && DisplaySettings::weatherEffects == 1);
}

void DroneScript::showAutopilotEngaged(bool engaged) {
    droneAltitudeSlider->setActive(!engaged);
    droneAutopilotEngagedPanel->setActive(engaged);
}

void DroneScript::setHudPowerIndicatorPosition(float fraction) {
    slideIndicator(*hudPowerIndicator, fraction);
}

void DroneScript::setHudArmourIndicatorPosition(float fraction) {
    slideIndicator(*hudArmourIndicator, fraction);
}

} // namespace lw
