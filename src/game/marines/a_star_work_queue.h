#pragma once

#include "engine/core/class_wide.h"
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

    static inline std::deque<AStarWorkQueueItem> queueObjectsToProcess;
    LW_CLASS_WIDE(queueObjectsToProcess);
};

} // namespace lw
