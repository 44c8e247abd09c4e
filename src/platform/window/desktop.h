#pragma once

#include "engine/device/device.h"

namespace lw {

// What this machine tells of itself. Whatever it does not keeps its default.
[[nodiscard]] Device::Services desktopServices();

// The user's preference folder for the game, made if need be. Throws std::runtime_error when there can be none.
[[nodiscard]] std::filesystem::path preferenceFolder();

// Says on standard error and, where there is a desktop, in a box that waits for OK, that the game will not start
// because another copy uses its folder: a game started from a menu has no terminal to read.
void reportFolderInUse(const std::string& why);

} // namespace lw
