#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// Publishes a scene's main camera, which in the game scene is the drone's.
class MainCameraRef : public Behaviour {
public:
    static inline Ref<Camera> INSTANCE;

    // Set in the scene.
    Ref<Camera> mainCamera;

private:
    void start() override { INSTANCE = mainCamera; }
};

// Publishes the camera tagged "MainCamera", to MainCameraRef and to the game controller.
class SetGameSettingsScriptMainCamera : public Behaviour {
    void start() override;
};

// Every move or turn of the main camera is stamped, so that billboards know when to aim again.
void stampMainCameraMove();

} // namespace lw
