#pragma once

#include "game/interface/equipment_markers.h"

namespace lw {

// One marine's row of the squad overview. It keeps nothing but its parts, which whoever makes the row sets; a row
// without them shows nothing.
struct SquadOverviewRow {
    [[nodiscard]] bool isFound() const { return bool(surnameField); }
    void show(const MarineScriptNew& marine) const;

    // Who it is.
    Ref<Text> surnameField, firstnameField, rankField;
    Ref<SceneObject> defaultProfilePhoto;
    Ref<RawImage> customProfilePhoto;

    // The health capsule. The notes lie over their buttons.
    Ref<Text> healthbarText, armourBarText, lazarusProgressBarText;
    Ref<SceneObject> applyMediKit, applyMediKitInsufficientFunds;
    Ref<SceneObject> useLazarus, useLazarusInsufficientFunds, useLazarusWorking, useLazarusInUse, useLazarusNotViable;

    // Weapons, and either grenades or fuel.
    Ref<SceneObject> weaponsSection;
    EquipmentMarkers equipment;
    Ref<Text> grenadeCountField, grenadeCostField, flameGunFuelField;
    Ref<SceneObject> grenadeCountTotal, grenadeCountIncreaseButton, flameGunFuelTotal, flameGunRefuelButton;

private:
    void showIdentity(const MarineScriptNew& marine) const;
    void showHealth(const MarineScriptNew& marine) const;
    void showLazarusChamber(const MarineScriptNew& marine) const;
    void showWeapons(const MarineScriptNew& marine) const;
};

} // namespace lw
