#pragma once

#include "engine/ui/font.h"
#include "engine/ui/icon.h"

#include <string>

// Where the shapes and widths of characters come from: the font files, and our own drawings.
namespace lw {

struct GlyphBitmap {
    // Of the top left pixel from the character's origin, y down.
    glm::ivec2 offset{};
    glm::ivec2 size{};
    std::vector<std::uint8_t> coverage;
};

// Icons are private-use characters of every font, one em square, whose middle is this far above the base line.
inline constexpr char32_t FIRST_ICON = 0xe000;
inline constexpr float ICON_MIDDLE = 0.36f;
// From one cell of a bar to the next, in ems.
inline constexpr float BAR_CELL_ADVANCE = 0.875f;

[[nodiscard]] constexpr char32_t characterOf(Icon icon) {
    return FIRST_ICON + static_cast<char32_t>(icon);
}

// In ems.
[[nodiscard]] float advanceOf(Font font, char32_t character);
[[nodiscard]] float capitalHeight(Font font);

[[nodiscard]] GlyphBitmap rasterise(Font font, char32_t character, int pixelsPerEm);
[[nodiscard]] GlyphBitmap rasterise(Icon icon, int pixelsPerEm);

// Malformed bytes become the replacement character, as does, on the way back, anything that is not a character.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
[[nodiscard]] std::string encodeUtf8(std::u32string_view text);

} // namespace lw
