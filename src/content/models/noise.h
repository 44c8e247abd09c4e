#pragma once

#include "engine/core/math.h"

namespace lw {

// Smooth noise from -1 to 1 whose hills are about `wavelength` apart. Each `seed` gives another landscape.
[[nodiscard]] float smoothNoise(Vec2 point, float wavelength, int seed);
// The same with finer and finer detail laid over it.
[[nodiscard]] float fractalNoise(Vec2 point, float wavelength, int octaves, int seed);

} // namespace lw
