#include "game/interface/tactical_panel_script.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/control/game_settings_script.h"
#include "game/interface/console_panels.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_size.h"
#include "game/saves/game_state_definition.h"
#include "game/support/vehicle_script.h"

namespace lw {

void TacticalPanelScript::start() {
    setInstance(this);
    every(0, 0.3f, "refreshDetails", &TacticalPanelScript::refreshDetails);
}

void TacticalPanelScript::refreshDetails() {
    if (!Game::currentlySelectedMarineScript) {
        object().hide();
        return;
    }
    showTruckSection(*Game::currentlySelectedMarineScript);
    showFormationSection(*Game::currentlySelectedMarineScript);
}

void TacticalPanelScript::showTruckSection(const MarineScriptNew& marine) {
    const bool isWrecked = Game::mainTruckVehicleScript->isDead;
    const bool canBoard = !marine.isRidingOnTruck && !isWrecked;
    // The campaign says nothing of the truck until it has run once.
    const bool isTruckKnown =
        marine.isRidingOnTruck || !isWrecked || Game::isSandBoxGame || Game::gameStateScript->truckHasEverBeenRepaired;
    promptBoardTruck->setActive(isTruckKnown);
    boardTruckObjects->setActive(canBoard);
    boardTruckNotAvailableObjects->setActive(isTruckKnown && !canBoard);
}

void TacticalPanelScript::showFormationSection(const MarineScriptNew& marine) {
    const bool canLead =
        !marine.isRidingOnTruck && (!Game::formationLeader || Game::formationLeader == Game::currentlySelectedMarine);
    formationObjects->setActive(canLead);
    formationNotAvailableObjects->setActive(!canLead);
    if (!canLead)
        return;
    recalibrateAvailableFormationSizes();
    formationDisbandedSelected->setActive(Game::formationCurrentlySelected == "disband");
    formationOneSelected->setActive(Game::formationCurrentlySelected == "one");
    formationTwoSelected->setActive(Game::formationCurrentlySelected == "two");
    formationThreeSelected->setActive(Game::formationCurrentlySelected == "three");
}

void TacticalPanelScript::recalibrateAvailableFormationSizes() {
    countLivingMarinesInCatchment = Game::getCountLivingMarinesWithinFormationCatchment();
    formationSizeText->setText("of " + std::to_string(countLivingMarinesInCatchment));
    Game::formationDesiredSize = std::min(Game::formationDesiredSize, countLivingMarinesInCatchment);
    showDesiredSize();
}

void TacticalPanelScript::showDesiredSize() {
    formationSizeObject->get<Text>()->setText(std::to_string(Game::formationDesiredSize));
}

void TacticalPanelScript::incrementFormationSize() {
    if (Game::formationDesiredSize >= countLivingMarinesInCatchment)
        return;
    ++Game::formationDesiredSize;
    formationDesiredSizeChanged();
}

void TacticalPanelScript::decrementFormationSize() {
    if (Game::formationDesiredSize <= 1)
        return;
    --Game::formationDesiredSize;
    formationDesiredSizeChanged();
}

void TacticalPanelScript::formationDesiredSizeChanged() {
    Game::formationDesiredSize = std::clamp(Game::formationDesiredSize, 1, SQUAD_SIZE);
    showDesiredSize();
    const std::string shape = Game::formationCurrentlySelected;
    Game::formationDisband();
    Game::formationCurrentlySelected = shape;
    Game::reformCurrentlySelectedFormation();
}

void TacticalPanelScript::refreshInsructionToBoardTruck() {
    const Ref<MarineScriptNew> marine = Game::currentlySelectedMarineScript;
    if (!marine)
        return;
    toggleMarineTacticalPanelBoardTruck->object().setActive(!marine->isRidingOnTruck);
    toggleMarineTacticalPanelBoardTruck->setOn(marine->instructedToBoardTruck);
}

void TacticalPanelMinimizedScript::physicsStep() {
    if (!Game::currentlySelectedMarine)
        object().hide();
}

void ConsolePanels::toggleMarineTacticalPanelBoardTruckHasChanged() {
    if (!Game::currentlySelectedMarineScript)
        return;
    if (toggleMarineTacticalPanelBoardTruck->isOn())
        Game::currentlySelectedMarineScript->runTowardsTruck();
    else
        Game::currentlySelectedMarineScript->instructedToBoardTruck = false;
}

} // namespace lw
