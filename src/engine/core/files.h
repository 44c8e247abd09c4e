#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace lw {

// Nothing when the file is missing, unreadable, not a regular file or absurdly large.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path);

// Writes "<path>.tmp", syncs it and renames it, so that the file is always either its old or its new self.
// Throws std::system_error.
void replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// A file that comes with the game: in assets/ beside the program or, once installed, in its prefix's share/longwatch/.
[[nodiscard]] std::filesystem::path assetPath(std::string_view name);

} // namespace lw
