#pragma once

#include <optional>
#include <string>
#include <string_view>

// The files that the game keeps in its data folder. Anything else there is the player's, and is left alone.
namespace lw {

// A save, a setting, the flags, the roster or a crew photo.
[[nodiscard]] bool isDataFileName(std::string_view name);

// What the player calls the file when it is damaged, such as "Crew roster". Nothing for a save, which its slot tells
// of, and for a file that is not the game's.
[[nodiscard]] std::optional<std::string> damagedFileTitle(std::string_view name);

} // namespace lw
