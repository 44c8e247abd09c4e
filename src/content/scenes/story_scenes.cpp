#include "content/scenes/scenes.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/frontend/performance.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/screen_resolution.h"

namespace lw {

void defineStoryScenes() {
    Scene::define(SCENE_LAUNCH, [] {
        SceneObject& setUp = SceneObject::create("DeviceSetUp");
        setUp.add<StoreNativeScreenResolutionScript>();
        setUp.add<SetSysSettingsBasedOnSysMemScript>();
        setUp.add<setScreenResToUserSelected>();
        setUp.add<TargetFrameRateScript>().targetFrRate = 60;
        addDesktopQualityMenu();
    });
}

} // namespace lw
