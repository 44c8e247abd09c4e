#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

namespace lw {

// Adds "/Terrain", the battlefield's ground with its collider. Every scene shares the one height map, craters and all.
SceneObject& addGround();

// A point of the ground, for placing things while a scene is still being built.
[[nodiscard]] Vec3 onGround(Vec3 point, float above = 0);

} // namespace lw
