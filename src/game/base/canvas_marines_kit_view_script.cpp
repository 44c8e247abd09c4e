/*
 * Shows one marine's equipment and lets the player buy and equip upgrades. display chooses the
 * marine and remembers how the view was opened; redisplay then fills the whole view from that
 * marine's current fields, and a timer repeats it while the view is open. Buying marks a grade as
 * owned, equipping writes its values to the marine, and both then draw the rows again from the
 * marine. The handlers work on currentMarineScript, so display must have run before any of them.
 */
#include "game/base/canvas_marines_kit_view_script.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/base/handle_object_selection.h"
#include "game/control/scene_links.h"
#include "game/interface/all_marine_profiles_script.h"
#include "game/interface/console_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/marine_profile_panel_script.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_size.h"
#include "game/marines/squad_state.h"
#include "game/saves/marine_definition.h"

#include <fmt/format.h>

namespace lw {

namespace {

using Kit = CanvasMarinesKitViewScript;

// Finds the grade whose field equals the value and returns its index, so a match with the second
// entry gives 1. With no match the result is 3, which is no grade at all. Where two grades share a
// value, the first is found.
template <class Grade>
int gradeWith(const std::array<Grade, 3>& grades, int Grade::*field, int value) {
    return int(std::ranges::find(grades, value, field) - grades.begin());
}

// A part that the view lacks is passed over.
void setActive(const Ref<SceneObject>& part, bool isActive) {
    if (part)
        part->setActive(isActive);
}

void setText(const Ref<Text>& part, const std::string& text) {
    if (part)
        part->setText(text);
}

void showIdentity(const MarineScriptNew& marine) {
    setText(Kit::rankText, marine.rank);
    setText(Kit::firstnameText, marine.firstName);
    setText(Kit::surnameText, marine.surname);
    setActive(Kit::marineIsDeceasedWarning, marine.isDead);
    setActive(Kit::lazarusMessage, marine.inLazarusChamber);
}

void showWeapon(const MarineScriptNew& marine) {
    const bool hasFlameThrower = marine.primaryWeapon == MarineScriptNew::PRIMARY_WEAPON_FLAMETHROWER;
    // Each weapon has a selected and an available part, and exactly one of the two is on. Those
    // parts may be missing from the view, but the two models below must be there.
    setActive(Kit::flameGunSelected, hasFlameThrower);
    setActive(Kit::flameGunAvailable, !hasFlameThrower);
    setActive(Kit::pulseRifleSelected, !hasFlameThrower);
    setActive(Kit::pulseRifleAvailable, hasFlameThrower);
    Kit::flameThrowerModelGameObject->setActive(hasFlameThrower);
    Kit::pulseRifleModelGameObject->setActive(!hasFlameThrower);
}

// Any level other than medium or heavy hides all the extra armour, which leaves the plain model.
void dressPreview(int armourLevel) {
    Kit::marineModelArmourMedium->setActive(armourLevel == MarineScriptNew::ARMOUR_GRADE_MED);
    Kit::marineModelArmourHeavy->setActive(armourLevel == MarineScriptNew::ARMOUR_GRADE_HVY);
    for (const Ref<SceneObject>& pad : Kit::marineModelArmourHeavyPad)
        pad->setActive(armourLevel == MarineScriptNew::ARMOUR_GRADE_HVY);
}

} // namespace

void Kit::start() {
    theCanvas = object();
    object().hide();
    every(3, 3, "keepRefreshingViewForCreditBalanceChanges", &Kit::keepRefreshingViewForCreditBalanceChanges);
}

// Credits can change elsewhere while the view is open. Passing false leaves the confirm buttons as
// they are, so a refresh does not take away a purchase that the player is about to confirm.
void Kit::keepRefreshingViewForCreditBalanceChanges() {
    if (object().isActiveSelf())
        redisplay(false);
}

void Kit::display(int marineNumber, bool supportMarineSwitching, bool cameFromAllMarinesProfilePage,
                  bool deactivateConfirmButtons) {
    // Marines are numbered from 1, and at() throws for a number outside the squad.
    currentMarineScript = SquadState::marineScripts.at(marineNumber - 1);
    currentMarineNumber = marineNumber;
    isSupportingMarineSwitching = supportMarineSwitching;
    fromAllMarinesProfilePage = cameFromAllMarinesProfilePage;
    redisplay(deactivateConfirmButtons);
}

void Kit::redisplay(bool deactivateConfirmButtons) {
    // The tap that opened the view must not give a move order too.
    SceneLinks::handleObjectSelectionSt->registerTimeMarineLastSelected();
    // This runs again at every refresh and not just on opening, so covering a screen that is
    // already covered must do no harm.
    coverBattleScreen();
    if (fromAllMarinesProfilePage)
        ConsoleLinks::allMarineProfiles->hide();
    if (deactivateConfirmButtons) {
        for (const UpgradeRow* row : {&grenades, &bullets, &armour})
            row->hideConfirmButtons();
    }
    setActive(buttonNext, isSupportingMarineSwitching);
    setActive(buttonPrev, isSupportingMarineSwitching);
    showIdentity(*currentMarineScript);
    showWeapon(*currentMarineScript);
    showRows();
    theCanvas->show();
}

// The marine does not store a grade for grenades or bullets. It is worked out from the grenade
// cost and the bullet damage, so these must differ from grade to grade. The armour level serves as
// the grade directly.
void Kit::showRows() {
    const MarineScriptNew& marine = *currentMarineScript;
    grenades.show(gradeWith(GRENADE_GRADES, &GrenadeGrade::cost, marine.grenadeCost), marine.hasBoughtGrenadesMedium,
                  marine.hasBoughtGrenadesHeavy);
    bullets.show(gradeWith(BULLET_GRADES, &BulletGrade::damage, marine.bulletDamage), marine.hasBoughtBulletsMedium,
                 marine.hasBoughtBulletsHeavy);
    armour.show(marine.armourLevel, marine.hasBoughtArmourMedium, marine.hasBoughtArmourHeavy);
    dressPreview(marine.armourLevel);
}

void Kit::displayNextMarine() {
    // Wraps from the last marine to the first: in a squad of six, 3 % 6 + 1 is 4 and 6 % 6 + 1 is
    // 1.
    display(currentMarineNumber % SQUAD_SIZE + 1, isSupportingMarineSwitching, fromAllMarinesProfilePage);
}

void Kit::displayPrevMarine() {
    // The first marine is followed by the last, as number 0 does not exist.
    const int previous = currentMarineNumber > 1 ? currentMarineNumber - 1 : SQUAD_SIZE;
    display(previous, isSupportingMarineSwitching, fromAllMarinesProfilePage);
}

// Goes back to the page of all profiles if the view was opened from there. closeOnlyThisSt leaves
// that page hidden.
void Kit::close() {
    closeOnlyThisSt();
    if (fromAllMarinesProfilePage)
        ConsoleLinks::allMarineProfiles->show();
}

void Kit::closeOnlyThisSt() {
    theCanvas->hide();
    AllMarineProfilesScript::syncValues();
    uncoverBattleScreen();
}

// One path for all six purchases; isOwned picks the marine's flag for the grade. The flag is set
// only if the row reports a sale, and the rows are drawn again either way. Nothing is equipped
// here.
bool Kit::buy(const UpgradeRow& row, UpgradeRow::Grade grade, bool MarineScriptNew::*isOwned) {
    MarineScriptNew& marine = *currentMarineScript;
    const bool isBought = row.purchase(grade, marine.*isOwned);
    if (isBought)
        marine.writeThrough(marine.*isOwned, true);
    showRows();
    return isBought;
}

void Kit::confirmPurchaseGrenadesMedium() {
    buy(grenades, UpgradeRow::Medium, &MarineScriptNew::hasBoughtGrenadesMedium);
}

void Kit::confirmPurchaseGrenadesHeavy() {
    buy(grenades, UpgradeRow::Heavy, &MarineScriptNew::hasBoughtGrenadesHeavy);
}

void Kit::confirmPurchaseBulletsMedium() {
    buy(bullets, UpgradeRow::Medium, &MarineScriptNew::hasBoughtBulletsMedium);
}

void Kit::confirmPurchaseBulletsHeavy() {
    buy(bullets, UpgradeRow::Heavy, &MarineScriptNew::hasBoughtBulletsHeavy);
}

void Kit::confirmPurchaseArmourMedium() {
    MarineScriptNew& marine = *currentMarineScript;
    // New armour starts at full health. This depends on a sale, so that a refused purchase does
    // not repair armour already owned.
    if (buy(armour, UpgradeRow::Medium, &MarineScriptNew::hasBoughtArmourMedium))
        marine.writeThrough(marine.armourHealthMedium, MarineScriptNew::ARMOUR_MED_MAX_HEALTH);
}

void Kit::confirmPurchaseArmourHeavy() {
    MarineScriptNew& marine = *currentMarineScript;
    // As with medium armour, full health comes with a sale and not with the click.
    if (buy(armour, UpgradeRow::Heavy, &MarineScriptNew::hasBoughtArmourHeavy))
        marine.writeThrough(marine.armourHealthHeavy, MarineScriptNew::ARMOUR_HVY_MAX_HEALTH);
}

void Kit::equipGrenades(UpgradeRow::Grade grade) {
    const GrenadeGrade& values = GRENADE_GRADES[grade];
    MarineScriptNew& marine = *currentMarineScript;
    // The four values belong together and are written as a set. The cost is also what showRows
    // later recognises the grade by.
    marine.writeThrough(marine.grenadeCost, values.cost);
    marine.writeThrough(marine.grenadeBlastScale, values.blastScale);
    marine.writeThrough(marine.grenadeDamage, values.damage);
    marine.writeThrough(marine.fireNextGrenadeAfterDuration, values.secondsBetweenShots);
    // The profile panel shows the selected marine, who need not be the one in this view. Its price
    // changes only when they are the same; a cost of 50 reads "[50cr]".
    if (currentMarineScript == SelectionState::marineScript && MarineProfilePanelScript::textGrenadeCost)
        MarineProfilePanelScript::textGrenadeCost->setText(fmt::format("[{}cr]", values.cost));
    showRows();
}

void Kit::equipBullets(UpgradeRow::Grade grade) {
    MarineScriptNew& marine = *currentMarineScript;
    // showRows recognises the grade by this damage, so it must be the exact figure from the table.
    marine.writeThrough(marine.bulletDamage, BULLET_GRADES[grade].damage);
    marine.writeThrough(marine.gunFiringRate, BULLET_GRADES[grade].secondsBetweenShots);
    showRows();
}

void Kit::makeArmourStandardEquipped() {
    currentMarineScript->equipArmourStandard();
    // Draws the whole view again and, unlike the periodic refresh, hides the confirm buttons of
    // all three rows.
    redisplay(true);
}

void Kit::makeArmourMediumEquipped() {
    currentMarineScript->equipArmourMedium();
    redisplay(true);
}

void Kit::makeArmourHeavyEquipped() {
    currentMarineScript->equipArmourHeavy();
    redisplay(true);
}

void Kit::pulseRifleEquipped() {
    currentMarineScript->setPrimaryWeaponPulseRifle();
    weaponChanged();
}

void Kit::flameGunEquipped() {
    currentMarineScript->setPrimaryWeaponFlameThrower();
    weaponChanged();
}

// The weapon also appears in the marine's profile, so its toggles are brought into line with the
// view.
void Kit::weaponChanged() {
    showWeapon(*currentMarineScript);
    ConsolePanels::setMarineProfileToggles();
}

void Kit::marineRotationSliderChanged() {
    // The slider covers one full turn that starts at 180 degrees: 0 gives 180, 0.25 gives 270, and
    // 1 gives 540, which is the same heading as 180.
    marinePreview->setEulerAngles({0, wrapAngle(marineRotateSlider->value() * 360 + 180), 0});
}

} // namespace lw
