#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lw {

// What the bar font draws as an icon in front of a bar.
inline constexpr std::string_view HEALTH_BAR_PREFIX = "H ";
inline constexpr std::string_view ARMOUR_BAR_PREFIX = "a ";
inline constexpr std::string_view BUILD_BAR_PREFIX = "s ";

// A bar of ten cells for the bar font, after `prefix`. A cell is lit once the fraction is above the tenths before it:
// exactly 0.9 gives "1111111110", and anything above 0 at least "1000000000". A backwards bar is the mirror
// image, as in "0111111111 H".
[[nodiscard]] inline std::string barText(float fraction, std::string_view prefix = {}, bool isBackwards = false) {
    constexpr std::array CELL_STARTS{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    std::string text(prefix);
    for (const float start : CELL_STARTS)
        text += fraction > start ? '1' : '0';
    return isBackwards ? std::string(text.rbegin(), text.rend()) : text;
}

} // namespace lw
