#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace lw {

// The drone's missiles that are not in flight, made from the template "missile" at the start of each wave.
class MissilePool {
public:
    static constexpr Vec3 originPos = ORIGIN;

    static void initializeWithSize(int size);
    [[nodiscard]] static bool isEmpty();
    // Empty when there is none to hand.
    [[nodiscard]] static Ref<SceneObject> get();
    static void put(SceneObject& missile);

private:
    static inline std::vector<Ref<SceneObject>> stackMissiles;
    LW_CLASS_WIDE(stackMissiles);
};

} // namespace lw
