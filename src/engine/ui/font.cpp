/*
 * Lays out text in ems and packs glyph pictures into an atlas. layOutText() decodes the text,
 * wraps each paragraph into lines and places their characters, independent of any pixel size.
 * GlyphAtlas draws a glyph when it is first asked for and then answers from its map, until clear()
 * empties both. worldTextQuads() joins the two through one shared atlas, turning y to point up.
 */
#include "engine/ui/font.h"

#include "engine/ui/glyph_source.h"
#include <utility>

namespace lw {
namespace {

constexpr int SOLID_PATCH_SIDE = 4;
constexpr int WORLD_PIXELS_PER_EM = 48;

struct Line {
    std::u32string_view characters;
    float width = 0;
};

Line measured(std::u32string_view characters, Font font) {
    Line line{characters};
    for (const char32_t character : characters)
        line.width += advanceOf(font, character);
    return line;
}

// At least one, so that wrapping always gets somewhere.
std::size_t countThatFit(std::u32string_view characters, Font font, float maxWidth) {
    // Keeps a line that fills the width exactly from being broken by the error of adding up
    // floats.
    constexpr float ROUNDING = 1e-3f;
    float width = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        width += advanceOf(font, characters[i]);
        if (width > maxWidth + ROUNDING && i > 0)
            return i;
    }
    return characters.size();
}

// Returns whether a word had to be split.
bool wrapParagraph(std::u32string_view rest, Font font, float maxWidth, std::vector<Line>& lines) {
    bool splitsWord = false;
    // The body runs once even for an empty paragraph, so a blank line still takes up its height.
    do {
        std::size_t end = countThatFit(rest, font, maxWidth);
        if (end < rest.size()) {
            // The search includes `end` itself: if two characters of "ab cd" fit, the space at 2
            // is found and "ab" stays whole. A space at 0 is refused, as it would give an empty
            // line.
            const std::size_t space = rest.rfind(U' ', end);
            if (space != std::u32string_view::npos && space > 0)
                end = space;
            else
                splitsWord = true;
        }
        lines.push_back(measured(rest.substr(0, end), font));
        // The spaces at a break belong to neither line. If nothing but spaces is left, the search
        // gives npos and the minimum empties `rest`.
        rest.remove_prefix(std::min(rest.find_first_not_of(U' ', end), rest.size()));
    } while (!rest.empty());
    return splitsWord;
}

GlyphAtlas& worldAtlas() {
    static GlyphAtlas atlas(1024, 4);
    return atlas;
}

} // namespace

TextLayout layOutText(std::string_view text, Font font, Align align, float maxWidth) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase(characters, U'\r');

    TextLayout layout;
    std::vector<Line> lines;
    // `<=` lets an empty text, or one that ends in '\n', yield a last empty line. So `lines` is
    // never empty when its maximum is taken below.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        // The lines are views into `characters`, which must stay unchanged until the glyphs are
        // placed.
        layout.splitsWord |=
            wrapParagraph(std::u32string_view(characters).substr(start, end - start), font, maxWidth, lines);
        start = end + 1;
    }
    layout.size = {std::ranges::max(lines, {}, &Line::width).width, static_cast<float>(lines.size()) * LINE_HEIGHT};

    // Capitals stand in the middle of their line.
    float baseLine = (LINE_HEIGHT + capitalHeight(font)) / 2;
    for (const Line& line : lines) {
        float x = (layout.size.x - line.width) * fractionOf(align);
        for (const char32_t character : line.characters) {
            if (character != U' ')
                layout.glyphs.push_back({character, {x, baseLine}});
            x += advanceOf(font, character);
        }
        baseLine += LINE_HEIGHT;
    }
    return layout;
}

GlyphAtlas::GlyphAtlas(int side, int padding) : sideLength(side), padding(padding) {
    clear();
}

void GlyphAtlas::clear() {
    // Glyphs handed out before this hold texture coordinates that no longer apply, and must be
    // asked for again.
    coverage.assign(static_cast<std::size_t>(sideLength * sideLength), 0);
    for (int row = 0; row < SOLID_PATCH_SIDE; ++row)
        std::fill_n(coverage.begin() + row * sideLength, SOLID_PATCH_SIDE, 255);
    glyphs.clear();
    cursor = {SOLID_PATCH_SIDE, 0};
    shelfHeight = SOLID_PATCH_SIDE;
    full = false;
    ++changes;
}

Vec2 GlyphAtlas::solidUv() const {
    // The middle of the patch, so that blending with neighbouring pixels still gives full
    // coverage.
    return Vec2(SOLID_PATCH_SIDE / 2) / Vec2(sideLength);
}

GlyphAtlas::Glyph GlyphAtlas::glyph(Font font, char32_t character, int pixelsPerEm) {
    // The character takes the low 32 bits, the size the next 24 and the font the top 8.
    const std::uint64_t key = std::uint64_t(font) << 56 | std::uint64_t(pixelsPerEm) << 32 | character;
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;
    if (full)
        return {};

    const GlyphBitmap bitmap = rasterise(font, character, pixelsPerEm);
    const glm::ivec2 room = bitmap.size + 2 * padding;
    // Starts a new shelf below the tallest glyph of the current one.
    if (cursor.x + room.x > sideLength)
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    // One glyph without room stops all packing until clear(); those already in the map are still
    // found.
    full = cursor.x + room.x > sideLength || cursor.y + room.y > sideLength;
    if (full)
        return {};

    const glm::ivec2 corner = cursor + padding;
    for (int row = 0; row < bitmap.size.y; ++row)
        std::copy_n(bitmap.coverage.begin() + row * bitmap.size.x, bitmap.size.x,
                    coverage.begin() + (corner.y + row) * sideLength + corner.x);
    cursor.x += room.x;
    shelfHeight = std::max(shelfHeight, room.y);
    ++changes;

    // One pixel of the padding is part of the glyph, so that its edges stay smooth when it is scaled or turned.
    const Vec2 side(sideLength);
    // With a padding of 4, a 10 by 12 bitmap takes up 18 by 20 pixels, and its quad shows 12 by 14
    // of them.
    return glyphs[key] = {bitmap.offset - 1, bitmap.size + 2, Vec2(corner - 1) / side,
                          Vec2(corner + bitmap.size + 1) / side};
}

std::vector<TextQuad> worldTextQuads(std::string_view text, Font font, Align align) {
    const TextLayout layout = layOutText(text, font, align);
    const Vec2 anchor = layout.size * Vec2(fractionOf(align), 0.5f);
    std::vector<TextQuad> quads;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const GlyphAtlas::Glyph glyph = worldAtlas().glyph(font, placed.character, WORLD_PIXELS_PER_EM);
        const Vec2 topLeft = placed.origin - anchor + glyph.offset / Vec2(WORLD_PIXELS_PER_EM);
        const Vec2 bottomRight = topLeft + glyph.size / Vec2(WORLD_PIXELS_PER_EM);
        // Negating y swaps top and bottom, so `min` takes the larger v.
        quads.push_back({{topLeft.x, -bottomRight.y},
                         {bottomRight.x, -topLeft.y},
                         {glyph.uvMin.x, glyph.uvMax.y},
                         {glyph.uvMax.x, glyph.uvMin.y}});
    }
    return quads;
}

const GlyphAtlas& worldTextAtlas() {
    return worldAtlas();
}

} // namespace lw
