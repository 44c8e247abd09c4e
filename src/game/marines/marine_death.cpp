/*
 * Takes a marine out of play when it dies and brings it back after treatment. setDead records the
 * death and runs performDeathSteps, which stops combat, hides the body from the world and drops
 * the marine from the selection. sendToLazarusChamber starts a clock that lazarusChamberProcessing
 * checks, and resurrect then undoes the death steps. Whatever performDeathSteps switches off must
 * be restored there or in returnToLife.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/control/general_dialog_window.h"
#include "game/control/wave_parameters.h"
#include "game/interface/console_panels.h"
#include "game/interface/helmet_camera_manager_script.h"
#include "game/interface/marine_identity.h"
#include "game/interface/overlay_settings.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/marine_definition.h"

namespace lw {
namespace {

// Seconds. The treatment runs on through a pause.
constexpr float TREATMENT_TIME = 120;
constexpr float FEED_OUTLASTS_MARINE = 1.5f;

// Walks the whole tree below the root, so colliders on nested children are switched as well.
void switchColliders(SceneObject& root, bool on) {
    for (Component* component : root.components())
        if (dynamic_cast<Collider*>(component))
            component->setEnabled(on);
    for (SceneObject* child : root.children())
        switchColliders(*child, on);
}

} // namespace

void MarineScriptNew::setDead() {
    if (isDead)
        return;
    writeThrough(waveKilledIn, WaveParameters::waveNumber);
    // Set before the death steps because showBarOfWornArmour reads it to hide both bars. It also
    // makes a second fatal hit return at the top, so a death is announced once.
    writeThrough(isDead, true);
    OverlaySettings::settingsDisplayNameLabelsVisibilityChanged();
    updateHeartRateDisplay();
    performDeathSteps(true);
}

// With isFreshDeath false the marine ends up in the same state, but without the message and the
// scream.
void MarineScriptNew::performDeathSteps(bool isFreshDeath) {
    showCombatHotZone(false);
    if (isInFormation && isFormationLeader())
        SquadState::formationLeaderIsDead();
    if (isFreshDeath)
        announceDeath();

    showBarOfWornArmour();
    shoulderLightOff();
    scheduleHeadCamDisruption();
    setBodyPresent(false);
    disableFormationLabel();
    scannerObject->hide();
    isIdle = isRunning = isFighting = false;
    gunTarget = closeQuartersFoe = nullptr;
    hideGunFireFlare();
    cancelTimer("hideGunFireFlare");
    leaveSelection();
}

void MarineScriptNew::announceDeath() {
    GeneralDialogWindow::displayMessage("MARINE DOWN", upperCase(surname) + " IS DOWN.");
    // The tests run from the top down: 0.7 gives the third scream, 0.5 the first and 0.2 the
    // second, for odds of about 40, 30 and 30 percent.
    const float randomScreamNumber = Random::decoration().value();
    audioSource->playOneShot(randomScreamNumber > 0.6f   ? death3Sound
                             : randomScreamNumber > 0.3f ? death1Sound
                                                         : death2Sound);
}

void MarineScriptNew::leaveSelection() {
    ConsolePanels::hideProfilePanelIfCurrentlySelectedMarine(object());
    ConsolePanels::hideTacticalPanelIfItMakesSenseToDoSo(object());
    SelectionState::unsetCurrentlySelectedMarineIfMatchingGiven(object());
}

// Whether anything can sense, hit or select the marine.
void MarineScriptNew::setBodyPresent(bool present) {
    switchColliders(object(), present);
    for (const auto& part : {alienColliderObject, closeQuartersObject, objectSelectionObject})
        part->setActive(present);
}

void MarineScriptNew::startDeathAnimation() {
    // Only the first call since the marine last came to life plays the fall; returnToLife clears
    // the flag for the next death.
    if (std::exchange(hasStartedDeathAnimation, true))
        return;
    performDeathAnimation();
    scheduleHeadCamDisruption();
}

void MarineScriptNew::scheduleHeadCamDisruption() {
    after(FEED_OUTLASTS_MARINE, "disruptHeadCamFeed", [this] { disruptHeadCamFeed(); });
}

void MarineScriptNew::sendToLazarusChamber() {
    if (!isDead)
        return;
    marineDefinitionScript->positionX = CHAMBER_EXIT.x;
    // CHAMBER_EXIT is a point on the ground plan, so its y is the world's z.
    marineDefinitionScript->positionZ = CHAMBER_EXIT.y;
    lazarusChamberTimeStarted = Time::now();
    writeThrough(inLazarusChamber, true);
}

float MarineScriptNew::getCurrentLazarusPercentage() const {
    // A fraction, despite the name: 30 seconds into the treatment it is 0.25. It means something
    // only once the marine has been sent to the chamber.
    return (Time::now() - lazarusChamberTimeStarted) / TREATMENT_TIME;
}

void MarineScriptNew::lazarusChamberProcessing() {
    if (inLazarusChamber && Time::now() > lazarusChamberTimeStarted + TREATMENT_TIME)
        resurrect();
}

void MarineScriptNew::resurrect() {
    if (!isDead)
        return;
    // Life comes first, because setIdleImmediate and play both refuse a dead marine.
    returnToLife();
    // The target moves along with the marine, so no destination from before its death is left to
    // walk to.
    ultimateTargetPosition = SquadState::POSITION_LAZARUS_RESURRECTION_POINT;
    object().setPosition(ultimateTargetPosition);
    recordPosition();
    syncMirroredFields(*this, marineDefinitionScript, ultimateTargetPosition);
    GeneralDialogWindow::displayMessage("LAZARUS PROCESS COMPLETE", upperCase(surname) + " IS BACK!");

    setBodyPresent(true);
    shoulderLightOn();
    nameLabelDead->hide();
    OverlaySettings::settingsDisplayNameLabelsVisibilityChanged();
    if (HelmetCameraManagerScript::INSTANCE)
        HelmetCameraManagerScript::INSTANCE->setCamEffectsMarineAlive(marineNumber);
    forceState(STATE_IDLE);
    // Death cleared every activity flag, so this does start the idle animation instead of
    // returning early.
    setIdleImmediate();
    scheduleHeartRateDisplay();
    startGunFireFlareTimer();
}

// The marine keeps its kit, but nothing of what it was doing when it fell.
void MarineScriptNew::returnToLife() {
    // Cleared ahead of setHealth, which redraws the bars and would keep them hidden for a dead
    // marine.
    writeThrough(isDead, false);
    writeThrough(inLazarusChamber, false);
    wasDeadFromFlyweight = hasStartedDeathAnimation = false;
    setHealth(resurrectionHealth);
    // Unlike formationDisband, this also clears the targets and label of a marine who is in no
    // formation. It leaves the state alone, which resurrect then forces to idle.
    formationDisbandCore();
    instructedToBoardTruck = false;
    heldOffOrder.reset();
    alienNestCombatWaitingForPermission = false;
    isStuckInBoggyGround = false;
    heightAdjustment = 0;
    setScanner(false);
    marineDefinitionScript->usingMotionTracker = false;
}

} // namespace lw
