#pragma once

#include "game/saves/save_record.h"

namespace lw {

// What an alien is built from. It is saved but never read back: no alien outlives its wave.
class XenomorphDefinition : public SaveRecord {
public:
    float positionX = 0;
    float positionZ = 0;
    int health = 0;
    bool isDead = false;
    int originNestNumber = 0;
    int state = 5;
    bool isNestGuard = false;
    bool avoidsObstacles = true;

    // Not saved. The spawning position is an offset from the position.
    bool isQueen = false;
    bool hasArmour = false;
    int armourHealth = 0;
    float spawningPositionX = 0;
    float spawningPositionZ = 0;
    Ref<SceneObject> victimTarget;

    void forEachField(const FieldVisitor& visit) override;

private:
    [[nodiscard]] bool isLoaded(Field /*field*/) override { return false; }
};

} // namespace lw
