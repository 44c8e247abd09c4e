#include "game/interface/equipment_markers.h"

#include "game/marines/marine_script_new.h"

namespace lw {

void EquipmentMarkers::findIn(const SceneObject& parent) {
    equipFlameGunEquipped = parent.find("flameGunEquipped");
    equipFlameGunAvailable = parent.find("flameGunAvailable");
    equipGrenadesEquipped = parent.find("grenadesEquipped");
    equipGrenadesAvailable = parent.find("grenadesAvailable");
    equipRifleEquipped = parent.find("rifleEquipped");
    equipRifleAvailable = parent.find("rifleAvailable");
    equipTrackerEquipped = parent.find("trackerEquipped");
    equipTrackerAvailable = parent.find("trackerAvailable");
}

void EquipmentMarkers::showFor(const MarineScriptNew& marine) const {
    const auto showPair = [](Ref<SceneObject> equipped, Ref<SceneObject> available, bool isCarried, bool isInHand) {
        equipped->setActive(isCarried && isInHand);
        available->setActive(isCarried && !isInHand);
    };
    const bool hasRifle = marine.primaryWeapon == MarineScriptNew::PRIMARY_WEAPON_PULSE_RIFLE;
    const bool isTracking = marine.isScannerActivated();
    showPair(equipFlameGunEquipped, equipFlameGunAvailable, !hasRifle, !isTracking);
    showPair(equipGrenadesEquipped, equipGrenadesAvailable, hasRifle, !isTracking && marine.firingGrenadesMode);
    showPair(equipRifleEquipped, equipRifleAvailable, hasRifle, !isTracking && !marine.firingGrenadesMode);
    showPair(equipTrackerEquipped, equipTrackerAvailable, true, isTracking);
}

} // namespace lw
