#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"

namespace lw {
namespace {

// How near, in x and in z, a leader must be to its target and a follower to its slot.
constexpr float IN_PLACE = 0.4f;

} // namespace

void MarineScriptNew::formationHalt() {
    if (isInFormation && state == STATE_IN_FORMATION)
        setState(STATE_IN_FORMATION_HALT);
}

void MarineScriptNew::formationResume() {
    if (isInFormation && !isDead)
        setState(STATE_IN_FORMATION);
}

void MarineScriptNew::formationFallIn() {
    if (isInFormation && !isDead)
        forceState(STATE_IN_FORMATION);
}

// Left in a formation's state without a formation, a marine would ignore every order.
void MarineScriptNew::formationDisband(bool setAsIdle) {
    if (!isInFormation || isDead)
        return;
    formationDisbandCore();
    if (setAsIdle) {
        forceState(STATE_IDLE);
        setIdleImmediate();
    }
}

void MarineScriptNew::formationDisbandCore() {
    if (SquadState::formationLeader == object()) {
        SquadState::formationLeader = nullptr;
        SquadState::formationCurrentlySelected = "disband";
    }
    isInFormation = false;
    setFormationLeader(nullptr);
    gunTarget = closeQuartersFoe = nullptr;
    disableFormationLabel();
}

// Only a leader is ever short of the formation's target.
void MarineScriptNew::setFormationLeader(Ref<SceneObject> leader) {
    formationLeader = leader;
    formationLeaderMarineScript = leader ? leader->get<MarineScriptNew>() : nullptr;
    if (leader)
        isFormationAtTargetLocation = true;
}

Vec3 MarineScriptNew::positionRelativeTo(float angle, float range) const {
    return swungAboutMarine(position() + object().forward() * range, angle);
}

Vec3 MarineScriptNew::formationSlot() const {
    return formationLeaderMarineScript->positionRelativeTo(formationAngleFromLeader, formationDistanceFromLeader);
}

void MarineScriptNew::stepInFormation() {
    if (!isInFormation)
        becomeIdle();
    else if (isFormationLeader())
        leadFormation();
    else
        followLeader();
}

// A new target is one that the leader has yet to reach, so that a halted leader moves on once the whole formation has
// halted, even where a fight has taken the place of the order.
void MarineScriptNew::takeFormationTarget(Vec3 point) {
    SquadState::formationTargetLocation = point;
    isFormationAtTargetLocation = hasArrivedWithin(IN_PLACE);
}

void MarineScriptNew::leadFormation() {
    isFormationAtTargetLocation = hasArrivedWithin(IN_PLACE);
    if (!isFormationAtTargetLocation)
        return runOn();
    SelectionState::hideTargetMarkerIfCurrentlySelectedMarine(object());
    SquadState::formationHalt();
}

void MarineScriptNew::followLeader() {
    const MarineScriptNew& leader = *formationLeaderMarineScript;
    ultimateTargetPosition = formationSlot();
    // A formation may call on a marine who is on the truck.
    if (isRidingOnTruck)
        exitTruck(ultimateTargetPosition);
    if (leader.isHoldingFormationStill() && hasArrivedWithin(IN_PLACE))
        return setState(STATE_IN_FORMATION_HALT);

    setRunning();
    runTowards(ultimateTargetPosition);
    if (distance(position(), ultimateTargetPosition) < formationDistanceFromLeader)
        object().setEulerAngles({0, leader.heading() + (leader.usingMotionTracker ? SCANNER_STANCE : 0), 0});
}

bool MarineScriptNew::isHoldingFormationStill() const {
    return state == STATE_IN_FORMATION_HALT || isCombatState(state) || (state != STATE_IN_FORMATION && isIdle);
}

void MarineScriptNew::stepInFormationHalt() {
    if (!isInFormation)
        return becomeIdle();
    if (!isFormationLeader())
        return waitBesideLeader();

    setIdleImmediate();
    orientAttachments(heading());
    if (!isFormationAtTargetLocation)
        SquadState::formationResumeIfAllHalted();
}

// A follower that missed the call to move on sets off by itself as soon as its slot has moved away.
void MarineScriptNew::waitBesideLeader() {
    ultimateTargetPosition = formationSlot();
    if (!hasArrivedWithin(IN_PLACE)) {
        setState(STATE_IN_FORMATION);
        if (state == STATE_IN_FORMATION)
            setRunning();
        return;
    }
    setIdleImmediate();
    object().setRotation(formationLeader->rotation());
    orientAttachments(heading());
}

} // namespace lw
