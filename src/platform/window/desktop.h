#pragma once

#include "engine/device/device.h"

namespace lw {

// What this machine tells of itself. Whatever it does not keeps its default.
[[nodiscard]] Device::Services desktopServices();

// The user's preference folder for the game, made if need be: longwatch in $XDG_DATA_HOME, or in ~/.local/share when
// that is unset, empty or not an absolute path, in which case it unsets XDG_DATA_HOME in the process's environment.
// Throws std::runtime_error when there can be none.
[[nodiscard]] std::filesystem::path preferenceFolder();

// What the player is told of a failure that stops the game before it starts, such as a data folder that another copy
// uses or that cannot hold files.
[[nodiscard]] std::string startFailureLine(const std::exception& failure);

// The line as a sentence for a box, broken into lines of at most 80 bytes.
[[nodiscard]] std::string startFailureBoxText(const std::string& line);

// Says that line on standard error and, where there is a desktop, in a box that waits for OK: a game started from a
// menu has no terminal to read. A box that cannot be shown on a desktop is told on standard error too, with the reason
// that SDL gives.
void reportStartFailure(const std::exception& failure);

} // namespace lw
