#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/interface/heart_monitor_display_manager.h"
#include "game/marines/squad_size.h"

#include <array>

namespace lw {

class MarineScriptNew;

// Keeps what changes during play current on the maximized profile panel, on which it sits. The scene sets every field,
// the class-wide one too.
class MarineProfilePanelScript : public Behaviour {
public:
    Ref<SceneObject> armourBar;
    Ref<Text> armourBarText;
    HeartMonitor pulseRate;
    Ref<SceneObject> buttonApplyMediKit;
    // Shown over the button.
    Ref<SceneObject> buttonApplyMediKitInsufficientFunds;

    // A rifleman's grenades: the price, an optional caption for it, the count, the label beside it and the buy button.
    static inline Ref<Text> textGrenadeCost;
    LW_CLASS_WIDE(textGrenadeCost);
    Ref<Text> textGrenadeCostObject;
    Ref<Text> grenadeShellCountDisplay;
    Ref<Text> ammoCountGrenadesTotal;
    Ref<SceneObject> grenadeCountIncrementButton;

    // A flame gun's fuel: the price, whose words the scene gives, the percentage, its label and the refuel button.
    Ref<Text> fireGunRefuelCostObject;
    Ref<Text> flameGunFuelLevelDisplay;
    Ref<Text> fireGunFuelTotal;
    Ref<SceneObject> flameGunRefuelButton;

    // After the marine's details have been edited.
    static void refreshCurrentlySelectedMarineValues();
    static void editEquipmentButtonClicked();

private:
    void physicsStep() override;
    void showArmour(const MarineScriptNew& marine);
    void showWeapon(const MarineScriptNew& marine);
};

// The selected marine's health and armour on the minimized profile panel. The scene sets both bars.
class MarineVitalsScript : public Behaviour {
public:
    Ref<Text> healthBar;
    Ref<Text> armourBar;

private:
    void lateFrame() override;
};

// The entries of the marines drop-down: who is alive, and who is selected. The scene sets every field.
class MarinesDropDownScript : public Behaviour {
public:
    std::array<Ref<SceneObject>, SQUAD_SIZE> marineLabel;
    std::array<Ref<SceneObject>, SQUAD_SIZE> marineDeadLabel;
    std::array<Ref<SceneObject>, SQUAD_SIZE> focussedMarine;
    std::array<Ref<Text>, SQUAD_SIZE> textMarineLabel;
    std::array<Ref<Text>, SQUAD_SIZE> textMarineDeadLabel;

private:
    // It is filled in as it opens, or its first frame would show it blank.
    void onEnable() override { refresh(); }
    void physicsStep() override { refresh(); }
    void refresh();
};

} // namespace lw
