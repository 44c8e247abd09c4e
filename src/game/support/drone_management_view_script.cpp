/*
 * Runs the screen where the drone's armour, battery and charger are bought and fitted. One table
 * of member pointers tells where the drone keeps the level, the ownership and the fitting method
 * of each kind, so a single piece of code serves all three. Buying and fitting change the drone
 * and then redraw the screen from it, and a timer redraws an open screen to keep up with the
 * credit balance.
 */
#include "game/support/drone_management_view_script.h"

#include "engine/ui/slider.h"
#include "game/support/drone_script.h"
#include "game/support/drone_state.h"

#include <fmt/format.h>

namespace lw {

namespace {

// Where the drone keeps one kind of equipment. Ownership starts at the medium grade, and fitting at the standard one.
struct Equipment {
    int DroneScript::*level;
    // Indexed by grade minus medium: entry 0 is medium and entry 1 heavy.
    std::array<bool DroneScript::*, 2> owned;
    // Indexed by the grade itself, with standard as entry 0.
    std::array<void (DroneScript::*)(), 3> equip;
};

// Looked up by Kind, so the rows must stay in the order of its values: armour, battery, charger. A
// swapped row would charge for one kind and mark another as owned.
constexpr std::array<Equipment, 3> EQUIPMENT{{
    {&DroneScript::armourLevel,
     {&DroneScript::hasBoughtArmourMedium, &DroneScript::hasBoughtArmourHeavy},
     {&DroneScript::equipArmourStandard, &DroneScript::equipArmourMedium, &DroneScript::equipArmourHeavy}},
    {&DroneScript::batteryLevel,
     {&DroneScript::hasBoughtBatteryMedium, &DroneScript::hasBoughtBatteryHeavy},
     {&DroneScript::equipBatteryStandard, &DroneScript::equipBatteryMedium, &DroneScript::equipBatteryHeavy}},
    {&DroneScript::chargerLevel,
     {&DroneScript::hasBoughtChargerMedium, &DroneScript::hasBoughtChargerHeavy},
     {&DroneScript::equipChargerStandard, &DroneScript::equipChargerMedium, &DroneScript::equipChargerHeavy}},
}};

} // namespace

void DroneManagementViewScript::start() {
    droneScript = droneScriptNS;
    theCanvas = object();
    theCanvas->hide();
    every(3, 3, "keepRefreshingViewForCreditBalanceChanges", keepRefreshingViewForCreditBalanceChanges);
}

void DroneManagementViewScript::keepRefreshingViewForCreditBalanceChanges() {
    // Redrawing also shows the canvas, so a closed screen is skipped or the timer would reopen it.
    // Passing false leaves a confirm button alone that the player has just brought up.
    if (theCanvas->isActiveSelf())
        display(false);
}

void DroneManagementViewScript::display(bool deactivateConfirmButtons) {
    coverBattleScreen();
    setDroneNotDockedWarningMessageVisibility(!DroneScript::isDocked);
    const DroneScript& drone = *droneScript;
    for (const Kind kind : {Armour, Battery, Charger}) {
        if (deactivateConfirmButtons)
            rows[kind].hideConfirmButtons();
        const Equipment& equipment = EQUIPMENT[kind];
        rows[kind].show(drone.*equipment.level, drone.*equipment.owned[0], drone.*equipment.owned[1]);
    }
    drawModel();
    theCanvas->show();
}

void DroneManagementViewScript::drawModel() {
    // Neither part shows at the standard grade. The model's parts are optional, hence the checks.
    if (droneArmourMed)
        droneArmourMed->setActive(droneScript->armourLevel == DroneScript::ARMOUR_GRADE_MED);
    if (droneArmourHeavy)
        droneArmourHeavy->setActive(droneScript->armourLevel == DroneScript::ARMOUR_GRADE_HVY);
    // Shows the first missileCount missiles: with 2 left, numbers 1 and 2. An empty slot still
    // uses up its number, so the missiles after it keep theirs.
    for (int number = 1; const Ref<SceneObject>& missile : droneModelMissile) {
        if (missile)
            missile->setActive(number <= DroneState::missileCount);
        ++number;
    }
}

void DroneManagementViewScript::closeSt() {
    uncoverBattleScreen();
    if (theCanvas)
        theCanvas->hide();
}

void DroneManagementViewScript::setDroneNotDockedWarningMessageVisibility(bool visible) {
    if (droneNotDockedWarning)
        droneNotDockedWarning->setActive(visible);
}

void DroneManagementViewScript::droneRotationSliderChanged() {
    // The model starts half a turn round: a slider at 0 gives 180 degrees, 0.25 gives 270, and 1
    // gives 540, which looks the same as 0.
    if (turnSlider && droneModel)
        droneModel->setEulerAngles({0, turnSlider->value() * 360 + 180, 0});
}

void DroneManagementViewScript::buy(Kind kind, Grade grade) {
    DroneScript& drone = *droneScript;
    // A reference into the drone, so setting it below records the purchase. The standard grade has
    // no entry here and would index before the array; pass medium or heavy.
    bool& isOwned = drone.*EQUIPMENT[kind].owned[grade - Medium];
    if (rows[kind].purchase(grade, isOwned)) {
        isOwned = true;
        // New armour comes with full health for its own grade; the other grade's health is
        // untouched. Batteries and chargers need nothing beyond ownership.
        if (kind == Armour && grade == Medium)
            drone.armourHealthMedium = DroneScript::ARMOUR_MED_MAX_HEALTH;
        if (kind == Armour && grade == Heavy)
            drone.armourHealthHeavy = DroneScript::ARMOUR_HVY_MAX_HEALTH;
    }
    display(false);
}

void DroneManagementViewScript::fit(Kind kind, Grade grade) {
    ((*droneScript).*EQUIPMENT[kind].equip[grade])();
    // Redrawn after fitting, because the rows and the model read the level from the drone.
    display();
}

} // namespace lw
