#include "engine/ui/glyph_source.h"

#include <bit>

namespace lw {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t REPLACEMENT = 0xfffd;
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        const int length = std::countl_one(lead);
        if (length == 0 || length == 1 || length > 4) {
            result += length == 0 ? lead : REPLACEMENT;
            continue;
        }
        char32_t character = lead & (0x7f >> length);
        int missing = length - 1;
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3f);
        result += missing == 0 ? character : REPLACEMENT;
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::uint8_t LEAD_BITS[] = {0, 0xc0, 0xe0, 0xf0};
    std::string result;
    for (const char32_t character : text) {
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        result += static_cast<char>(LEAD_BITS[following] | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            result += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
    return result;
}

} // namespace lw
