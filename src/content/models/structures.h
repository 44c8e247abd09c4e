#pragma once

#include "engine/graphics/mesh_builder.h"

// What the player builds. Each stands on y = 0 with its long side along x, and reaches a little below for uneven
// ground. Grades count from 0.
namespace lw::Models {

// barriers.cpp
inline constexpr Vec3 PALLET_WALL_SIZE{17, 6, 3.4f};
inline constexpr Vec3 CONTAINER_SIZE{17, 6.8f, 6.8f};
inline constexpr std::array<Vec3, 3> PIPE_WALL_SIZES{{{14, 5, 5}, {21, 6.5f, 6}, {28, 7, 6.5f}}};
inline constexpr std::array<Vec3, 3> CONCRETE_WALL_SIZES{{{18, 7, 5}, {24, 8, 5.5f}, {32, 9, 6}}};
inline constexpr Vec3 DUMPSTER_SIZE{11, 4.8f, 5.6f};
void palletWall(MeshBuilder& b, int grade);
void container(MeshBuilder& b, int grade);
void pipeWall(MeshBuilder& b, int grade);
void concreteWall(MeshBuilder& b, int grade);
// An open steel skip, with sloping ends, on skids, half full of scrap.
void dumpster(MeshBuilder& b, int grade);

// defences.cpp
inline constexpr std::array<Vec3, 2> FIRE_WALL_SIZES{{{32, 2.5f, 5}, {24, 3, 6}}};
void landmine(MeshBuilder& b, int grade);
void fireWall(MeshBuilder& b, int grade);
void bog(MeshBuilder& b, int grade);

// A gun's head is modelled about its pivot, and fires along +z from its muzzle.
inline constexpr std::array<float, 2> SENTRY_PIVOT_HEIGHTS{6.2f, 6.8f};
inline constexpr std::array<float, 2> SENTRY_MUZZLE_REACHES{6, 7.6f};
void sentryStand(MeshBuilder& b, int grade);
void sentryHead(MeshBuilder& b, int grade);
inline constexpr float TRUCK_GUN_PIVOT_HEIGHT = 2.6f;
void truckGunMount(MeshBuilder& b);

inline constexpr Vec3 MORTAR_MUZZLE{0, 8.2f, 3.2f};
void mortar(MeshBuilder& b, int grade);

inline constexpr float FLOODLIGHT_HEIGHT = 16;
void floodlightMast(MeshBuilder& b, int grade);
void floodlightLenses(MeshBuilder& b);
void substation(MeshBuilder& b, int grade);
inline constexpr float SCANNER_MAST_HEIGHT = 8;
void scannerMast(MeshBuilder& b, int grade);
void scannerAerial(MeshBuilder& b);

// battering.cpp
// A copy of a model that is scorched, sagging and knocked out of true. `wear` runs from 0 to 1.
[[nodiscard]] MeshPtr battered(const Mesh& intact, float wear);

} // namespace lw::Models
