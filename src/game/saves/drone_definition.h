#pragma once

#include "game/saves/save_record.h"

namespace lw {

// The drone's record, filled just before each save. It is always saved under index 1, so no other record may share
// its tags.
class DroneDefinition : public SaveRecord {
public:
    // Grades fitted.
    int armourLevel = 0;
    int batteryLevel = 0;
    int chargerLevel = 0;

    // Purchases.
    bool hasBoughtArmourMedium = false;
    bool hasBoughtArmourHeavy = false;
    bool hasBoughtBatteryMedium = false;
    bool hasBoughtBatteryHeavy = false;
    bool hasBoughtChargerMedium = false;
    bool hasBoughtChargerHeavy = false;

    // Its condition. Health runs from 0 to 1.
    int armourHealthMedium = 0;
    int armourHealthHeavy = 0;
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
