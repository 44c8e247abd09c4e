#pragma once

#include "engine/device/device.h"

namespace lw {

// What this machine tells of itself. Whatever it does not keeps its default.
[[nodiscard]] Device::Services desktopServices();

// The user's preference folder for the game, made if need be. Throws std::runtime_error when there can be none.
[[nodiscard]] std::filesystem::path preferenceFolder();

} // namespace lw
