#include "engine/ui/glyph_source.h"

#include <bit>

namespace lw {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;

// The range that the byte after a lead byte must fall in. It keeps out overlong forms, the surrogates and anything
// beyond U+10FFFF, none of which are characters.
struct SecondByte {
    std::uint8_t lowest = 0x80, highest = 0xbf;
};

SecondByte secondByteAfter(std::uint8_t lead) {
    switch (lead) {
    case 0xe0:
        return {0xa0, 0xbf};
    case 0xed:
        return {0x80, 0x9f};
    case 0xf0:
        return {0x90, 0xbf};
    case 0xf4:
        return {0x80, 0x8f};
    default:
        return {};
    }
}

bool isScalarValue(char32_t character) {
    return character <= 0x10ffff && (character < 0xd800 || character > 0xdfff);
}

} // namespace

// Each malformed sequence, as far as it goes before it breaks, becomes one replacement character; the byte that breaks
// it starts the next.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        const int length = std::countl_one(lead);
        if (length == 0) {
            result += lead;
            continue;
        }
        // C0 and C1 could only start overlong forms, and F5 to FF what lies beyond U+10FFFF.
        if (length == 1 || length > 4 || lead < 0xc2 || lead > 0xf4) {
            result += REPLACEMENT;
            continue;
        }
        char32_t character = lead & (0x7f >> length);
        const SecondByte second = secondByteAfter(lead);
        int missing = length - 1;
        for (bool isFirst = true; missing > 0 && i < text.size(); --missing, isFirst = false) {
            const auto next = static_cast<std::uint8_t>(text[i]);
            const bool fits = isFirst ? next >= second.lowest && next <= second.highest : (next & 0xc0) == 0x80;
            if (!fits)
                break;
            character = character << 6 | (next & 0x3f);
            ++i;
        }
        result += missing == 0 ? character : REPLACEMENT;
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::uint8_t LEAD_BITS[] = {0, 0xc0, 0xe0, 0xf0};
    std::string result;
    for (char32_t character : text) {
        if (!isScalarValue(character))
            character = REPLACEMENT;
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        result += static_cast<char>(LEAD_BITS[following] | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            result += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
    return result;
}

} // namespace lw
