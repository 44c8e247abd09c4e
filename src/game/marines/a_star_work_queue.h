#pragma once

#include "engine/scene/behaviour.h"

#include <deque>

namespace lw {

// Brings the path graphs up to date around objects that were placed, built, sold or destroyed: one square at a time,
// in the order asked. The game scene has one.
class AStarWorkQueue : public Behaviour {
public:
    // Seconds between updates.
    float processingFrequency = 5;

    // `collisionGraphSize` is half the side of the square.
    static void enqueue(Vec3 position, float collisionGraphSize);

private:
    struct AStarWorkQueueItem {
        Vec3 position;
        float collisionGraphSize;
    };

    void start() override;
    void processNext();

    // The tests put this class's class-wide fields back as the program starts them.
    friend struct ProgramStart;

    static inline std::deque<AStarWorkQueueItem> queueObjectsToProcess;
};

} // namespace lw
