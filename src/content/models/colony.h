#pragma once

#include "engine/graphics/mesh.h"

// The colony's fixed buildings and clutter. Each stands on y = 0 and reaches a little below it, for uneven ground.
namespace lw::Models {

// The bunker with its tower, the two wings on their stilts and the lazarus chamber; and the four leaves of its door.
[[nodiscard]] MeshPtr baseBuilding();
[[nodiscard]] MeshPtr blastDoor();
[[nodiscard]] MeshPtr radarDish();
[[nodiscard]] MeshPtr helipad();

// The squad's ship, 46 units long, whole and as the crash left it.
[[nodiscard]] MeshPtr dropShip();
[[nodiscard]] MeshPtr crashedDropShip();

inline constexpr float LAMP_POST_HEIGHT = 15;
[[nodiscard]] MeshPtr lampPost();
[[nodiscard]] MeshPtr crates();
[[nodiscard]] MeshPtr drums();
[[nodiscard]] MeshPtr storageTanks();
[[nodiscard]] MeshPtr derrick();
[[nodiscard]] MeshPtr roadMarker();

// About one unit in radius.
inline constexpr int BOULDER_KINDS = 6;
[[nodiscard]] MeshPtr boulder(int kind);
[[nodiscard]] MeshPtr basaltColumns();
[[nodiscard]] MeshPtr oreCrystals();

} // namespace lw::Models
