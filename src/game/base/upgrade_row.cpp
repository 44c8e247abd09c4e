/*
 * Shows a row of grades and sells the upper two. offer brings up a confirm button, and purchase
 * then takes the credits; it records nothing, so on true the caller has to mark the grade as owned
 * and show the row again.
 */
#include "game/base/upgrade_row.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"

namespace lw {

void UpgradeRow::showGrade(Grade grade, bool isOwned, bool isEquipped) const {
    if (!isMade())
        return;
    const Controls& shown = controls[grade];
    shown.equipped->setActive(isEquipped);
    // Equipped wins over owned: an equipped grade shows only its sign and is not for sale, even if
    // isOwned is false.
    shown.available->setActive(isOwned && !isEquipped);
    if (grade == Standard)
        return;
    const bool isForSale = !isOwned && !isEquipped;
    shown.buy->setActive(isForSale && canAfford(grade));
    shown.insufficientFunds->setActive(isForSale && !canAfford(grade));
}

void UpgradeRow::show(int equippedGrade, bool ownsMedium, bool ownsHeavy) const {
    showGrade(Standard, true, equippedGrade != Medium && equippedGrade != Heavy);
    showGrade(Medium, ownsMedium, equippedGrade == Medium);
    showGrade(Heavy, ownsHeavy, equippedGrade == Heavy);
}

void UpgradeRow::offer(Grade grade) const {
    if (!isMade() || !canAfford(grade))
        return;
    // Clears the other grade's button as well, so at most one confirmation is open in the row.
    hideConfirmButtons();
    controls[grade].buyConfirmButton->show();
}

bool UpgradeRow::purchase(Grade grade, bool isOwned) const {
    if (!isMade())
        return false;
    controls[grade].buyConfirmButton->hide();
    // The credits are checked again, since the balance may have changed after offer.
    if (isOwned || !canAfford(grade))
        return false;
    CreditsAndTallies::spendCredit(prices[grade]);
    return true;
}

void UpgradeRow::hideConfirmButtons() const {
    if (!isMade())
        return;
    controls[Medium].buyConfirmButton->hide();
    controls[Heavy].buyConfirmButton->hide();
}

bool UpgradeRow::canAfford(Grade grade) const {
    return CreditsAndTallies::creditBalance >= prices[grade];
}

void coverBattleScreen() {
    SceneLinks::border->hide();
    if (SceneLinks::gameControlMapCameraSt)
        SceneLinks::gameControlMapCameraSt->setEnabled(false);
}

void uncoverBattleScreen() {
    SceneLinks::border->show();
    // Outside map mode the camera stays off, so closing a view does not switch it on.
    if (SceneLinks::gameControlMapCameraSt && RunState::gameControlMode == RunState::GAME_CONTROL_MODE_MAP)
        SceneLinks::gameControlMapCameraSt->setEnabled(true);
}

} // namespace lw
