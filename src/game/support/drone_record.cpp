/*
 * Moves the drone's condition, equipment and place between the live object and its save record.
 */
#include "game/support/drone_script.h"
#include "game/support/record_fields.h"

namespace lw {

// Every wave starts with a full battery and a whole hull, whatever was saved.
void DroneScript::fromFlyWeight(Ref<DroneDefinition> record) {
    droneDefinition = record;
    loadMirroredFields(*this, *record);
    batteryPercentage = 100;
    // The levels have just been loaded as plain numbers; these calls apply them, showing the right
    // armour model and restarting the recharge timer at the charger's rate.
    equipArmour(armourLevel);
    equipCharger(chargerLevel);
    object().setPosition({record->positionX, record->positionY, record->positionZ});
    object().setEulerAngles({record->rotationX, record->rotationY, record->rotationZ});
}

void DroneScript::syncValuesToFlyWeight() {
    if (!droneDefinition)
        droneDefinition = object().add<DroneDefinition>();
    DroneDefinition& record = *droneDefinition;
    syncEveryMirroredField(*this, record);
    storePosition(record, theMainCameraObject->position());
    storeRotation(record, theMainCameraObject->eulerAngles());
}

} // namespace lw
