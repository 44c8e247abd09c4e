/*
 * Swings a scanner's beam from side to side and reports what it finds. ScannerScript turns the
 * pivot, picks the ping sounds and passes findings to its marine, if it has one. The sweep and its
 * collider work through that script: one plots pods and trapped miners on a timer, the other
 * answers aliens that the beam enters. Separately, a fixed scanner checks once a second whether it
 * should be shown and able to sense.
 */
#include "game/support/scanner_script.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_pool.h"
#include "game/aliens/alien_ping_script.h"
#include "game/aliens/alien_script_new.h"
#include "game/base/object_placement_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/control/wave_parameters.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/marines/marine_script_new.h"
#include "game/support/drone_state.h"
#include "game/support/steering.h"
#include "game/support/supply_pod_script.h"

namespace lw {

namespace {

// A sweep turns back at `reach` degrees to either side. Yaws below `divide` count as the right side.
struct SweepArc {
    float reach;
    float divide;
};
// Yaws run from 0 to 360, so the left limit is 360 less the reach: 270 for the wide sweep and 326
// for the narrow one.
constexpr SweepArc WIDE_SWEEP{90, 180};
constexpr SweepArc NARROW_SWEEP{34, 125};
constexpr float NARROW_SWEEP_SLOWDOWN = 0.4f;

// Nearer than this a pod is pinged; further away it gets an arrow.
constexpr float POD_PING_RANGE = 70;
constexpr float ARROW_DISTANCE = 10;

} // namespace

void ScannerScript::start() {
    audioSource = object().get<AudioSource>();
    display = object().get<Renderer>();
    // This scales the field itself, so it must happen only once: a sweepSpeed of 100 becomes 40.
    if (isNarrowScanner)
        sweepSpeed *= NARROW_SWEEP_SLOWDOWN;
}

void ScannerScript::physicsStep() {
    // Comes before the pause test, so the scanner is kept level even while the game is paused.
    keepLevel(object());
    if (RunState::isGamePaused)
        return;
    display->setEnabled(isEnabled);
    if (isEnabled)
        turnSweep();
}

void ScannerScript::turnSweep() {
    const SweepArc arc = isNarrowScanner ? NARROW_SWEEP : WIDE_SWEEP;
    const float yaw = pivotPoint->localEulerAngles().y;
    // Only the limit ahead of the beam is tested. A wide beam that turns back at 92 is still past
    // its reach at the next step, but now moves left and is not turned again. Likewise a beam
    // moving right from 300 is not below the divide, so it passes through 0 before its limit
    // counts.
    if (sweepDirection < 0 && yaw > arc.divide && yaw <= 360 - arc.reach) {
        audioSource->playOneShot(soundClick2);
        sweepDirection = 1;
    } else if (sweepDirection > 0 && yaw >= arc.reach && yaw < arc.divide) {
        audioSource->playOneShot(soundClick1);
        sweepDirection = -1;
    }
    // The pivot circles its own position, which turns it in place about the scanner's up axis.
    pivotPoint->orbit(pivotPoint->position(), object().up(), sweepSpeed * Time::frameTime() * sweepDirection);
}

void ScannerScript::registerPositionOfLastScannerPing(Vec3 pingPosition) {
    if (marineScript)
        marineScript->registerPositionOfLastScannerPing(pingPosition);
}

// The range is taken over x and height alone.
void ScannerScript::playPingFor(Vec3 point) {
    const float range = distance(Vec2(point), Vec2(position()));
    // The tests run from far to near, and the first that holds decides: 45 fails the test for 50
    // and gets soundPingMiddle2, while exactly 10 falls through to soundPingNear3.
    const AudioClip ping = range > 60 && range < 71 ? soundPingFar1
                           : range > 50             ? soundPingMiddle1
                           : range > 40             ? soundPingMiddle2
                           : range > 30             ? soundPingMiddle3
                           : range > 20             ? soundPingNear1
                           : range > 10             ? soundPingNear2
                                                    : soundPingNear3;
    audioSource->playOneShot(ping);
    if (marineScript)
        marineScript->timeScannerLastBlipped = Time::now();
}

void ScannerSweepScript::start() {
    scannerScript = object().getInParents<ScannerScript>();
    // Without the indicators neither timer starts, and then this script pings no pods either,
    // since plotSupplyPods does both.
    if (!supportsDirectionalIndicators)
        return;
    every(0, 0.5f, "plotSupplyPods", &ScannerSweepScript::plotSupplyPods);
    every(0, 0.5f, "plotTrappedMiners", &ScannerSweepScript::plotTrappedMiners);
}

void ScannerSweepScript::physicsStep() {
    keepLevel(object());
}

// There is one arrow, so the last pod decides it.
void ScannerSweepScript::plotSupplyPods() {
    Ref<SceneObject> pointedAt;
    for (const Ref<SceneObject>& pod : SupplyPodScript::activeSupplyPods) {
        const bool isNear = pod && distance(pod->position(), scannerScript->position()) < POD_PING_RANGE;
        if (isNear)
            performSupplyPodPing(*pod);
        // A near pod clears the choice of those before it. With pods at 100 and then 50 the arrow
        // is hidden; with 50 and then 100 it points at the second. An empty entry clears it too.
        pointedAt = isNear ? nullptr : pod;
    }
    if (pointedAt)
        pointArrow(*supplyPodDirectionIndicator, pointedAt->position());
    else
        supplyPodDirectionIndicator->hide();
}

void ScannerSweepScript::performSupplyPodPing(SceneObject& pod) {
    SupplyPodScript& script = *pod.get<SupplyPodScript>();
    // This is tried every half second for a near pod, so isBeingPinged keeps a second ping from
    // being borrowed while the first is running.
    if (!script.isSupplyPodRecoverable || script.isBeingPinged || !SceneLinks::supplyPodPingPool)
        return;
    SceneLinks::supplyPodPingPool->borrow(pod.position()).get<AlienPingScript>()->supplyPodScript = script;
    script.isBeingPinged = true;
}

void ScannerSweepScript::plotTrappedMiners() {
    // All three conditions must hold, and they are looked at every half second, so the arrow may
    // linger that long after the miners are located.
    if (!DroneState::minersLocatedForThisLevel && WaveParameters::waveNumberOfMinersToRescue > 0 &&
        DroneState::activeTrappedMiners)
        pointArrow(*trappedMinersDirectionIndicator, DroneState::activeTrappedMiners->position());
    else
        trappedMinersDirectionIndicator->hide();
}

// Puts the arrow on the line from the scanner's parent to the target, and turns it to face the
// parent. A target 100 away gives a factor of 0.1, which places the arrow 10 out; one only 5 away
// gives 2, and the arrow lies beyond it. The range is measured from the scanner, so the distance
// is exact only where scanner and parent share a place. The lower bound prevents a division by
// zero.
void ScannerSweepScript::pointArrow(SceneObject& arrow, Vec3 target) const {
    const Vec3 holder = scannerScript->object().parent()->position();
    const float range = std::max(distance(target, scannerScript->position()), 0.001f);
    arrow.setPosition(holder + (target - holder) * (ARROW_DISTANCE / range)).lookAt(holder).show();
}

void scannerSweepColliderScript::onTriggerEnter(Collider& other) {
    if (RunState::isGamePaused || !GameTagComparer::isAlien(other.object()))
        return;
    const Ref<AlienScriptNew> alien = other.object().getInParents<AlienScriptNew>();
    // Leaving here for an alien that is already being pinged also spares the sound and keeps the
    // marine's last ping position as it was.
    if (!alien || alien->isBeingPinged)
        return;
    scannerScript->registerPositionOfLastScannerPing(other.position());
    scannerScript->playPingFor(other.position());
    alien->performPing();
}

void FixedScannerScript::start() {
    every(0, 1, "periodicallyCheckIsOperational", &FixedScannerScript::periodicallyCheckIsOperational);
}

void FixedScannerScript::periodicallyCheckIsOperational() {
    if (!scanner || !objectPlacementScript)
        return;
    // In the build phase a scanner counts as ready before it is built.
    const bool isReady = objectPlacementScript->state == ObjectPlacementScript::STATE_BUILT ||
                         RunState::gamePhase == RunState::GAME_PHASE_BUILD;
    // The scanner that the player is placing right now is shown even if it is not operational.
    const bool isBeingPlaced =
        RunState::isObjectPlacementMode && MenuOptionsControllerScript::objectPlacedStatic.get() == &object();
    const bool isShown = (objectPlacementScript->isOperational && isReady) || isBeingPlaced;
    scanner->setActive(isShown);
    // During placement the colliders of every fixed scanner are off, even those of one that is
    // built and stays visible. They return at the first check after placement ends, up to a second
    // later.
    boxCollider->setEnabled(isShown && !RunState::isObjectPlacementMode);
    sphereCollider->setEnabled(isShown && !RunState::isObjectPlacementMode);
}

} // namespace lw
