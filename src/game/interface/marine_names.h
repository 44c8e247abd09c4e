#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lw {

// In the order of the editors' drop-downs.
inline constexpr std::array CREW_RANKS{"Lieutenant", "Sergeant", "Corporal", "Private"};

// The first letter of a UTF-8 name, whole; empty for an empty name.
[[nodiscard]] std::string initialOf(std::string_view name);
// Raises the letters of ASCII and Latin-1, and leaves all others as they are.
[[nodiscard]] std::string upperCase(std::string text);

} // namespace lw
