#include "game/saves/drone_definition.h"
#include "game/support/drone_script.h"
#include "game/support/record_fields.h"

namespace lw {

namespace {

// The fields that the drone and its record hold alike.
template <class From, class To>
void copySharedFields(const From& from, To& to) {
    to.armourLevel = from.armourLevel;
    to.batteryLevel = from.batteryLevel;
    to.chargerLevel = from.chargerLevel;
    to.armourHealthMedium = from.armourHealthMedium;
    to.armourHealthHeavy = from.armourHealthHeavy;
    to.hasBoughtArmourMedium = from.hasBoughtArmourMedium;
    to.hasBoughtArmourHeavy = from.hasBoughtArmourHeavy;
    to.hasBoughtBatteryMedium = from.hasBoughtBatteryMedium;
    to.hasBoughtBatteryHeavy = from.hasBoughtBatteryHeavy;
    to.hasBoughtChargerMedium = from.hasBoughtChargerMedium;
    to.hasBoughtChargerHeavy = from.hasBoughtChargerHeavy;
    to.currentHealthPercentage = from.currentHealthPercentage;
    to.isDead = from.isDead;
}

} // namespace

// Every wave starts with a full battery and a whole hull, whatever was saved.
void DroneScript::fromFlyWeight(Ref<DroneDefinition> record) {
    droneDefinition = record;
    copySharedFields(*record, *this);
    batteryPercentage = 100;
    equipArmour(armourLevel);
    equipCharger(chargerLevel);
    object().setPosition({record->positionX, record->positionY, record->positionZ});
    object().setEulerAngles({record->rotationX, record->rotationY, record->rotationZ});
}

void DroneScript::syncValuesToFlyWeight() {
    if (!droneDefinition)
        droneDefinition = object().add<DroneDefinition>();
    DroneDefinition& record = *droneDefinition;
    copySharedFields(*this, record);
    record.batteryPercentage = batteryPercentage;
    storePosition(record, theMainCameraObject->position());
    storeRotation(record, theMainCameraObject->eulerAngles());
}

} // namespace lw
