/*
 * Runs the three helmet-camera windows. Opening one picks it by alignment, applies the live or
 * dead look, fits its texture to the feed and hangs its rig on the marine's head; closing hides
 * all three and takes the rigs back. The setters for look, heading and aim write to every window,
 * so the windows stay alike whichever is open. The current marine's number ties this together: it
 * decides whose death or recovery changes the picture and whether the readouts are refreshed, and
 * 0 stops both.
 */
#include "game/interface/helmet_camera_manager_script.h"

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/control/run_state.h"
#include "game/frontend/display_settings.h"
#include "game/interface/marine_identity.h"
#include "game/layers.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_size.h"
#include "game/marines/squad_state.h"

namespace lw {

namespace {

constexpr float LIVE_FAR_CLIP = 300;
constexpr float DEAD_FAR_CLIP = 0.011f;
constexpr int UNUSED_LAYER = 13;
constexpr LayerMask LIVE_CULLING_MASK =
    ~maskOf(Layer::MAP_ONLY, Layer::SHOWROOM, UNUSED_LAYER, Layer::SCANNER, Layer::SCANNER_SHOWN, Layer::WORLD_LABEL);
// For this long after a window opens, its camera jumps to its aim.
constexpr float SETTLING_SECONDS = 0.5f;

float randomNoise() {
    return Random::decoration().range(0.25f, 0.6f);
}

Ref<MarineScriptNew> marineNumbered(int marineNumber) {
    // Numbers outside the squad, 0 among them, give null, which callers take as no marine to show.
    const bool isInSquad = marineNumber >= 1 && marineNumber <= SQUAD_SIZE;
    return isInSquad ? SquadState::marineScripts[marineNumber - 1] : nullptr;
}

// The feed's shape follows the screen's, and the camera's follows its texture's.
void fitTextureToFeed(const HelmetCameraWindow& window) {
    const Vec2 size = window.feed->object().get<UiRect>()->size();
    *window.camera->targetTexture = {roundToInt(size.x), roundToInt(size.y)};
}

} // namespace

void HelmetCameraManagerScript::start() {
    // "MIN" leaves only the TV effect, "MED" adds the green one, and any other setting adds fog
    // and noise as well.
    const bool isMinimal = DisplaySettings::marineHeadcamEffects == "MIN";
    const bool isFull = !isMinimal && DisplaySettings::marineHeadcamEffects != "MED";
    for (HelmetCameraWindow* window : windows()) {
        if (window->noise)
            window->noise->setEnabled(isFull);
        window->effectGreen->setEnabled(!isMinimal);
        window->effectFog->setEnabled(isFull);
        window->effectTvArcade->setEnabled(true);
    }
    // Below the full level the noise is switched off, so there is no need to vary its strength.
    if (isFull)
        after(10, "rotateCameraNoise", &HelmetCameraManagerScript::rotateCameraNoise);
}

void HelmetCameraManagerScript::physicsStep() {
    if (currentMarineNumber != 0)
        showReadouts();
}

std::array<HelmetCameraWindow*, 3> HelmetCameraManagerScript::windows() {
    return {&helmetCameraMinimizedLeft, &helmetCameraMinimizedRight, &helmetCameraMaximized};
}

void HelmetCameraManagerScript::showReadouts() {
    const std::string time = RunState::getMissionTimeValue();
    const Ref<MarineScriptNew> marine = marineNumbered(currentMarineNumber);
    for (HelmetCameraWindow* window : windows()) {
        window->missionTimeValue->setText(time);
        if (marine)
            window->heartMonitor.show(marine->isDead, marine->pulseRateRange);
    }
}

void HelmetCameraManagerScript::showForMarine(int alignment, int marineNumber) {
    // Set before the calls below: the dead and alive effects ignore any marine but the current
    // one, and the readouts take his pulse from this number.
    currentMarineNumber = marineNumber;
    currentCamAlignment = alignment;
    // Starts the half second in which turnTowards jumps to its aim, so a new window doesn't swing
    // round from an old one.
    timeCameraLastEnabled = Time::now();
    adjustCameraIfMarineIsDead(marineNumber);
    showReadouts();

    // The constants start at 1, so MAX, which is 3, picks index 2. The order in windows() must
    // match that of LEFT, RIGHT and MAX.
    const HelmetCameraWindow& window = *windows().at(alignment - LEFT);
    window.panel->show();
    fitTextureToFeed(window);

    SceneObject& rig = *window.rig;
    if (const Ref<MarineScriptNew> marine = marineNumbered(marineNumber)) {
        rig.setPosition(marine->helmetCameraPosition->position()).setParent(marine->helmetCameraPosition);
        marine->repositionHeadCamRotationDependingOnAnimationNameForCurrentState();
    }
    rig.setLocalRotation(NO_ROTATION).show();
}

void HelmetCameraManagerScript::closeAllCams() {
    // Stops the readouts, and makes later reports of a marine's death or recovery leave the
    // cameras alone until a window is opened.
    currentMarineNumber = 0;
    for (HelmetCameraWindow* window : windows()) {
        // Back under the manager, the rig no longer moves with the head of the marine who was
        // shown.
        window->rig->hide().setParent(object());
        window->panel->hide();
    }
}

void HelmetCameraManagerScript::setCamEffectsMarineDead(int marineNumber) {
    // A death elsewhere in the squad must not black out the feed of the marine on show.
    if (marineNumber != currentMarineNumber)
        return;
    setFarClipPlane(DEAD_FAR_CLIP);
    // An empty mask draws no layer at all, and the noise goes to 1, above the 0.25 to 0.6 of a
    // live feed.
    setCullingMask(0);
    setCameraNoise(1);
}

void HelmetCameraManagerScript::setCamEffectsMarineAlive(int marineNumber) {
    if (marineNumber != currentMarineNumber)
        return;
    setFarClipPlane(LIVE_FAR_CLIP);
    setCullingMask(LIVE_CULLING_MASK);
    setCameraNoise(randomNoise());
}

void HelmetCameraManagerScript::adjustCameraIfMarineIsDead(int marineNumber) {
    const Ref<MarineScriptNew> marine = marineNumbered(marineNumber);
    // A number that has no marine gets the live look.
    if (marine && marine->isDead)
        setCamEffectsMarineDead(marineNumber);
    else
        setCamEffectsMarineAlive(marineNumber);
}

void HelmetCameraManagerScript::setFarClipPlane(float distance) {
    for (HelmetCameraWindow* window : windows())
        window->camera->farClip = distance;
}

void HelmetCameraManagerScript::setCullingMask(LayerMask mask) {
    for (HelmetCameraWindow* window : windows())
        window->camera->cullingMask = mask;
}

void HelmetCameraManagerScript::setCameraNoise(float strength) {
    for (HelmetCameraWindow* window : windows()) {
        if (window->noise)
            window->noise->intensity = strength;
    }
}

void HelmetCameraManagerScript::rotateCameraNoise() {
    setCameraNoise(randomNoise());
    // Books itself again after 4 to 15 seconds, so the noise keeps changing at uneven intervals.
    after(Random::decoration().range(4, 15), "rotateCameraNoise", &HelmetCameraManagerScript::rotateCameraNoise);
}

void HelmetCameraManagerScript::setHeadingValue(const std::string& surname, const std::string& firstName,
                                                const std::string& serialNumber) {
    // Surname Hill and first name Anna give "HILL A."; without a first name the initial and its
    // full stop are left out.
    const std::string heading = upperCase(surname + " " + (firstName.empty() ? "" : initialOf(firstName) + "."));
    for (HelmetCameraWindow* window : windows()) {
        window->heading->setText(heading);
        window->marineCode->setText(serialNumber);
    }
}

void HelmetCameraManagerScript::adjustRotation(float x, float y, float z, float speed) {
    turnTowards(euler(x, y, z), speed);
}

void HelmetCameraManagerScript::adjustPosition(Vec3 position) {
    for (HelmetCameraWindow* window : windows())
        window->rig->setLocalPosition(position);
}

void HelmetCameraManagerScript::turnTowards(Quat rotation, float speed) {
    const bool hasJustOpened = Time::now() <= timeCameraLastEnabled + SETTLING_SECONDS;
    for (HelmetCameraWindow* window : windows()) {
        SceneObject& rig = *window->rig;
        // After the first half second each call turns the rig by at most speed degrees: at a speed
        // of 30, an aim 90 degrees away takes three calls. Closed windows are turned too.
        rig.setLocalRotation(hasJustOpened ? rotation : rotateTowards(rig.localRotation(), rotation, speed));
    }
}

} // namespace lw
