#pragma once

#include "game/saves/save_record.h"

namespace lw {

// The record of a placed object or a nest.
class PlaceableObjectDefinition : public SaveRecord {
public:
    // At -1 the object keeps the value of its own template.
    int health = -1;
    int maxHealth = -1;

    // Its condition.
    bool isDead = false;
    int state = 0;
    float ammunitionCount = 0;
    bool isEnabled = true;

    // Its place and Euler angles.
    float positionX = 0;
    float positionY = 0;
    float positionZ = 0;
    float rotationX = 0;
    float rotationY = 0;
    float rotationZ = 0;
    float scaleX = 1;
    float scaleY = 1;
    float scaleZ = 1;

    [[nodiscard]] Vec3 savedPosition() const { return {positionX, positionY, positionZ}; }
    [[nodiscard]] Vec3 savedEulerAngles() const { return {rotationX, rotationY, rotationZ}; }
    void setPositionAndRotation(Vec3 position, Vec3 eulerAngles);
    void forEachField(const FieldVisitor& visit) override;
};

} // namespace lw
