#pragma once

#include "game/saves/save_record.h"

namespace lw {

// What a missile is launched from. None of it is saved.
class MissileDefinition : public Component {
public:
    bool missileLaunched = false;
    float targetPositionX = 0;
    float targetPositionY = 0;
    float targetPositionZ = 0;
    float positionX = 0;
    float positionY = 0;
    float positionZ = 0;

    // Three parts of a quaternion.
    float rotationX = 0;
    float rotationY = 0;
    float rotationZ = 0;
};

} // namespace lw
