#include "game/marines/a_star_work_queue.h"

#include "engine/paths/path_finder.h"

namespace lw {

void AStarWorkQueue::enqueue(Vec3 position, float collisionGraphSize) {
    queueObjectsToProcess.push_back({position, collisionGraphSize});
}

void AStarWorkQueue::start() {
    queueObjectsToProcess.clear();
    every(processingFrequency, processingFrequency, "processNext", &AStarWorkQueue::processNext);
}

// The path finder is busy only until the next frame; an item that finds it so keeps its place for the next tick.
void AStarWorkQueue::processNext() {
    const Ref<PathFinder> finder = PathFinder::active();
    if (queueObjectsToProcess.empty() || !finder || !finder->isIdle())
        return;
    const auto [centre, halfSide] = queueObjectsToProcess.front();
    queueObjectsToProcess.pop_front();
    finder->queueUpdate(Bounds::around(centre, {halfSide, 0, halfSide}));
}

} // namespace lw
