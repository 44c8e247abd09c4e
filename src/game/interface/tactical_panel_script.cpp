/*
 * Redraws the tactical panel from the shared squad and selection state, and feeds the player's
 * changes back into it. A repeating timer runs refreshDetails, which hides the panel when no
 * marine is selected and otherwise sets the truck section and then the formation section. The size
 * steps alter SquadState::formationDesiredSize within the head count that the last refresh stored,
 * then form the squad anew. The truck toggle works in both directions: one method copies the
 * marine's order onto it, another turns a change of it into an order.
 */
#include "game/interface/tactical_panel_script.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_size.h"
#include "game/marines/squad_state.h"
#include "game/saves/game_state_definition.h"
#include "game/support/vehicle_script.h"

namespace lw {

void TacticalPanelScript::start() {
    setInstance(this);
    // The first delay is 0 and the interval 0.3 seconds, so what is shown can lag the squad by
    // about that long.
    every(0, 0.3f, "refreshDetails", &TacticalPanelScript::refreshDetails);
}

void TacticalPanelScript::refreshDetails() {
    if (!SelectionState::currentlySelectedMarineScript) {
        object().hide();
        return;
    }
    showTruckSection(*SelectionState::currentlySelectedMarineScript);
    showFormationSection(*SelectionState::currentlySelectedMarineScript);
}

void TacticalPanelScript::showTruckSection(const MarineScriptNew& marine) {
    const bool isWrecked = SceneLinks::mainTruckVehicleScript->isDead;
    const bool canBoard = !marine.isRidingOnTruck && !isWrecked;
    // The campaign says nothing of the truck until it has run once.
    const bool isTruckKnown = marine.isRidingOnTruck || !isWrecked || RunState::isSandBoxGame ||
                              SaveLinks::gameStateScript->truckHasEverBeenRepaired;
    promptBoardTruck->setActive(isTruckKnown);
    boardTruckObjects->setActive(canBoard);
    // The notice needs a known truck. In a campaign with a wreck never yet repaired and the marine
    // on foot, isTruckKnown and canBoard are both false, so prompt, controls and notice all go.
    boardTruckNotAvailableObjects->setActive(isTruckKnown && !canBoard);
}

void TacticalPanelScript::showFormationSection(const MarineScriptNew& marine) {
    // A marine on foot may lead when nobody does yet or when already the leader; another marine's
    // formation rules this one out.
    const bool canLead =
        !marine.isRidingOnTruck &&
        (!SquadState::formationLeader || SquadState::formationLeader == SelectionState::currentlySelectedMarine);
    formationObjects->setActive(canLead);
    formationNotAvailableObjects->setActive(!canLead);
    if (!canLead)
        return;
    recalibrateAvailableFormationSizes();
    formationDisbandedSelected->setActive(SquadState::formationCurrentlySelected == "disband");
    formationOneSelected->setActive(SquadState::formationCurrentlySelected == "one");
    formationTwoSelected->setActive(SquadState::formationCurrentlySelected == "two");
    formationThreeSelected->setActive(SquadState::formationCurrentlySelected == "three");
}

void TacticalPanelScript::recalibrateAvailableFormationSizes() {
    countLivingMarinesInCatchment = SquadState::getCountLivingMarinesWithinFormationCatchment();
    formationSizeText->setText("of " + std::to_string(countLivingMarinesInCatchment));
    // This lowers the wish and never raises it: with 5 wanted and 3 in reach it becomes 3, and
    // stays 3 when the others return.
    SquadState::formationDesiredSize = std::min(SquadState::formationDesiredSize, countLivingMarinesInCatchment);
    showDesiredSize();
}

void TacticalPanelScript::showDesiredSize() {
    formationSizeObject->get<Text>()->setText(std::to_string(SquadState::formationDesiredSize));
}

void TacticalPanelScript::incrementFormationSize() {
    // The limit is the count from the last refresh; before the first one it is 0, so the step is
    // refused.
    if (SquadState::formationDesiredSize >= countLivingMarinesInCatchment)
        return;
    ++SquadState::formationDesiredSize;
    formationDesiredSizeChanged();
}

void TacticalPanelScript::decrementFormationSize() {
    if (SquadState::formationDesiredSize <= 1)
        return;
    --SquadState::formationDesiredSize;
    formationDesiredSizeChanged();
}

void TacticalPanelScript::formationDesiredSizeChanged() {
    SquadState::formationDesiredSize = std::clamp(SquadState::formationDesiredSize, 1, SQUAD_SIZE);
    showDesiredSize();
    // Copied so that the shape outlasts the disbanding, whatever that does to the selection; the
    // squad then re-forms in the same shape at the new size.
    const std::string shape = SquadState::formationCurrentlySelected;
    SquadState::formationDisband();
    SquadState::formationCurrentlySelected = shape;
    SquadState::reformCurrentlySelectedFormation();
}

void TacticalPanelScript::refreshInsructionToBoardTruck() {
    const Ref<MarineScriptNew> marine = SelectionState::currentlySelectedMarineScript;
    if (!marine)
        return;
    toggleMarineTacticalPanelBoardTruck->object().setActive(!marine->isRidingOnTruck);
    toggleMarineTacticalPanelBoardTruck->setOn(marine->instructedToBoardTruck);
}

void TacticalPanelMinimizedScript::physicsStep() {
    if (!SelectionState::currentlySelectedMarine)
        object().hide();
}

void ConsolePanels::toggleMarineTacticalPanelBoardTruckHasChanged() {
    if (!SelectionState::currentlySelectedMarineScript)
        return;
    if (toggleMarineTacticalPanelBoardTruck->isOn())
        SelectionState::currentlySelectedMarineScript->runTowardsTruck();
    else
        SelectionState::currentlySelectedMarineScript->instructedToBoardTruck = false;
}

} // namespace lw
