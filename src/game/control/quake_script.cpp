/*
 * Runs a quake as a set of named timers: sirens, terrain movement and the main sound repeat until
 * stopShaking ends them and deals the damage. start must have stored the terrain's resting
 * position before quake is called, as both the shaking and the final reset measure from it.
 */
#include "game/control/quake_script.h"

#include "engine/audio/audio_source.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"

namespace lw {
namespace {

constexpr Vec3 SHAKE_STEP{0.1f, 0.15f, 0.1f};
// How far the terrain strays along x before it turns back.
constexpr float SHAKE_REACH = 0.2f;

} // namespace

void QuakeScript::start() {
    origTerrainPosition = position();
}

void QuakeScript::quake(int duration) {
    if (RunState::isTutorialMode)
        return;
    RunState::isQuakeOccuring = true;
    play(quakeFadeInSound);
    const float fadeIn = quakeFadeInSound.length();
    every(0.2f, sirenSound.length(), "sirens", [this] { play(sirenSound); });
    every(fadeIn, 0.005f, "moveTerrain", &QuakeScript::moveTerrain);
    every(fadeIn, quakeSound.length(), "quakeMainSound", [this] { play(quakeSound); });
    // With a fade-in of 4 seconds and a duration of 10, the shaking stops 14 seconds after the
    // call.
    after(fadeIn + float(duration), "stopShaking", &QuakeScript::stopShaking);
}

void QuakeScript::moveTerrain() {
    const float direction = isMovingDown ? -1 : 1;
    // Multiplying by the direction lets one test serve both ways: the terrain swings between about
    // -0.2 and 0.2 along x, and the tick that turns it back moves nothing.
    if ((position().x - origTerrainPosition.x) * direction < SHAKE_REACH)
        object().moveBy(SHAKE_STEP * direction);
    else
        isMovingDown = !isMovingDown;
}

void QuakeScript::stopShaking() {
    // The movement is cancelled before the position is restored, or a later tick would shift the
    // terrain again.
    cancelTimer("moveTerrain");
    cancelTimer("quakeMainSound");
    play(quakeFadeOutSound);
    object().setPosition(origTerrainPosition);
    // The sirens outlast the shaking and end with the fade-out sound.
    after(quakeFadeOutSound.length(), "stopSirens", [this] { cancelTimer("sirens"); });
    if (!RunState::hasPlayStopped)
        damageObjects();
    RunState::isQuakeOccuring = false;
}

void QuakeScript::damageObjects() const {
    for (const Ref<SceneObject>& structure : objectsToDamage) {
        const Ref<ObstacleScript> obstacle = structure ? structure->get<ObstacleScript>() : nullptr;
        if (!obstacle)
            continue;
        const Ref<ObjectPlacementScript> placement = structure->get<ObjectPlacementScript>();
        // Structures still being built are spared; one without a placement script is damaged.
        if (!placement || placement->state != ObjectPlacementScript::STATE_BUILDING)
            obstacle->inflictPercentageDamage(percentageDamageToInflict);
    }
    GeneralDialogWindow::displayMessage("Quake Damage", "Structures have been damaged by the quake.");
}

void QuakeScript::play(AudioClip clip) const {
    object().get<AudioSource>()->playOneShot(clip);
}

} // namespace lw
