#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace lw {

// The big explosions of the drone's missiles: inactive copies of "BigFieryGroundExplosion", made at each wave's start.
class GroundDustExplosionPool {
public:
    static void initializeWithSize(int size);
    // Still inactive; empty when there is none.
    [[nodiscard]] static Ref<SceneObject> get();
    static void put(Ref<SceneObject> explosion);

private:
    static inline std::vector<Ref<SceneObject>> stackObjects;
    LW_CLASS_WIDE(stackObjects);
};

} // namespace lw
