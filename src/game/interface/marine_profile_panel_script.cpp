/*
 * Copies the state of the marines into the console's panels over and over, so the code that
 * changes a marine need not tell them. The maximized panel and the drop-down are redrawn in the
 * physics step, the minimized panel in the late frame. Only the name and identity wait for a call
 * to refreshCurrentlySelectedMarineValues. The selection is read from SelectionState each time and
 * may be empty.
 */
#include "game/interface/marine_profile_panel_script.h"

#include "engine/ui/text.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/base/inventory_item_prices.h"
#include "game/control/credits_and_tallies.h"
#include "game/interface/bar_text.h"
#include "game/interface/console_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/marine_identity.h"
#include "game/interface/selection_state.h"
#include "game/interface/service_prices.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"

#include <fmt/format.h>

namespace lw {

namespace {

constexpr float MAX_GRENADE_SHELLS = 20;

// Both limits belong to the band below them: 91 gives 3, 90 gives 2 and 70 gives 1.
int pulseBand(float beatsPerMinute) {
    if (beatsPerMinute > 90)
        return 3;
    return beatsPerMinute > 70 ? 2 : 1;
}

// Texts that the scene leaves unset are skipped, which is what lets the grenade price do without
// its caption.
void drawTexts(std::initializer_list<Ref<Text>> texts, bool isDrawn) {
    for (const Ref<Text>& text : texts) {
        if (text)
            text->setEnabled(isDrawn);
    }
}

} // namespace

void MarineProfilePanelScript::physicsStep() {
    // With nobody selected, the two buttons that buy for a marine go away, and the rest of the
    // panel keeps what it last showed.
    if (!SelectionState::currentlySelectedMarineScript) {
        grenadeCountIncrementButton->hide();
        flameGunRefuelButton->hide();
        return;
    }
    const MarineScriptNew& marine = *SelectionState::currentlySelectedMarineScript;
    showArmour(marine);
    pulseRate.show(marine.isDead, pulseBand(marine.pulseRate));
    showMedikitOffer(marine, *buttonApplyMediKit, *buttonApplyMediKitInsufficientFunds);
    showWeapon(marine);
}

void MarineProfilePanelScript::showArmour(const MarineScriptNew& marine) {
    // The bar is shown only for armour above the standard grade, but its text is written either
    // way, so it is already right when the bar appears.
    armourBar->setActive(marine.armourLevel > MarineScriptNew::ARMOUR_GRADE_STD);
    armourBarText->setText(marine.getArmourHealthbarTextForCurrentHealthWithoutArmourIcon());
}

void MarineProfilePanelScript::showWeapon(const MarineScriptNew& marine) {
    // Whatever is not a pulse rifle is treated as a flame gun, so one of the two sets of texts is
    // drawn and the other is not.
    const bool hasRifle = marine.primaryWeapon == MarineScriptNew::PRIMARY_WEAPON_PULSE_RIFLE;
    drawTexts({textGrenadeCost, textGrenadeCostObject, grenadeShellCountDisplay, ammoCountGrenadesTotal}, hasRifle);
    drawTexts({fireGunRefuelCostObject, flameGunFuelLevelDisplay, fireGunFuelTotal}, !hasRifle);

    const float shells = marine.getCountGrenadeShellsRemaining();
    const int shellPrice = InventoryItemPrices::PULSE_RIFLE_GRENADE_SHELL;
    // All three conditions must hold. A marine with 19 shells and credit of just the price is
    // offered one more, and at 20 shells the button goes.
    grenadeCountIncrementButton->setActive(hasRifle && shells < MAX_GRENADE_SHELLS &&
                                           CreditsAndTallies::creditBalance >= shellPrice);
    // Unlike the grenade button, this one looks at neither the credit nor the fuel that is left.
    flameGunRefuelButton->setActive(!hasRifle);
    // Only the texts in view are written, and the flame thrower is read only for a marine who does
    // not carry the rifle.
    if (hasRifle) {
        textGrenadeCost->setText(fmt::format("[{}cr]", shellPrice));
        grenadeShellCountDisplay->setText(fmt::format("{}", shells));
    } else {
        flameGunFuelLevelDisplay->setText(std::to_string(marine.flameThrowerScript->getCurrentFuelPercentage()));
    }
}

void MarineProfilePanelScript::refreshCurrentlySelectedMarineValues() {
    const Ref<MarineScriptNew> marine = SelectionState::marineScript;
    if (!marine)
        return;
    ConsoleLinks::marineNameTextField->setText(marine->surname + initialOf(marine->firstName) + ".");
    ConsolePanels::displayMarineIdentity(marine);
}

void MarineProfilePanelScript::editEquipmentButtonClicked() {
    if (SelectionState::marineScript)
        CanvasMarinesKitViewScript::display(SelectionState::marineScript->marineNumber, false, false);
}

void MarineVitalsScript::lateFrame() {
    const Ref<MarineScriptNew> marine = SelectionState::marineScript;
    if (!marine)
        return;
    const bool isArmoured = marine->armourLevel > MarineScriptNew::ARMOUR_GRADE_STD;
    healthBar->setText(barText(marine->getCurrentHealthPercentage()));
    // On this panel a marine without better armour has an empty bar drawn for him, where the
    // maximized panel hides its bar.
    armourBar->setText(isArmoured ? marine->getArmourHealthbarTextForCurrentHealthWithoutArmourIcon() : barText(0));
}

void MarinesDropDownScript::refresh() {
    for (std::size_t i = 0; i < marineLabel.size(); ++i) {
        const Ref<MarineScriptNew> marine = SquadState::marineScripts[i];
        if (!marine || !textMarineLabel[i])
            return;
        // The surname goes to both the living and the dead entry, so when a marine dies or is
        // revived only the choice between the two has to change.
        textMarineLabel[i]->setText(marine->surname);
        textMarineDeadLabel[i]->setText(marine->surname);
        marineLabel[i]->setActive(!marine->isDead);
        marineDeadLabel[i]->setActive(marine->isDead);
        // The marine is not null here, so with nobody selected no entry is marked.
        focussedMarine[i]->setActive(marine == SelectionState::currentlySelectedMarineScript);
    }
}

} // namespace lw
