#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/base/upgrade_row.h"

namespace lw {

class DroneScript;

// The screen on which the drone's armour, battery and charger are bought and fitted. It sits on its canvas, which
// starts active and closes itself.
class DroneManagementViewScript : public Behaviour {
public:
    static constexpr int priceArmourMedium = 600;
    static constexpr int priceArmourAdvanced = 1000;
    static constexpr int priceBatteryMedium = 600;
    static constexpr int priceBatteryAdvanced = 1000;
    static constexpr int priceChargerMedium = 500;
    static constexpr int priceChargerAdvanced = 800;

    // The screen is open while this is active.
    static inline Ref<SceneObject> theCanvas;
    LW_CLASS_WIDE(theCanvas);

    // Set in the scene.
    Ref<DroneScript> droneScriptNS;
    // Set in the scene: the model with its two armours and its missiles, the slider that turns it, the warning that
    // the drone is away from its pad, and the rows of armour, battery and charger.
    static inline Ref<SceneObject> droneModel, droneArmourMed, droneArmourHeavy;
    LW_CLASS_WIDE(droneArmourHeavy);
    LW_CLASS_WIDE(droneArmourMed);
    LW_CLASS_WIDE(droneModel);
    static inline std::array<Ref<SceneObject>, 4> droneModelMissile;
    LW_CLASS_WIDE(droneModelMissile);
    static inline Ref<Slider> turnSlider;
    LW_CLASS_WIDE(turnSlider);
    static inline Ref<SceneObject> droneNotDockedWarning;
    LW_CLASS_WIDE(droneNotDockedWarning);
    static inline std::array rows{UpgradeRow("armourPlating", priceArmourMedium, priceArmourAdvanced),
                                  UpgradeRow("battery", priceBatteryMedium, priceBatteryAdvanced),
                                  UpgradeRow("charger", priceChargerMedium, priceChargerAdvanced)};
    LW_CLASS_WIDE(rows);

    static void display(bool deactivateConfirmButtons = true);
    static void closeSt();
    static void setDroneNotDockedWarningMessageVisibility(bool visible);
    static void droneRotationSliderChanged();

    // The "Buy" elements, which offer the confirm button.
    static void armourMediumBuyButtonClicked() { offer(Armour, Medium); }
    static void armourHeavyBuyButtonClicked() { offer(Armour, Heavy); }
    static void batteryMediumBuyButtonClicked() { offer(Battery, Medium); }
    static void batteryHeavyBuyButtonClicked() { offer(Battery, Heavy); }
    static void chargerMediumBuyButtonClicked() { offer(Charger, Medium); }
    static void chargerHeavyBuyButtonClicked() { offer(Charger, Heavy); }

    // The confirm buttons. Buying a grade does not fit it.
    static void confirmPurchaseArmourMedium() { buy(Armour, Medium); }
    static void confirmPurchaseArmourHeavy() { buy(Armour, Heavy); }
    static void confirmPurchaseBatteryMedium() { buy(Battery, Medium); }
    static void confirmPurchaseBatteryHeavy() { buy(Battery, Heavy); }
    static void confirmPurchaseChargerMedium() { buy(Charger, Medium); }
    static void confirmPurchaseChargerHeavy() { buy(Charger, Heavy); }

    // The "Available" elements.
    static void makeArmourStandardEquipped() { fit(Armour, Standard); }
    static void makeArmourMediumEquipped() { fit(Armour, Medium); }
    static void makeArmourHeavyEquipped() { fit(Armour, Heavy); }
    static void makeBatteryStandardEquipped() { fit(Battery, Standard); }
    static void makeBatteryMediumEquipped() { fit(Battery, Medium); }
    static void makeBatteryHeavyEquipped() { fit(Battery, Heavy); }
    static void makeChargerStandardEquipped() { fit(Charger, Standard); }
    static void makeChargerMediumEquipped() { fit(Charger, Medium); }
    static void makeChargerHeavyEquipped() { fit(Charger, Heavy); }

private:
    enum Kind { Armour, Battery, Charger };
    using Grade = UpgradeRow::Grade;
    using enum UpgradeRow::Grade;

    void start() override;
    static void keepRefreshingViewForCreditBalanceChanges();
    static void drawModel();
    static void offer(Kind kind, Grade grade) { rows[kind].offer(grade); }
    static void buy(Kind kind, Grade grade);
    static void fit(Kind kind, Grade grade);

    static inline Ref<DroneScript> droneScript;
    LW_CLASS_WIDE(droneScript);
};

} // namespace lw
