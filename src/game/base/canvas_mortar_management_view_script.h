/*
 * Declares the mortar upgrade view, whose buttons act on one mortar through four upgrade rows. A
 * buy button offers a grade, and its confirm handler then goes through buy to setOnMortar; the
 * equip handlers reach setOnMortar through the equip methods. The rows, the canvas and the current
 * mortar are class-wide, so the static handlers need no instance and one mortar is shown at a
 * time.
 */
#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/base/upgrade_row.h"

namespace lw {

// A forward declaration is enough here, as the header only names references and member pointers of
// the mortar and reads none of its fields.
class mortarGunScript;

// The full-screen view of one mortar's upgrades. It sits on its canvas, which starts active and hides itself.
class CanvasMortarManagementViewScript : public Behaviour {
public:
    // Each pair of prices feeds one row below, medium first and then advanced.
    static constexpr int priceMortarGunMedium = 400;
    static constexpr int priceMortarGunAdvanced = 700;
    static constexpr int priceShellsMedium = 400;
    static constexpr int priceShellsAdvanced = 700;
    static constexpr int priceBombletsMedium = 400;
    static constexpr int priceBombletsAdvanced = 700;
    static constexpr int priceTriggerMedium = 400;
    static constexpr int priceTriggerAdvanced = 700;

    // Empty until start fills it with the object that this script sits on.
    static inline Ref<SceneObject> theCanvas;
    LW_CLASS_WIDE(theCanvas);
    // Set in the scene.
    static inline UpgradeRow mortar{"mortar", priceMortarGunMedium, priceMortarGunAdvanced};
    LW_CLASS_WIDE(mortar);
    static inline UpgradeRow shells{"shells", priceShellsMedium, priceShellsAdvanced};
    LW_CLASS_WIDE(shells);
    static inline UpgradeRow bomblets{"bomblets", priceBombletsMedium, priceBombletsAdvanced};
    LW_CLASS_WIDE(bomblets);
    static inline UpgradeRow trigger{"trigger", priceTriggerMedium, priceTriggerAdvanced};
    LW_CLASS_WIDE(trigger);

    // For a mortar that is gone, the view closes.
    static void display(Ref<mortarGunScript> mortarGun, bool deactivateConfirmButtons = true);
    static void close();

    // The row is told only the grade and not the mortar; ownership changes in the matching confirm
    // handler.
    static void mortarMediumBuyButtonClicked() { mortar.offer(UpgradeRow::Medium); }
    static void mortarAdvancedBuyButtonClicked() { mortar.offer(UpgradeRow::Heavy); }
    static void shellsMediumBuyButtonClicked() { shells.offer(UpgradeRow::Medium); }
    static void shellsAdvancedBuyButtonClicked() { shells.offer(UpgradeRow::Heavy); }
    static void bombletsMediumBuyButtonClicked() { bomblets.offer(UpgradeRow::Medium); }
    static void bombletsHeavyBuyButtonClicked() { bomblets.offer(UpgradeRow::Heavy); }
    static void triggerMediumBuyButtonClicked() { trigger.offer(UpgradeRow::Medium); }
    static void triggerAdvancedBuyButtonClicked() { trigger.offer(UpgradeRow::Heavy); }

    // Buying changes neither a grade nor the firing mode.
    static void confirmPurchaseMortarMedium();
    static void confirmPurchaseMortarHeavy();
    static void confirmPurchaseShellsMedium();
    static void confirmPurchaseShellsAdvanced();
    static void confirmPurchaseBombletsMedium();
    static void confirmPurchaseBombletsAdvanced();
    static void confirmPurchaseTriggerMedium();
    static void confirmPurchaseTriggerAdvanced();

    // The equip handlers make no purchase: they write the chosen grade and have the view drawn
    // again.
    static void makeMortarStandardEquipped() { equipMortar(UpgradeRow::Standard); }
    static void makeMortarMediumEquipped() { equipMortar(UpgradeRow::Medium); }
    static void makeMortarAdvancedEquipped() { equipMortar(UpgradeRow::Heavy); }
    static void makeShellsStandardEquipped() { equipShells(UpgradeRow::Standard); }
    static void makeShellsMediumEquipped() { equipShells(UpgradeRow::Medium); }
    static void makeShellsAdvancedEquipped() { equipShells(UpgradeRow::Heavy); }
    static void makeBombletsStandardEquipped() { equipBomblets(UpgradeRow::Standard); }
    static void makeBombletsMediumEquipped() { equipBomblets(UpgradeRow::Medium); }
    static void makeBombletsAdvancedEquipped() { equipBomblets(UpgradeRow::Heavy); }
    // This picks a firing mode, while the owned triggers all stay marked as in use.
    static void makeTriggerStandardEquipped() { equipTrigger(UpgradeRow::Standard); }
    static void makeTriggerMediumEquipped() { equipTrigger(UpgradeRow::Medium); }
    static void makeTriggerAdvancedEquipped() { equipTrigger(UpgradeRow::Heavy); }

private:
    void start() override;
    void keepRefreshingViewForCreditBalanceChanges();

    static void equipMortar(UpgradeRow::Grade grade);
    static void equipShells(UpgradeRow::Grade grade);
    static void equipBomblets(UpgradeRow::Grade grade);
    static void equipTrigger(UpgradeRow::Grade grade);
    // Asks about currentMortarGunScript, so that must be set first.
    [[nodiscard]] static bool isMortarStanding();
    static void buy(const UpgradeRow& row, UpgradeRow::Grade grade, bool mortarGunScript::*isOwned);
    // Defined in the .cpp file, so it can be used only there. Value is bool for the ownership
    // flags and int for the grades and the firing mode.
    template <class Value>
    static void setOnMortar(Value mortarGunScript::*field, Value value);

    // The mortar last passed to display. It is kept after close, so its standing is checked again
    // before each use.
    static inline Ref<mortarGunScript> currentMortarGunScript;
    LW_CLASS_WIDE(currentMortarGunScript);
};

} // namespace lw
