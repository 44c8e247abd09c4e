#pragma once

#include "game/saves/save_record.h"

namespace lw {

// What the drone has bought and fitted, and what is left of its armour. The drone and its record both hold it. The
// battery's grade changes nothing.
struct DroneEquipment {
    // Grades fitted: 0 standard, 1 medium, 2 heavy.
    int armourLevel = 0;
    int batteryLevel = 0;
    int chargerLevel = 0;
    int armourHealthMedium = 0;
    int armourHealthHeavy = 0;

    // Purchases.
    bool hasBoughtArmourMedium = false;
    bool hasBoughtArmourHeavy = false;
    bool hasBoughtBatteryMedium = false;
    bool hasBoughtBatteryHeavy = false;
    bool hasBoughtChargerMedium = false;
    bool hasBoughtChargerHeavy = false;

    [[nodiscard]] DroneEquipment& equipment() { return *this; }
};

// The drone's record, filled just before each save. It is always saved under index 1, so no other record may share
// its tags.
class DroneDefinition : public SaveRecord, public DroneEquipment {
public:
    // Its condition. Health runs from 0 to 1.
    int batteryPercentage = 100;
    float currentHealthPercentage = 1;
    bool isDead = false;

    // Its camera's place and Euler angles.
    float positionX = 0;
    float positionY = 0;
    float positionZ = 0;
    float rotationX = 0;
    float rotationY = 0;
    float rotationZ = 0;

    void forEachField(const FieldVisitor& visit) override;
};

} // namespace lw
