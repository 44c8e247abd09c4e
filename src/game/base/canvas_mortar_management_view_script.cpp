/*
 * Shows one mortar's upgrade rows over the battle screen and carries out the player's purchases
 * and equipment choices. Each confirmed purchase or equip ends in display, which redraws the rows
 * from the mortar's own fields, so the view keeps no copy of them. A timer repeats the same
 * display while the canvas is visible. start must run before display or close, as both use the
 * canvas it stores.
 */
#include "game/base/canvas_mortar_management_view_script.h"

#include "game/base/mortar_gun_script.h"
#include "game/base/obstacle_script.h"
#include "game/interface/all_marine_profiles_script.h"

namespace lw {

using View = CanvasMortarManagementViewScript;

void View::start() {
    theCanvas = object();
    object().hide();
    every(3, 3, "keepRefreshingViewForCreditBalanceChanges", &View::keepRefreshingViewForCreditBalanceChanges);
}

void View::keepRefreshingViewForCreditBalanceChanges() {
    // Passing false leaves a confirm button that the player has opened in place. The tick also
    // closes the view if the mortar has fallen meanwhile.
    if (object().isActiveSelf())
        display(currentMortarGunScript, false);
}

bool View::isMortarStanding() {
    if (!currentMortarGunScript)
        return false;
    const Ref<ObstacleScript> structure = currentMortarGunScript->object().get<ObstacleScript>();
    // A mortar without an ObstacleScript counts as standing.
    return !structure || !structure->isDead();
}

void View::display(Ref<mortarGunScript> mortarGun, bool deactivateConfirmButtons) {
    // Stored before the check, because isMortarStanding looks at the stored mortar and not at the
    // argument.
    currentMortarGunScript = mortarGun;
    if (!isMortarStanding()) {
        close();
        return;
    }
    coverBattleScreen();
    if (deactivateConfirmButtons) {
        for (const UpgradeRow* row : {&mortar, &shells, &bomblets, &trigger})
            row->hideConfirmButtons();
    }
    const mortarGunScript& gun = *mortarGun;
    mortar.show(gun.mortarGrade, gun.hasBoughtMortarMedium, gun.hasBoughtMortarAdvanced);
    shells.show(gun.shellsGrade, gun.hasBoughtShellsMedium, gun.hasBoughtShellsAdvanced);
    bomblets.show(gun.bombletsGrade, gun.hasBoughtBombletsMedium, gun.hasBoughtBombletsAdvanced);
    // Each trigger adds a firing mode, so all that are owned are in use.
    trigger.showGrade(UpgradeRow::Standard, true, true);
    trigger.showGrade(UpgradeRow::Medium, gun.hasBoughtTriggerMedium, gun.hasBoughtTriggerMedium);
    trigger.showGrade(UpgradeRow::Heavy, gun.hasBoughtTriggerAdvanced, gun.hasBoughtTriggerAdvanced);
    theCanvas->show();
}

void View::close() {
    theCanvas->hide();
    AllMarineProfilesScript::syncValues();
    uncoverBattleScreen();
}

template <class Value>
void View::setOnMortar(Value mortarGunScript::*field, Value value) {
    if (isMortarStanding()) {
        mortarGunScript& gun = *currentMortarGunScript;
        gun.writeThrough(gun.*field, value);
    }
    // A fallen mortar is not written to, but display still runs and closes the view.
    display(currentMortarGunScript, false);
}

// The standing check comes first, so no purchase is attempted for a fallen mortar. A successful
// one sets the ownership flag through setOnMortar, which redraws; otherwise display is called
// directly.
void View::buy(const UpgradeRow& row, UpgradeRow::Grade grade, bool mortarGunScript::*isOwned) {
    if (isMortarStanding() && row.purchase(grade, (*currentMortarGunScript).*isOwned))
        setOnMortar(isOwned, true);
    else
        display(currentMortarGunScript, false);
}

void View::confirmPurchaseMortarMedium() {
    buy(mortar, UpgradeRow::Medium, &mortarGunScript::hasBoughtMortarMedium);
}

void View::confirmPurchaseMortarHeavy() {
    buy(mortar, UpgradeRow::Heavy, &mortarGunScript::hasBoughtMortarAdvanced);
}

void View::confirmPurchaseShellsMedium() {
    buy(shells, UpgradeRow::Medium, &mortarGunScript::hasBoughtShellsMedium);
}

void View::confirmPurchaseShellsAdvanced() {
    buy(shells, UpgradeRow::Heavy, &mortarGunScript::hasBoughtShellsAdvanced);
}

void View::confirmPurchaseBombletsMedium() {
    buy(bomblets, UpgradeRow::Medium, &mortarGunScript::hasBoughtBombletsMedium);
}

void View::confirmPurchaseBombletsAdvanced() {
    buy(bomblets, UpgradeRow::Heavy, &mortarGunScript::hasBoughtBombletsAdvanced);
}

void View::confirmPurchaseTriggerMedium() {
    buy(trigger, UpgradeRow::Medium, &mortarGunScript::hasBoughtTriggerMedium);
}

void View::confirmPurchaseTriggerAdvanced() {
    buy(trigger, UpgradeRow::Heavy, &mortarGunScript::hasBoughtTriggerAdvanced);
}

void View::equipMortar(UpgradeRow::Grade grade) {
    // Value is named as int because the field is an int and the grade an enum, from which the
    // compiler could not deduce one type.
    setOnMortar<int>(&mortarGunScript::mortarGrade, grade);
}

void View::equipShells(UpgradeRow::Grade grade) {
    setOnMortar<int>(&mortarGunScript::shellsGrade, grade);
}

void View::equipBomblets(UpgradeRow::Grade grade) {
    setOnMortar<int>(&mortarGunScript::bombletsGrade, grade);
}

void View::equipTrigger(UpgradeRow::Grade grade) {
    // The grade's number is stored as the firing mode. display draws the trigger row from
    // ownership alone, so this choice does not alter what it passes to the row.
    setOnMortar<int>(&mortarGunScript::firingMode, grade);
}

} // namespace lw
