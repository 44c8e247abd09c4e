#pragma once

#include "game/saves/save_record.h"

namespace lw {

// What a supply pod is built from. It is saved but never read back: no pod outlives its wave.
class SupplyPodDefinition : public SaveRecord {
public:
    bool isSupplyPodRecoverable = false;
    float positionX = 0;
    float positionY = 0;
    float positionZ = 0;

    // Three parts of a quaternion.
    float rotationX = 0;
    float rotationY = 0;
    float rotationZ = 0;

    void forEachField(const FieldVisitor& visit) override;

private:
    [[nodiscard]] bool isLoaded(Field /*field*/) override { return false; }
};

} // namespace lw
