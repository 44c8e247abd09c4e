#pragma once

#include "engine/core/picture.h"

// The stock photographs. Each is square and opaque, and is painted when it is first asked for.
namespace lw::Portraits {

// Marines are numbered 1 to 6.
[[nodiscard]] PicturePtr marine(int marineNumber);
[[nodiscard]] PicturePtr miner();

} // namespace lw::Portraits
