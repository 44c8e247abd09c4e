#pragma once

namespace lw {

struct GameScene;

// The gauges, notices and missile sight that hang before the drone's lens. Only its own camera sees them.
void addDroneHud(GameScene& scene);

} // namespace lw
