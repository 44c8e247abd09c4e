/*
 * Forms the squad up around a leader, replaces a fallen leader and passes halt and resume orders
 * on to the marines. Selecting a shape appoints the selected marine, who gives the others slots by
 * distance, and the same appointment serves a successor. The shape's name, the leader, the desired
 * size and the target point are shared in SquadState, while each marine keeps its own slot. The
 * name must be set before a leader is appointed, because the slots are looked up by it.
 */
#include "game/control/general_dialog_window.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_lookups.h"
#include "game/marines/squad_state.h"

#include <algorithm>

namespace lw {
namespace {

using Marine = Ref<MarineScriptNew>;

// Degrees clockwise from the way the leader faces, and units from the leader.
struct FormationRelativePosition {
    // In "three", 44 degrees and 14 units come to about 10 ahead and 10 to the right, and 64
    // degrees and 23 units to about 10 ahead and 21 to the right, level with the first slot at 10
    // straight ahead.
    float angleFromLeader;
    float distanceFromLeader;
};

struct Shape {
    std::string_view name;
    // The first goes to the nearest marine.
    std::array<FormationRelativePosition, 5> slots;
};

// An arc, a wedge and a line abreast.
constexpr std::array<Shape, 3> SHAPES{{
    {"one", {{{0, 10}, {45, 10}, {315, 10}, {90, 20}, {270, 20}}}},
    {"two", {{{315, 10}, {45, 10}, {270, 20}, {90, 20}, {180, 10}}}},
    {"three", {{{0, 10}, {44, 14}, {316, 14}, {296, 23}, {64, 23}}}},
}};

// A formation that was meant to be smaller than this ends with its leader.
constexpr int SMALLEST_TO_HAND_ON = 3;

// Null for a name that is not in the table, such as the "disband" that endFormation stores;
// callers take that as no formation.
const Shape* currentShape() {
    const auto found = std::ranges::find(SHAPES, SquadState::formationCurrentlySelected, &Shape::name);
    return found == SHAPES.end() ? nullptr : &*found;
}

// Passes over empty entries but not the dead, so an action that matters only to the living must
// test for that itself. std::invoke lets callers give a lambda or a member function.
template <class Action>
void forEachMarine(Action action) {
    for (const Marine& marine : SquadState::marineScripts)
        if (marine)
            std::invoke(action, *marine);
}

Marine selectedMarine() {
    // A reference, so that a script found here is kept in SelectionState for the next call. The
    // result is still null when the lookup finds nothing.
    Marine& selected = SelectionState::currentlySelectedMarineScript;
    if (!selected)
        selected = MarineScriptCache::getScriptFromObject(SelectionState::currentlySelectedMarine);
    return selected;
}

// False when there is no leader at all, which leaves any marine free to start a formation.
bool isLedByAnother(const MarineScriptNew& marine) {
    return SquadState::formationLeader && SquadState::formationLeader != marine.object();
}

std::vector<Marine> othersNearestFirst(const MarineScriptNew& leader) {
    std::vector<Marine> others;
    forEachMarine([&](MarineScriptNew& marine) {
        if (&marine != &leader)
            others.emplace_back(marine);
    });
    // Stable, so marines at equal distances keep their squad order. The dead are in the list too.
    std::ranges::stable_sort(others, {}, [&](const Marine& marine) { return marine->distanceFrom(leader.object()); });
    return others;
}

// A dead marine leaves a gap in the shape, but does not count towards its size.
void assignFormationMembersWithPositionOffsets(MarineScriptNew& leader) {
    const Shape* shape = currentShape();
    if (!shape)
        return;
    const std::vector<Marine> others = othersNearestFirst(leader);
    const std::size_t slotCount = std::min(others.size(), shape->slots.size());
    // The leader counts as one. With a desired size of 4 and the second nearest dead, slots 1, 3
    // and 4 are filled and slot 2 stays empty.
    int size = 1;
    for (std::size_t i = 0; i < slotCount && size < SquadState::formationDesiredSize; ++i) {
        MarineScriptNew& marine = *others[i];
        if (marine.isDead)
            continue;
        marine.isInFormation = true;
        marine.setFormationLeader(leader.object());
        marine.formationAngleFromLeader = shape->slots[i].angleFromLeader;
        marine.formationDistanceFromLeader = shape->slots[i].distanceFromLeader;
        ++size;
    }
}

void appointLeader(MarineScriptNew& leader) {
    // Clears the labels of all first, so that only the new leader's shows.
    forEachMarine(&MarineScriptNew::disableFormationLabel);
    leader.isInFormation = true;
    leader.setFormationLeader(nullptr);
    leader.enableFormationLabel();
    SquadState::formationLeader = leader.object();
    assignFormationMembersWithPositionOffsets(leader);
}

void endFormation() {
    // Matches no shape, so reformCurrentlySelectedFormation does nothing until a shape is selected
    // again.
    SquadState::formationCurrentlySelected = "disband";
    SquadState::formationLeader = nullptr;
    forEachMarine([](MarineScriptNew& marine) { marine.formationDisband(); });
}

// Takes the first in squad order, not the nearest. The leader is ruled out separately from the
// dead test.
Marine firstLivingFollower() {
    for (const Marine& marine : SquadState::marineScripts)
        if (marine && marine->isInFormation && !marine->isDead && !marine->isFormationLeader())
            return marine;
    return nullptr;
}

void handFormationTo(MarineScriptNew& successor) {
    // Must come before the leader is changed: the fallen marine's surname is read through the
    // successor's link to him.
    GeneralDialogWindow::displayMessage(successor.object(), "FORMATION !",
                                        successor.formationLeaderMarineScript->surname +
                                            " is down. Formation around me!");
    // Covers every member, also those to whom appointLeader gives no slot because they are dead or
    // beyond the desired size. It then clears the successor's own link.
    forEachMarine([&](MarineScriptNew& marine) {
        if (marine.isInFormation)
            marine.setFormationLeader(successor.object());
    });
    appointLeader(successor);
    // The successor takes over the point the formation was making for, and is marked as not yet
    // there, before everyone resumes.
    successor.ultimateTargetPosition = SquadState::formationTargetLocation;
    successor.isFormationAtTargetLocation = false;
    SquadState::formationResume();
}

} // namespace

void SquadState::selectFormation(std::string shape) {
    const Marine leader = selectedMarine();
    if (!leader)
        return;
    // Both refusals come before any change, so a refused order leaves the present formation as it
    // was. The present leader passes and may change shape.
    if (isLedByAnother(*leader))
        return GeneralDialogWindow::displayMessage(
            leader->object(), "Formation Disallowed",
            "Only one formation can be lead at a time; disband other formation first.");
    if (leader->isRidingOnTruck)
        return GeneralDialogWindow::displayMessage(leader->object(), "Formation Blocked",
                                                   "Cannot create formation when riding on truck.");

    // `shape` is the function's own copy, so moving it is sound even when
    // reformCurrentlySelectedFormation passes in this same string.
    formationCurrentlySelected = std::move(shape);
    appointLeader(*leader);
    // A successor makes for this point even if the formation is never given an order.
    formationTargetLocation = leader->ultimateTargetPosition;
    // Comes after the appointment, so that the marines fall in with their slots already set.
    forEachMarine(&MarineScriptNew::formationFallIn);
}

void SquadState::reformCurrentlySelectedFormation() {
    if (currentShape())
        selectFormation(formationCurrentlySelected);
}

void SquadState::formationDisband() {
    const Marine selected = selectedMarine();
    if (!selected)
        return;
    if (isLedByAnother(*selected))
        GeneralDialogWindow::displayMessage(selected->object(), "Disband Disallowed", "I am not the formation leader.");
    else
        endFormation();
}

void SquadState::formationLeaderIsDead() {
    if (formationDesiredSize >= SMALLEST_TO_HAND_ON) {
        // The fallen leader's place is not refilled. A formation of 4 goes on as 3 and then as 2,
        // and the next leader's death ends it.
        --formationDesiredSize;
        if (const Marine successor = firstLivingFollower())
            return handFormationTo(*successor);
    }
    forEachMarine(&MarineScriptNew::disableFormationLabel);
    GeneralDialogWindow::displayMessage("Formation Disband", "Too few Marines.");
    endFormation();
}

void SquadState::formationHalt() {
    forEachMarine(&MarineScriptNew::formationHalt);
}

void SquadState::formationResume() {
    forEachMarine(&MarineScriptNew::formationResume);
}

// The fallen keep their membership, but nobody waits for them.
void SquadState::formationResumeIfAllHalted() {
    const auto isAwaited = [](const Marine& other) {
        return other && other->isInFormation && !other->isDead &&
               other->state != MarineScriptNew::STATE_IN_FORMATION_HALT;
    };
    // One living member who has not halted holds up the rest. With no members to wait for, the
    // resume goes out at once.
    if (std::ranges::none_of(marineScripts, isAwaited))
        formationResume();
}

int SquadState::getCountLivingMarinesWithinFormationCatchment() {
    if (!SelectionState::currentlySelectedMarine)
        return 0;
    // The selected marine is counted too if alive and not on a truck, being at distance 0 from
    // himself. A marine exactly at the radius is not.
    return int(std::ranges::count_if(marineScripts, [](const Marine& other) {
        return other && !other->isDead && !other->isRidingOnTruck &&
               other->distanceFrom(SelectionState::currentlySelectedMarine) < formationCatchmentAreaRadius;
    }));
}

} // namespace lw
