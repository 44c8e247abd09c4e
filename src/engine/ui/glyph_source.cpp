/*
 * Gives the advance and the coverage bitmap of a character, from one of three sources: icons drawn
 * in code, the cells of a bar, or a font file read through FreeType. advanceOf() and rasterise()
 * ask in the same order, icon, cell, then font, and must go on doing so, or a character's picture
 * would not match its width. Font files are opened when first needed and kept in faceOf().
 */
#include "engine/ui/glyph_source.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <optional>
#include <stdexcept>

namespace lw {
namespace {

constexpr const char* FONT_FOLDER = "/usr/share/fonts/opentype/";
// In the order of Font.
constexpr std::array FONT_FILES{"jura/Jura-SemiBold.otf", "jura/Jura-Bold.otf", "b612/B612Mono-Regular.otf",
                                "b612/B612Mono-Bold.otf", "b612/B612Mono-Regular.otf"};

constexpr float BAR_SPACE_ADVANCE = 0.3f;
constexpr float BAR_CELL_WIDTH = 0.75f;
constexpr float BAR_CELL_HEIGHT = 0.66f;
constexpr std::uint8_t EMPTY_CELL_COVERAGE = 52;

// One font file, open for the life of the program.
class Face {
public:
    explicit Face(Font font) {
        const std::string path = std::string(FONT_FOLDER) + FONT_FILES[static_cast<std::size_t>(font)];
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            // The destructor does not run when a constructor throws, so the library is released
            // here.
            FT_Done_FreeType(library);
            throw std::runtime_error("cannot read the font " + path);
        }
        // Needs the open face. The bearing is the height of the letter's top above the base line.
        capitalHeight = inEms(unscaledMetrics('H').horiBearingY);
    }
    // The object owns its FreeType handles; a copy would release them twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // Releasing the library releases its faces too.
    ~Face() { FT_Done_FreeType(library); }

    float advance(char32_t character) {
        // A new entry starts at 0 and is filled at once, so each character is measured a single
        // time. One that cannot be loaded keeps an advance of 0.
        const auto [entry, isNew] = advances.try_emplace(character);
        if (isNew)
            entry->second = inEms(unscaledMetrics(character).horiAdvance);
        return entry->second;
    }

    GlyphBitmap render(char32_t character, int pixelsPerEm) {
        // A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm));
        if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
            return {};
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        // FreeType counts `bitmap_top` upwards from the base line, and offsets here go down, hence
        // the minus.
        GlyphBitmap result{{face->glyph->bitmap_left, -face->glyph->bitmap_top}, glm::ivec2(bitmap.width, bitmap.rows)};
        for (int row = 0; row < result.size.y; ++row) {
            // Rows in FreeType's buffer lie `pitch` bytes apart, which can be more than their
            // width; the result is packed without gaps.
            const std::uint8_t* start = bitmap.buffer + row * bitmap.pitch;
            result.coverage.insert(result.coverage.end(), start, start + result.size.x);
        }
        return result;
    }

    float capitalHeight = 0;

private:
    FT_Glyph_Metrics unscaledMetrics(char32_t character) {
        // Font units, free of rounding to pixels, so the advances hold for every size.
        return FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0 ? face->glyph->metrics : FT_Glyph_Metrics{};
    }
    [[nodiscard]] float inEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<char32_t, float> advances;
};

Face& faceOf(Font font) {
    static std::array<std::optional<Face>, FONT_FILES.size()> faces;
    std::optional<Face>& face = faces[static_cast<std::size_t>(font)];
    // If opening throws, the slot stays empty and the next call tries again.
    return face ? *face : face.emplace(font);
}

std::optional<Icon> iconOf(Font font, char32_t character) {
    constexpr std::pair<char32_t, Icon> BAR_ICONS[] = {
        {'H', Icon::Health}, {'a', Icon::Shield}, {'p', Icon::Bolt}, {'s', Icon::Wrench}, {'A', Icon::Ammunition}};
    // Speaker closes the range: an icon declared after it would not be recognised here.
    if (character >= FIRST_ICON && character <= characterOf(Icon::Speaker))
        return static_cast<Icon>(character - FIRST_ICON);
    for (const auto& [letter, icon] : BAR_ICONS)
        if (font == Font::Bar && character == letter)
            return icon;
    return std::nullopt;
}

bool isBarCell(Font font, char32_t character) {
    return font == Font::Bar && (character == '0' || character == '1');
}

GlyphBitmap barCell(bool isFull, float em) {
    // Leaves at least a pixel between cells. At 16 pixels per em the width is min(12, 14 - 1) =
    // 12; at 4 it is min(3, 3 - 1) = 2.
    const int width = std::max(1, std::min(roundToInt(BAR_CELL_WIDTH * em), floorToInt(BAR_CELL_ADVANCE * em) - 1));
    const int height = std::max(1, roundToInt(BAR_CELL_HEIGHT * em));
    // Centres the cell on the icons' middle. At 16 pixels per em it is 11 high, and its top lies
    // round(5.76 + 5.5) = 11 above the base line.
    return {{0, -roundToInt(ICON_MIDDLE * em + static_cast<float>(height) / 2)},
            {width, height},
            std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), isFull ? 255 : EMPTY_CELL_COVERAGE)};
}

// B612 Mono sets these at the left of their cells, which makes "12:30" read as "12: 30".
bool needsCentring(Font font, char32_t character) {
    return font != Font::Title && font != Font::TitleBold &&
           std::u32string_view(U":;.,'\u2019").find(character) != std::u32string_view::npos;
}

} // namespace

float advanceOf(Font font, char32_t character) {
    if (iconOf(font, character))
        return 1;
    if (isBarCell(font, character))
        return BAR_CELL_ADVANCE;
    return font == Font::Bar && character == ' ' ? BAR_SPACE_ADVANCE : faceOf(font).advance(character);
}

float capitalHeight(Font font) {
    return faceOf(font).capitalHeight;
}

GlyphBitmap rasterise(Font font, char32_t character, int pixelsPerEm) {
    const auto em = static_cast<float>(pixelsPerEm);
    if (const std::optional<Icon> icon = iconOf(font, character))
        return rasterise(*icon, pixelsPerEm);
    if (isBarCell(font, character))
        return barCell(character == '1', em);
    GlyphBitmap bitmap = faceOf(font).render(character, pixelsPerEm);
    // Replaces the font's own bearing: a mark 2 pixels wide in an advance of 10 starts at 4.
    if (needsCentring(font, character))
        bitmap.offset.x = (roundToInt(advanceOf(font, character) * em) - bitmap.size.x) / 2;
    return bitmap;
}

} // namespace lw
