#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

namespace lw {

// Publishes a scene's main camera, which in the game scene is the drone's.
class MainCameraRef : public Behaviour {
public:
    static inline Ref<Camera> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);

    // Set in the scene.
    Ref<Camera> mainCamera;

private:
    void start() override { INSTANCE = mainCamera; }
};

} // namespace lw
