/*
 * Takes a marine from noticing an alien nest to attacking it with the player's leave.
 * considerAlienNest filters out bad moments and passes the nest on to the request, which puts up
 * the dialog; separate methods take the answer. A grant makes the nest the gun target, and
 * stepAlienNestCombat then turns and fires until the nest is dead or out of sight. All outcomes
 * share one waiting time, so the latest to set it decides when the marine may ask again.
 */
#include "game/aliens/alien_nest_script.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/marines/marine_script_new.h"

namespace lw {
namespace {

// Seconds before a marine asks again.
constexpr float AFTER_ATTACKING = 8;
constexpr float AFTER_DESTROYING = 5;
constexpr float AFTER_DELAY = 30;
// Nearly 116 days, so in practice the marine stops asking about any nest until something else sets
// the wait again.
constexpr float AFTER_DENIAL = 9999999;

} // namespace

void MarineScriptNew::considerAlienNest(Ref<SceneObject> nest) {
    const bool isBusy = isCloseQuartersState(state) || state == STATE_ALIEN_NEST_COMBAT;
    const bool hasJustAsked =
        Time::now() < alienNestCombatTimeLastAskedForPermission + alienNestCombatAskForPermissionFrequency;
    if (isDead || isBusy || hasJustAsked || alienNestCombatWaitingForPermission || RunState::isPausedOrPlacing())
        return;
    const Ref<AlienNestScript> script = getAlienNestScript(nest);
    if (!script || !canSeeNest(script->nestIsVisible))
        return;
    alienNestBeingConsidered = nest;
    requestPermissionToEngageNest();
}

void MarineScriptNew::requestPermissionToEngageNest() {
    if (isDead)
        return;
    const Ref<AlienNestScript> nest = getAlienNestScript(alienNestBeingConsidered);
    // Checked afresh because the timer can bring the marine here long after it saw the nest, which
    // may have been destroyed since.
    if (state == STATE_ALIEN_NEST_COMBAT || !nest || nest->isDead || !mayAskAboutNest(nest->nestNumber)) {
        // No answer will come to end the wait.
        alienNestBeingConsidered = nullptr;
        alienNestCombatWaitingForPermission = false;
        return;
    }
    nest->nestLabelForSchematicView->show();
    GeneralDialogWindow::displayMessage(object(), alienNestBeingConsidered, "", "",
                                        GeneralDialogWindow::TYPE_NEST_PERMISSION);
}

bool MarineScriptNew::mayAskAboutNest(int nestNumber) const {
    // Nest numbers start at 1, so nest 1 reads entry 0. A number of 0 gives -1, which wraps to a
    // huge index and, like any other number beyond the list, may be asked about.
    const auto index = std::size_t(nestNumber - 1);
    return index >= hasPermissionToAttackNest.size() || hasPermissionToAttackNest[index];
}

void MarineScriptNew::waitingForPermissionToEngageAlienNest() {
    alienNestCombatWaitingForPermission = true;
    // Uses the wait as it stands now, so a delay must be set with alienNestCombatDelayed before
    // this call to count.
    after(alienNestCombatAskForPermissionFrequency, "requestPermissionToEngageNest",
          &MarineScriptNew::requestPermissionToEngageNest);
}

void MarineScriptNew::alienNestCombatGranted(Ref<SceneObject> nest) {
    // A marine using its scanner takes up the attack only as part of a formation.
    if (isDead || (usingMotionTracker && !isInFormation))
        return;
    gunTarget = nest;
    if (isInFormation)
        haltFormationAndEnter(STATE_ALIEN_NEST_COMBAT);
    else
        setState(STATE_ALIEN_NEST_COMBAT);
}

void MarineScriptNew::alienNestCombatDelayed() {
    alienNestCombatAskForPermissionFrequency = AFTER_DELAY;
}

void MarineScriptNew::alienNestCombatDenied() {
    alienNestCombatAskForPermissionFrequency = AFTER_DENIAL;
}

void MarineScriptNew::ignoreAlienNest(Ref<SceneObject> nest) {
    if (!gunTarget || gunTarget != nest)
        return;
    giveUpTo(STATE_IDLE);
    alienNestCombatAskForPermissionFrequency = AFTER_DESTROYING;
}

void MarineScriptNew::stepAlienNestCombat() {
    // Written at every step, so a fight replaces any longer wait left by a delay or denial.
    alienNestCombatAskForPermissionFrequency = AFTER_ATTACKING;
    const Ref<AlienNestScript> nest = getAlienNestScript(gunTarget);
    if (!nest || nest->isDead)
        return giveUpTo(STATE_IDLE);
    if (!canSeeNest(nest->nestIsVisible))
        return becomeIdle();
    // The state is kept while the scanner is out, so the attack goes on once it is put away.
    if (usingMotionTracker)
        return;

    setFighting();
    if (isFacingObject(nest->eggShell))
        fireAtNest(*nest);
    else
        rotateTowards(nest->eggShell);
}

Ref<AlienNestScript> MarineScriptNew::getAlienNestScript(Ref<SceneObject> target) {
    return target ? target->get<AlienNestScript>() : nullptr;
}

} // namespace lw
