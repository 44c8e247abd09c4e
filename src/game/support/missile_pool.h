#pragma once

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
    // The tests put this class's class-wide fields back as the program starts them.
    friend struct ProgramStart;

    static inline std::vector<Ref<SceneObject>> stackMissiles;
};

} // namespace lw
