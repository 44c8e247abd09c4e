/*
 * Ties the fields of the saved records to their plain tags by handing a visitor a tag and a
 * pointer to the member, pair by pair. `SaveRecord::check` uses the walk to look up each value by
 * tag and index, the save check counts the pairs to limit a slot's tags, and the tag map gathers
 * the names. A field that is declared but not visited is out of reach of all three. The pointers
 * lead into the record itself, so they hold only while it lives.
 */
#include "game/saves/drone_definition.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/marine_definition.h"
#include "game/saves/mortar_gun_definition.h"
#include "game/saves/supply_pod_definition.h"
#include "game/saves/xenomorph_definition.h"

// The save format: renaming a tag here loses that value from every existing file.
namespace lw {

// The check passes over a tag that a file lacks, so a file written before a field was added here
// is not refused for it.
void GameStateDefinition::forEachField(const FieldVisitor& visit) {
    visit("isSandBoxGame", &isSandBoxGame);
    // The slot file also holds a `waveNumber` without a record's index; the check wants both from
    // 1 to 9999.
    visit("waveNumber", &waveNumber);
    visit("creditBalance", &creditBalance);
    visit("baseHealth", &baseHealth);
    visit("baseMaxHealth", &baseMaxHealth);
    visit("lazarusChamberEnabled", &lazarusChamberEnabled);
    visit("hasNestBeenDiscoveredYet", &hasNestBeenDiscoveredYet);
    visit("totalNumberOfMiners", &totalNumberOfMiners);
    visit("waveDurationSeconds", &waveDurationSeconds);
    visit("wavePreparationSeconds", &wavePreparationSeconds);
    // Number bounds cannot cover a text, so the save check compares it with dawn, day, dusk and
    // night and refuses anything else.
    visit("waveTimeOfDay", &waveTimeOfDay);
    visit("waveNumberConcurrentXenomorphs", &waveNumberConcurrentXenomorphs);
    visit("waveNumberConcurrentBerserkers", &waveNumberConcurrentBerserkers);
    visit("waveBerserkerSpawnFrequency", &waveBerserkerSpawnFrequency);
    visit("waveNestCount", &waveNestCount);
    visit("waveNestDestructionReward", &waveNestDestructionReward);
    visit("waveNestStartHealth", &waveNestStartHealth);
    visit("waveCompletionReward", &waveCompletionReward);
    visit("waveQuakeOccurenceSeconds", &waveQuakeOccurenceSeconds);
    visit("waveQuakeDamagePercentage", &waveQuakeDamagePercentage);
    visit("waveQuakeDuration", &waveQuakeDuration);
    visit("waveRecoverSupplyPodOccurenceSeconds", &waveRecoverSupplyPodOccurenceSeconds);
    visit("waveRecoverSupplyPodReward", &waveRecoverSupplyPodReward);
    visit("waveRecoverPodLocationNumber", &waveRecoverPodLocationNumber);
    visit("waveNumberOfMinersToRescue", &waveNumberOfMinersToRescue);
    visit("waveNumberOfMinersGenerated", &waveNumberOfMinersGenerated);
    visit("waveRescueMinersOccurenceSeconds", &waveRescueMinersOccurenceSeconds);
    visit("waveDroneOutOfAction", &waveDroneOutOfAction);
    visit("waveDroneOutOfActionDuration", &waveDroneOutOfActionDuration);
    visit("displayRotorBlades", &displayRotorBlades);
    visit("hudTransparencyValue", &hudTransparencyValue);
    visit("droneWeaponsSystemEnabled", &droneWeaponsSystemEnabled);
    visit("missileCount", &missileCount);
    visit("truckPositionX", &truckPositionX);
    visit("truckPositionY", &truckPositionY);
    visit("truckPositionZ", &truckPositionZ);
    visit("truckRotationX", &truckRotationX);
    visit("truckRotationY", &truckRotationY);
    visit("truckRotationZ", &truckRotationZ);
    visit("truckIsDead", &truckIsDead);
    visit("truckHasEverBeenRepaired", &truckHasEverBeenRepaired);
    visit("truckHealth", &truckHealth);
    visit("truckBatteryLevel", &truckBatteryLevel);
    visit("truckGunTurretInstalled", &truckGunTurretInstalled);
    visit("truckGunTurretAmmunitionCount", &truckGunTurretAmmunitionCount);
    visit("countActiveAliens", &countActiveAliens);
}

// The member's type is part of the format: a stored value must be of the same type, so turning an
// int such as `health` into a float would make the check refuse files that hold an int there.
void MarineDefinition::forEachField(const FieldVisitor& visit) {
    // The default of 0 lies outside the accepted 1 to `SQUAD_SIZE`, and two marines of one number
    // get the file refused, so each record needs its own number before it is saved.
    visit("marineNumber", &marineNumber);
    visit("rank", &rank);
    visit("marineProfilePhotoNumber", &marineProfilePhotoNumber);
    visit("isACroucher", &isACroucher);
    visit("wasOriginallyACroucher", &wasOriginallyACroucher);
    visit("state", &state);
    visit("health", &health);
    visit("isDead", &isDead);
    visit("inLazarusChamber", &inLazarusChamber);
    visit("waveKilledIn", &waveKilledIn);
    visit("positionX", &positionX);
    visit("positionZ", &positionZ);
    visit("ultimateTargetX", &ultimateTargetX);
    visit("ultimateTargetY", &ultimateTargetY);
    visit("ultimateTargetZ", &ultimateTargetZ);
    visit("isRidingOnTruck", &isRidingOnTruck);
    visit("primaryWeapon", &primaryWeapon);
    visit("usingMotionTracker", &usingMotionTracker);
    visit("firingGrenadesMode", &firingGrenadesMode);
    visit("flameThrowerFuel", &flameThrowerFuel);
    // Apart from `armourLevel`, the fields from here on come from `MarineKit`. A member added to
    // that struct is saved only once it is visited here too.
    visit("bulletDamage", &bulletDamage);
    visit("gunFiringRate", &gunFiringRate);
    visit("grenadeDamage", &grenadeDamage);
    visit("grenadeCost", &grenadeCost);
    visit("grenadeBlastScale", &grenadeBlastScale);
    visit("fireNextGrenadeAfterDuration", &fireNextGrenadeAfterDuration);
    visit("countGrenadeShellsRemainingStandard", &countGrenadeShellsRemainingStandard);
    visit("countGrenadeShellsRemainingMedium", &countGrenadeShellsRemainingMedium);
    visit("countGrenadeShellsRemainingHeavy", &countGrenadeShellsRemainingHeavy);
    visit("armourLevel", &armourLevel);
    visit("armourHealthMedium", &armourHealthMedium);
    visit("armourHealthHeavy", &armourHealthHeavy);
    visit("hasBoughtArmourMedium", &hasBoughtArmourMedium);
    visit("hasBoughtArmourHeavy", &hasBoughtArmourHeavy);
    visit("hasBoughtGrenadesMedium", &hasBoughtGrenadesMedium);
    visit("hasBoughtGrenadesHeavy", &hasBoughtGrenadesHeavy);
    visit("hasBoughtBulletsMedium", &hasBoughtBulletsMedium);
    visit("hasBoughtBulletsHeavy", &hasBoughtBulletsHeavy);
}

void DroneDefinition::forEachField(const FieldVisitor& visit) {
    // Tag and member differ here, and the check's bounds go by the tag: `droneArmourLevel` is held
    // to 0 to 2 under that name, and a tag changed here alone would match no bounds.
    visit("droneArmourLevel", &armourLevel);
    visit("droneBatteryLevel", &batteryLevel);
    // The three charger tags have no `drone` prefix, unlike the others of this record.
    visit("chargerLevel", &chargerLevel);
    visit("droneHasBoughtArmourMedium", &hasBoughtArmourMedium);
    visit("droneHasBoughtArmourHeavy", &hasBoughtArmourHeavy);
    visit("droneHasBoughtBatteryMedium", &hasBoughtBatteryMedium);
    visit("droneHasBoughtBatteryHeavy", &hasBoughtBatteryHeavy);
    visit("hasBoughtChargerMedium", &hasBoughtChargerMedium);
    visit("hasBoughtChargerHeavy", &hasBoughtChargerHeavy);
    visit("droneArmourHealthMedium", &armourHealthMedium);
    visit("droneArmourHealthHeavy", &armourHealthHeavy);
    visit("droneBatteryPercentage", &batteryPercentage);
    visit("droneCurrentHealthPercentage", &currentHealthPercentage);
    visit("droneIsDead", &isDead);
    visit("dronePositionX", &positionX);
    visit("dronePositionY", &positionY);
    visit("dronePositionZ", &positionZ);
    visit("droneRotationX", &rotationX);
    visit("droneRotationY", &rotationY);
    visit("droneRotationZ", &rotationZ);
}

void PlaceableObjectDefinition::forEachField(const FieldVisitor& visit) {
    // The check sets no bounds for placed objects, so the -1 that stands for the template's own
    // value passes.
    visit("health", &health);
    visit("maxHealth", &maxHealth);
    visit("isDead", &isDead);
    visit("state", &state);
    visit("ammunitionCount", &ammunitionCount);
    visit("isEnabled", &isEnabled);
    visit("positionX", &positionX);
    visit("positionY", &positionY);
    visit("positionZ", &positionZ);
    visit("rotationX", &rotationX);
    visit("rotationY", &rotationY);
    visit("rotationZ", &rotationZ);
    visit("scaleX", &scaleX);
    visit("scaleY", &scaleY);
    visit("scaleZ", &scaleZ);
}

// Leaves the scale as it was. `savedPosition` and `savedEulerAngles` read the same six fields
// back.
void PlaceableObjectDefinition::setPositionAndRotation(Vec3 position, Vec3 eulerAngles) {
    positionX = position.x;
    positionY = position.y;
    positionZ = position.z;
    rotationX = eulerAngles.x;
    rotationY = eulerAngles.y;
    rotationZ = eulerAngles.z;
}

void MortarGunDefinition::forEachField(const FieldVisitor& visit) {
    // Without this call a mortar's health, place and condition would go unvisited, and the tag
    // map, which reaches the placed object's fields through this class, would lack tags such as
    // `scaleX`.
    PlaceableObjectDefinition::forEachField(visit);
    visit("firingMode", &firingMode);
    visit("mortarCount", &mortarCount);
    // Each vector is saved as three numbers. Their tags must differ from the base's `positionX`
    // and the rest, since two fields of one record under one tag would share a single stored
    // value.
    visit("targetPositionX", &targetPosition.x);
    visit("targetPositionY", &targetPosition.y);
    visit("targetPositionZ", &targetPosition.z);
    visit("lockedTargetPositionX", &lockedTargetPosition.x);
    visit("lockedTargetPositionY", &lockedTargetPosition.y);
    visit("lockedTargetPositionZ", &lockedTargetPosition.z);
    visit("firstTime", &firstTime);
    visit("timedFiringIsEnabled", &timedFiringIsEnabled);
    visit("timedFiringFrequency", &timedFiringFrequency);
    visit("scannerFiringIsEnabled", &scannerFiringIsEnabled);
    visit("mortarGrade", &mortarGrade);
    visit("shellsGrade", &shellsGrade);
    visit("bombletsGrade", &bombletsGrade);
    visit("hasBoughtMortarMedium", &hasBoughtMortarMedium);
    visit("hasBoughtMortarAdvanced", &hasBoughtMortarAdvanced);
    visit("hasBoughtShellsMedium", &hasBoughtShellsMedium);
    visit("hasBoughtShellsAdvanced", &hasBoughtShellsAdvanced);
    visit("hasBoughtBombletsMedium", &hasBoughtBombletsMedium);
    visit("hasBoughtBombletsAdvanced", &hasBoughtBombletsAdvanced);
    visit("hasBoughtTriggerMedium", &hasBoughtTriggerMedium);
    visit("hasBoughtTriggerAdvanced", &hasBoughtTriggerAdvanced);
}

// Only X and Z are kept, with no height or rotation. The check has no bounds for this kind, so it
// looks at types and at whether numbers are finite.
void XenomorphDefinition::forEachField(const FieldVisitor& visit) {
    visit("positionX", &positionX);
    visit("positionZ", &positionZ);
    visit("health", &health);
    visit("isDead", &isDead);
    visit("originNestNumber", &originNestNumber);
    visit("state", &state);
    visit("isNestGuard", &isNestGuard);
    visit("avoidsObstacles", &avoidsObstacles);
}

// Tags such as `positionX` recur in other kinds of record; the index tells them apart, so a pod at
// 4 and a marine at 2 never meet.
void SupplyPodDefinition::forEachField(const FieldVisitor& visit) {
    visit("isSupplyPodRecoverable", &isSupplyPodRecoverable);
    visit("positionX", &positionX);
    visit("positionY", &positionY);
    visit("positionZ", &positionZ);
    visit("rotationX", &rotationX);
    visit("rotationY", &rotationY);
    visit("rotationZ", &rotationZ);
}

} // namespace lw
