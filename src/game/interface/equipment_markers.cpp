/*
 * Sets the equipment markers from the marine's primary weapon, grenade mode and scanner. An item
 * that he carries shows one marker of its pair, and one that he doesn't carry shows neither.
 */
#include "game/interface/equipment_markers.h"

#include "game/marines/marine_script_new.h"

namespace lw {

void EquipmentMarkers::showFor(const MarineScriptNew& marine) const {
    // A set that the screen lacks is passed over.
    const auto showPair = [](Ref<SceneObject> equipped, Ref<SceneObject> available, bool isCarried, bool isInHand) {
        if (equipped)
            equipped->setActive(isCarried && isInHand);
        if (available)
            available->setActive(isCarried && !isInHand);
    };
    // Any primary weapon but the pulse rifle counts as the flame gun. Grenades belong to the
    // rifle.
    const bool hasRifle = marine.primaryWeapon == MarineScriptNew::PRIMARY_WEAPON_PULSE_RIFLE;
    const bool isTracking = marine.isScannerActivated();
    showPair(equipFlameGunEquipped, equipFlameGunAvailable, !hasRifle, !isTracking);
    showPair(equipGrenadesEquipped, equipGrenadesAvailable, hasRifle, !isTracking && marine.firingGrenadesMode);
    showPair(equipRifleEquipped, equipRifleAvailable, hasRifle, !isTracking && !marine.firingGrenadesMode);
    showPair(equipTrackerEquipped, equipTrackerAvailable, true, isTracking);
}

} // namespace lw
