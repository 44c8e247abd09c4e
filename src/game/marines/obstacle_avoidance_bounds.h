#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

namespace lw {

// The area around the base in which units follow planned paths; outside it they go straight. Its object has a box
// trigger that senses marines, is tall enough to hold all the ground under it, and lies within the path graphs.
class ObstacleAvoidanceBounds : public Behaviour {
public:
    [[nodiscard]] static bool isWithinObstacleAvoidanceBounds(Vec3 point);
    // The target, or where the line from it to the source enters the area.
    [[nodiscard]] static Vec3 getTargetPosition(Vec3 sourcePosition, Vec3 targetPosition);

private:
    void start() override;
    void onTriggerEnter(Collider& other) override;

    static inline Ref<Collider> colliderSt;
    LW_CLASS_WIDE(colliderSt);
};

} // namespace lw
