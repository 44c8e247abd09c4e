#pragma once

#include "game/saves/save_record.h"

namespace lw {

// What a miner is built from. None of it is saved.
class MinerDefinition : public Component {
public:
    int state = 0;
    bool isDead = false;
    int health = 20;
    float positionX = 0;
    float positionZ = 0;
    bool isOnRepairVehicleMission = false;

    // Counts from 1 in each mine.
    int minerNumber = 0;
};

} // namespace lw
