/*
 * Answers where the planned-path area lies, from one collider shared by the whole class, and makes
 * marines who enter it replan their route.
 */
#include "game/marines/obstacle_avoidance_bounds.h"

#include "engine/physics/collider.h"
#include "game/control/game_tag_comparer.h"
#include "game/marines/marine_lookups.h"

namespace lw {

bool ObstacleAvoidanceBounds::isWithinObstacleAvoidanceBounds(Vec3 point) {
    return colliderSt && colliderSt->bounds().contains(point);
}

Vec3 ObstacleAvoidanceBounds::getTargetPosition(Vec3 sourcePosition, Vec3 targetPosition) {
    constexpr float OVERSHOOT = 5;
    if (!colliderSt || isWithinObstacleAvoidanceBounds(targetPosition))
        return targetPosition;
    const Vec3 back = sourcePosition - targetPosition;
    // The ray runs from the target back towards the source. With the area ending at x = 10, a
    // source at 12 and a target at 20, it is 8 + 5 long and strikes at 10.
    const auto hit = colliderSt->raycast({targetPosition, back}, length(back) + OVERSHOOT);
    return hit ? hit->point : targetPosition;
}

void ObstacleAvoidanceBounds::start() {
    // Until this has run, no point counts as inside and targets come back unchanged.
    colliderSt = object().get<Collider>();
}

void ObstacleAvoidanceBounds::onTriggerEnter(Collider& other) {
    if (!GameTagComparer::isMarine(other.object()))
        return;
    if (const Ref<MarineScriptNew> marine = CacheOfMarineScriptNew::retrieve(other.object())) {
        marine->replanPathToUltimateTargetPosition();
        marine->isUsingObstacleAvoidanceRoute = true;
    }
}

} // namespace lw
