#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/base/upgrade_row.h"

namespace lw {

class MarineScriptNew;

// A marine does not store its grades: its grenades are told by their cost and its bullets by their damage.
struct GrenadeGrade {
    int cost;
    float blastScale;
    int damage;
    float secondsBetweenShots;
};
inline constexpr std::array<GrenadeGrade, 3> GRENADE_GRADES{
    {{20, 1.0f, 100, 1.2f}, {30, 1.4f, 250, 2.4f}, {40, 1.8f, 400, 4}}};

struct BulletGrade {
    int damage;
    float secondsBetweenShots;
};
inline constexpr std::array<BulletGrade, 3> BULLET_GRADES{{{1, 0.1f}, {3, 0.2f}, {6, 0.3f}}};

// The full-screen view of one marine's kit, where grades of grenades, bullets and armour are bought and equipped and
// the weapon is chosen. It sits on its canvas, which starts active and hides itself.
class CanvasMarinesKitViewScript : public Behaviour {
public:
    static constexpr int priceGrenadesMedium = 1000;
    static constexpr int priceGrenadesHeavy = 1500;
    static constexpr int priceBulletsMedium = 500;
    static constexpr int priceBulletsHeavy = 900;
    static constexpr int priceArmourMedium = 1000;
    static constexpr int priceArmourHeavy = 1800;

    // Set in the scene: a slider from 0 to 1, and the model that it turns.
    Ref<Slider> marineRotateSlider;
    Ref<SceneObject> marinePreview;
    // Set in the scene: what the model can hold and wear.
    static inline Ref<SceneObject> pulseRifleModelGameObject, flameThrowerModelGameObject;
    LW_CLASS_WIDE(flameThrowerModelGameObject);
    LW_CLASS_WIDE(pulseRifleModelGameObject);
    static inline Ref<SceneObject> marineModelArmourMedium, marineModelArmourHeavy;
    LW_CLASS_WIDE(marineModelArmourHeavy);
    LW_CLASS_WIDE(marineModelArmourMedium);
    static inline std::array<Ref<SceneObject>, 4> marineModelArmourHeavyPad;
    LW_CLASS_WIDE(marineModelArmourHeavyPad);
    // Set in the scene: the buttons to the next and the previous marine, the marine's rank and names, each weapon's
    // equip button and the sign that takes its place, the warning over a fallen marine with its line for one in the
    // lazarus chamber, and the upgrade rows.
    static inline Ref<SceneObject> buttonNext, buttonPrev;
    LW_CLASS_WIDE(buttonNext);
    LW_CLASS_WIDE(buttonPrev);
    static inline Ref<Text> rankText, firstnameText, surnameText;
    LW_CLASS_WIDE(firstnameText);
    LW_CLASS_WIDE(rankText);
    LW_CLASS_WIDE(surnameText);
    static inline Ref<SceneObject> pulseRifleAvailable, pulseRifleSelected, flameGunAvailable, flameGunSelected;
    LW_CLASS_WIDE(flameGunAvailable);
    LW_CLASS_WIDE(flameGunSelected);
    LW_CLASS_WIDE(pulseRifleAvailable);
    LW_CLASS_WIDE(pulseRifleSelected);
    static inline Ref<SceneObject> marineIsDeceasedWarning, lazarusMessage;
    LW_CLASS_WIDE(lazarusMessage);
    LW_CLASS_WIDE(marineIsDeceasedWarning);
    static inline UpgradeRow grenades{"grenades", priceGrenadesMedium, priceGrenadesHeavy};
    LW_CLASS_WIDE(grenades);
    static inline UpgradeRow bullets{"bullets", priceBulletsMedium, priceBulletsHeavy};
    LW_CLASS_WIDE(bullets);
    static inline UpgradeRow armour{"bodyArmour", priceArmourMedium, priceArmourHeavy};
    LW_CLASS_WIDE(armour);

    static inline Ref<SceneObject> theCanvas;
    LW_CLASS_WIDE(theCanvas);

    // The defaults are those of the squad overview's buttons.
    static void display(int marineNumber, bool supportMarineSwitching = true, bool cameFromAllMarinesProfilePage = true,
                        bool deactivateConfirmButtons = true);
    static void displayNextMarine();
    static void displayPrevMarine();
    // Returns to the squad overview, if that is where the player came from.
    static void close();
    static void closeOnlyThisSt();

    static void grenadesMediumBuyButtonClicked() { grenades.offer(UpgradeRow::Medium); }
    static void grenadesHeavyBuyButtonClicked() { grenades.offer(UpgradeRow::Heavy); }
    static void bulletsMediumBuyButtonClicked() { bullets.offer(UpgradeRow::Medium); }
    static void bulletsHeavyBuyButtonClicked() { bullets.offer(UpgradeRow::Heavy); }
    static void armourMediumBuyButtonClicked() { armour.offer(UpgradeRow::Medium); }
    static void armourHeavyBuyButtonClicked() { armour.offer(UpgradeRow::Heavy); }

    // Buying does not equip.
    static void confirmPurchaseGrenadesMedium();
    static void confirmPurchaseGrenadesHeavy();
    static void confirmPurchaseBulletsMedium();
    static void confirmPurchaseBulletsHeavy();
    static void confirmPurchaseArmourMedium();
    static void confirmPurchaseArmourHeavy();

    static void grenadeStandardEquipped() { equipGrenades(UpgradeRow::Standard); }
    static void grenadeMediumEquipped() { equipGrenades(UpgradeRow::Medium); }
    static void grenadeHeavyEquipped() { equipGrenades(UpgradeRow::Heavy); }
    static void bulletStandardEquipped() { equipBullets(UpgradeRow::Standard); }
    static void bulletMediumEquipped() { equipBullets(UpgradeRow::Medium); }
    static void bulletHeavyEquipped() { equipBullets(UpgradeRow::Heavy); }
    static void makeArmourStandardEquipped();
    static void makeArmourMediumEquipped();
    static void makeArmourHeavyEquipped();
    static void pulseRifleEquipped();
    static void flameGunEquipped();

    void marineRotationSliderChanged();

private:
    void start() override;
    void keepRefreshingViewForCreditBalanceChanges();

    static void redisplay(bool deactivateConfirmButtons);
    static void showRows();
    static bool buy(const UpgradeRow& row, UpgradeRow::Grade grade, bool MarineScriptNew::*isOwned);
    static void equipGrenades(UpgradeRow::Grade grade);
    static void equipBullets(UpgradeRow::Grade grade);
    static void weaponChanged();

    // What was asked of the last display.
    static inline int currentMarineNumber = 1;
    LW_CLASS_WIDE(currentMarineNumber);
    static inline Ref<MarineScriptNew> currentMarineScript;
    LW_CLASS_WIDE(currentMarineScript);
    static inline bool isSupportingMarineSwitching = false;
    LW_CLASS_WIDE(isSupportingMarineSwitching);
    static inline bool fromAllMarinesProfilePage = false;
    LW_CLASS_WIDE(fromAllMarinesProfilePage);
};

} // namespace lw
