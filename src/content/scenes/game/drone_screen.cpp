#include "content/scenes/game/game_scene.h"

#include "game/support/drone_script.h"

namespace lw {

void addDroneScreen(GameScene& scene) {
    scene.drone.DroneMaintenanceScreenDroneIsLostMessage = SceneObject::create("droneIsLost");
    // TODO
}

} // namespace lw
