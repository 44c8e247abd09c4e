/*
 * Decides what a hit costs a marine and keeps the bars in step. Both inflictDamage methods pass
 * through takeHit, which lets worn armour absorb the blow or else lowers health; only the second
 * case can kill. Changes to health go through setHealth and changes of armour through equipArmour,
 * so that the value is stored before the bars are redrawn from it. The text methods turn the same
 * fractions into bars.
 */
#include "engine/graphics/text_mesh.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/general_dialog_window.h"
#include "game/interface/advice_windows.h"
#include "game/interface/bar_text.h"
#include "game/interface/console_panels.h"
#include "game/marines/marine_blood.h"
#include "game/marines/marine_script_new.h"
#include "game/saves/marine_definition.h"

#include <fmt/format.h>

namespace lw {
namespace {

constexpr int LOW_HEALTH = 10;
constexpr int MEDIKITS_TO_FULL_HEALTH = 5;
// Seconds from a hit until the scanner is put away.
constexpr float SCANNER_STOWING_TIME = 2;

// Pointers to members let damageArmour handle either grade with the same code, whichever is worn
// and whichever is the spare.
struct ArmourGrade {
    int level;
    std::string_view name;
    int MarineScriptNew::*protection;
    bool MarineScriptNew::*isOwned;
};

constexpr ArmourGrade MEDIUM{MarineScriptNew::ARMOUR_GRADE_MED, "MED", &MarineScriptNew::armourHealthMedium,
                             &MarineScriptNew::hasBoughtArmourMedium};
constexpr ArmourGrade HEAVY{MarineScriptNew::ARMOUR_GRADE_HVY, "HVY", &MarineScriptNew::armourHealthHeavy,
                            &MarineScriptNew::hasBoughtArmourHeavy};

} // namespace

void MarineScriptNew::inflictDamage(int damage, Ref<AlienScriptNew> attacker) {
    if (isRidingOnTruck)
        return;
    timeWasLastHitByAlien = Time::now();
    // The first hit sets the flag and starts the countdown; later hits find it set and do not
    // postpone the stowing.
    if (usingMotionTracker && !std::exchange(isAboutToDeactivateScanner, true))
        after(SCANNER_STOWING_TIME, "deactivateScannerWhenBeingAttacked",
              &MarineScriptNew::deactivateScannerWhenBeingAttacked);
    // False means that armour took the blow, so health is unchanged and there is nothing more to
    // check.
    if (!takeHit(damage))
        return;

    if (health <= LOW_HEALTH)
        AdviceWindows::displayAdviceMarineLowHealth();
    if (health > 0)
        return;
    if (attacker && acidEffectsPosition && MarineBloodEffectsManagerScript::INSTANCE)
        MarineBloodEffectsManagerScript::INSTANCE->performMarineBloodEffect(acidEffectsPosition, attacker->object());
    setDead();
    AdviceWindows::displayAdviceMarineKilled();
    if (attacker)
        attacker->stopCombat();
}

// For harm without an alien behind it, such as the fire wall. It can kill, but it stows no
// scanner, shows no advice and draws no blood effect.
void MarineScriptNew::inflictDamage(int damage) {
    if (!isRidingOnTruck && takeHit(damage) && health <= 0)
        setDead();
}

bool MarineScriptNew::takeHit(int damage) {
    if (armourLevel != ARMOUR_GRADE_STD) {
        damageArmour(damage);
        return false;
    }
    setHealth(health - damage);
    ConsolePanels::setMarineProfileTogglesForGivenMarineScript(*this);
    return true;
}

// Armour stops the whole of a hit, however little of it is left.
void MarineScriptNew::damageArmour(int damage) {
    const bool isHeavy = armourLevel == ARMOUR_GRADE_HVY;
    const ArmourGrade& worn = isHeavy ? HEAVY : MEDIUM;
    const ArmourGrade& spare = isHeavy ? MEDIUM : HEAVY;

    // Medium armour with 3 left that takes a hit of 10 goes to -7 and is lost, but health stays as
    // it was. The marine changes to heavy armour if it owns some with protection left, and
    // otherwise to the standard grade, where the next hit reaches health.
    writeThrough(this->*worn.protection, this->*worn.protection - damage);
    if (this->*worn.protection <= 0) {
        writeThrough(this->*worn.isOwned, false);
        const bool hasSpare = this->*spare.isOwned && this->*spare.protection > 0;
        GeneralDialogWindow::displayMessage(object(), fmt::format("{} Armour Depleted", worn.name),
                                            fmt::format("Switching to {} armour.", hasSpare ? spare.name : "STD"));
        equipArmour(hasSpare ? spare.level : ARMOUR_GRADE_STD);
    }
    updateArmourHealthBar();
}

void MarineScriptNew::equipArmour(int grade) {
    // The level is stored first because both bar updates below read it to choose which bar to
    // show.
    writeThrough(armourLevel, grade);
    armourMedium->setActive(grade == ARMOUR_GRADE_MED);
    for (const auto& piece : {armourHeavy, armourHeavyLeftArmPad, armourHeavyRightArmPad, armourHeavyLeftThighPad,
                              armourHeavyRightThighPad})
        piece->setActive(grade == ARMOUR_GRADE_HVY);
    updateHealthBar();
    updateArmourHealthBar();
}

void MarineScriptNew::applyMediKit() {
    // Each kit restores a fifth of the maximum, capped at the top: with a maximum of 100, health
    // of 50 becomes 70 and health of 90 becomes 100.
    setHealth(std::min(maxHealth, health + maxHealth / MEDIKITS_TO_FULL_HEALTH));
}

void MarineScriptNew::setHealth(int newHealth) {
    writeThrough(health, newHealth);
    updateHealthBar();
}

void MarineScriptNew::updateHealthBar() {
    showBarOfWornArmour();
    healthBarLabelTextMesh->setText(getHealthbarTextForCurrentHealth());
}

void MarineScriptNew::updateArmourHealthBar() {
    showBarOfWornArmour();
    armourHealthBarLabelTextMesh->setText(getArmourHealthbarTextForCurrentHealth());
}

void MarineScriptNew::showBarOfWornArmour() {
    // A living marine shows exactly one bar, for health or for armour, and a dead one shows
    // neither.
    healthBarLabel->setActive(!isDead && armourLevel == ARMOUR_GRADE_STD);
    armourHealthBarLabel->setActive(!isDead && armourLevel != ARMOUR_GRADE_STD);
}

float MarineScriptNew::getCurrentHealthPercentage() const {
    // The casts keep the fraction: 45 of 100 gives 0.45, where whole-number division would give 0.
    return float(health) / float(maxHealth);
}

float MarineScriptNew::getCurrentArmourHealthPercentage() const {
    if (armourLevel == ARMOUR_GRADE_HVY)
        return float(armourHealthHeavy) / ARMOUR_HVY_MAX_HEALTH;
    if (armourLevel == ARMOUR_GRADE_MED)
        return float(armourHealthMedium) / ARMOUR_MED_MAX_HEALTH;
    // The standard grade has no protection of its own to measure.
    return 0;
}

std::string MarineScriptNew::getHealthbarTextForCurrentHealth() const {
    return barText(getCurrentHealthPercentage(), HEALTH_BAR_PREFIX);
}

std::string MarineScriptNew::getArmourHealthbarTextForCurrentHealth() const {
    return barText(getCurrentArmourHealthPercentage(), ARMOUR_BAR_PREFIX);
}

std::string MarineScriptNew::getArmourHealthbarTextForCurrentHealthWithoutArmourIcon() const {
    return barText(getCurrentArmourHealthPercentage());
}

std::string MarineScriptNew::getLazarusProgressBarText() const {
    // Treatment is drawn like a health bar, filling from 0 to 1 over the two minutes.
    return barText(getCurrentLazarusPercentage(), HEALTH_BAR_PREFIX);
}

} // namespace lw
