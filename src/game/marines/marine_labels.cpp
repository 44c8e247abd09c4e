/*
 * Keeps a marine's name labels, health bars and selection colliders in step with whether it is
 * dead, selected or following in a formation. setUpLabels comes first, since it fills the collider
 * list and registers the labels with the display settings. After that applyNameLabelVisibility
 * picks one case, and the small helpers at the end carry it out. The label for the dead is handled
 * apart from the three for the living.
 */
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/ui/toggle.h"
#include "game/control/run_state.h"
#include "game/frontend/string_constants.h"
#include "game/interface/console_links.h"
#include "game/interface/display_state.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/support/drone_state.h"

namespace lw {
namespace {

constexpr Vec3 NORMAL_BAR{-91, 74, 0};
constexpr Vec3 SMALL_BAR{-40, 32, 0};

} // namespace

void MarineScriptNew::setUpLabels() {
    // The label for the dead is not in this list, so switching the selection colliders leaves it
    // alone.
    selectionColliders = {nameLabelAlive->get<Collider>(), nameLabelAliveSelected->get<Collider>(),
                          miniNameLabelAlive->get<Collider>(), objectSelectionObject->get<Collider>()};
    showOnlyLivingLabel(nameLabelAlive);
    nameLabelDead->hide();
    refreshNameLabels();

    DisplayState::registerObjectAffectedByNameLabelVisibility(object());
    for (const auto& bar : {healthBarLabel, armourHealthBarLabel})
        DisplayState::registerObjectAffectedByHealthbarVisibility("healthBarMarines", bar);
    for (const auto& overlay : {healthBarLabel, armourHealthBarLabel, miniNameLabelAlive, nameLabelAlive,
                                nameLabelAliveSelected, nameLabelDead})
        DisplayState::registerObjectAffectedByOverlayTransparency(overlay);
}

void MarineScriptNew::setFirstName(std::string name) {
    firstName = std::move(name);
}

// The labels show the surname alone, which is why this setter redraws them and setFirstName does
// not.
void MarineScriptNew::setSurname(std::string name) {
    surname = std::move(name);
    refreshNameLabels();
}

void MarineScriptNew::refreshNameLabels() {
    const std::string text =
        StringConstants::OPENING_SQUARE_BRACKET + surname + StringConstants::CLOSING_SQUARE_BRACKET;
    for (const auto& label :
         {nameLabelAliveTextMesh, nameLabelDeadTextMesh, nameLabelAliveSelectedTextMesh, miniNameLabelAliveTextMesh})
        label->setText(text);
}

void MarineScriptNew::applyNameLabelVisibility() {
    // During a pause or placement the labels stay as they were last set.
    if (RunState::isPausedOrPlacing())
        return;
    // A missing toggle counts as switched on. This test comes before the one for death, so with
    // labels off a dead marine shows no label either.
    if (ConsoleLinks::toggleMarineLabels && !ConsoleLinks::toggleMarineLabels->isOn()) {
        showOnlyLivingLabel(nullptr);
        nameLabelDead->hide();
        setMarineSelectionColliders(true);
    } else if (isDead) {
        showOnlyLivingLabel(nullptr);
        nameLabelDead->show();
        setHealthBarScale(NORMAL_BAR);
        setMarineSelectionColliders(false);
    } else {
        applyLivingLabelRule();
    }
}

// While the drone follows the selection from close by, a formation's labels shrink so that they do not fill the view.
void MarineScriptNew::applyLivingLabelRule() {
    const Ref<SceneObject> selected = SelectionState::currentlySelectedMarine;
    const bool isSelected = selected == object();
    const bool isCloseUp = DroneState::isDroneTrackingMarine && isInFormation;
    // A follower keeps its small label only while its leader lives; with no leader, or a dead one,
    // it goes back to the ordinary label.
    const bool isSmallFollower = isCloseUp && formationLeaderMarineScript && !formationLeaderMarineScript->isDead;

    if (isSmallFollower)
        showOnlyLivingLabel(miniNameLabelAlive);
    else
        showOnlyLivingLabel(isSelected && !isCloseUp ? nameLabelAliveSelected : nameLabelAlive);
    // A selected marine seen close up keeps the ordinary label but gets the small bars, so label
    // size and bar size are decided separately.
    setHealthBarScale(isSmallFollower || (isCloseUp && isSelected) ? SMALL_BAR : NORMAL_BAR);
    // The colliders go off for the selected marine and for small followers of a selected leader.
    // If some other marine is selected, those followers can still be picked.
    setMarineSelectionColliders(!isSelected && !(isSmallFollower && formationLeader == selected));
}

void MarineScriptNew::marineDeselected() {
    showOnlyLivingLabel(isDead ? nullptr : nameLabelAlive);
    if (isDead)
        nameLabelDead->show();
}

// Passing null hides all three. The label for the dead is not touched, so callers that need it
// changed do so themselves.
void MarineScriptNew::showOnlyLivingLabel(Ref<SceneObject> label) {
    for (const auto& each : {nameLabelAlive, nameLabelAliveSelected, miniNameLabelAlive})
        each->setActive(each == label);
}

void MarineScriptNew::setHealthBarScale(Vec3 scale) {
    healthBarLabel->setLocalScale(scale);
    armourHealthBarLabel->setLocalScale(scale);
}

void MarineScriptNew::setMarineSelectionColliders(bool on) {
    for (const Ref<Collider>& collider : selectionColliders)
        if (collider)
            collider->setEnabled(on);
}

} // namespace lw
