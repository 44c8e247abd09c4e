#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

#include <string_view>

// What other content needs of the placeable kinds. A kind goes by its template's name.
namespace lw {

// Only the look, in children on the object's layer: upright on y = 0, its long side along x. Returns its rough size.
Vec3 furnishStructureLook(SceneObject& object, std::string_view kind);

// Makes a child of the truck into sentry gun 1 or 2, in working order. Its origin is the gun's foot; it is tilted here.
void furnishTruckGun(SceneObject& object, int gunNumber);

} // namespace lw
