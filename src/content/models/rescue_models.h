#pragma once

#include "engine/animation/animation_set.h"
#include "engine/graphics/mesh.h"

#include <array>

// The truck, the miners and where they are found. Each stands on y = 0 and faces +z.
namespace lw::Models {

// The body comes without wheels and tailgate. A wheel turns about x, and the tailgate stands on its hinge.
inline constexpr float TRUCK_WHEEL_RADIUS = 2;
inline constexpr float TRUCK_HALF_TRACK = 4.1f;
inline constexpr std::array<float, 3> TRUCK_AXLES{6.6f, -3.2f, -7.7f};
inline constexpr float TRUCK_DECK = 4.5f;
inline constexpr Vec3 TRUCK_TAILGATE_HINGE{0, TRUCK_DECK - 0.2f, -11};
inline constexpr Vec3 TRUCK_GUN_MOUNT{0, 9, 4.9f};
// The rows in which the miners sit, and how high their benches are.
inline constexpr std::array<float, 2> TRUCK_BENCHES{-5, -8.2f};
inline constexpr float TRUCK_BENCH_HEIGHT = 1.3f;
[[nodiscard]] MeshPtr truckBody();
[[nodiscard]] MeshPtr truckWheel();
[[nodiscard]] MeshPtr truckTailgate();
// What is lit while the truck works, and the scorches and torn plates of a wreck. Both are laid over the body.
[[nodiscard]] MeshPtr truckLamps();
[[nodiscard]] MeshPtr truckDamage();
// Two ways of having come to grief, 0 and 1.
[[nodiscard]] MeshPtr crashedTruck(int kind);

// A jointed figure with the states that MinerScript plays, and what the engineer carries on his joint "chest".
[[nodiscard]] MeshPtr miner();
[[nodiscard]] AnimationSetPtr minerAnimations();
[[nodiscard]] MeshPtr salvagedParts();

// The mouth is at the origin, and the rock lies behind it.
[[nodiscard]] MeshPtr minePortal();
[[nodiscard]] MeshPtr supplyPod();

} // namespace lw::Models
