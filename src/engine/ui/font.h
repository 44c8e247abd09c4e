#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lw {

// Title is Jura and Mono is B612 Mono. Bar draws "1" as a full cell, "0" as an empty one, and as icons "H" (health),
// "a" (armour), "p" (power), "s" (building, repair) and "A" (ammunition); anything else as Mono does.
enum class Font { Title, TitleBold, Mono, MonoBold, Bar };

enum class Align { Start, Centre, End };

// 0, a half or 1.
[[nodiscard]] constexpr float fractionOf(Align align) {
    return static_cast<float>(align) / 2;
}

// A character's origin on its base line, in ems from the top left of its text, y down.
struct PlacedGlyph {
    char32_t character = 0;
    Vec2 origin{};
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    // In ems.
    Vec2 size{};
    // A word was too long for a line of its own, and runs over two.
    bool splitsWord = false;
};

inline constexpr float LINE_HEIGHT = 1.25f;
inline constexpr float NO_WRAP = std::numeric_limits<float>::infinity();

// Breaks UTF-8 text into lines, at '\n' and between words, no wider than `maxWidth` ems.
[[nodiscard]] TextLayout layOutText(std::string_view text, Font font, Align align = Align::Start,
                                    float maxWidth = NO_WRAP);

// A square, one-channel picture of coverage that glyphs are drawn into as they are first asked for.
class GlyphAtlas {
public:
    // In pixels, y down, from the character's origin.
    struct Glyph {
        Vec2 offset{};
        Vec2 size{};
        Vec2 uvMin{};
        Vec2 uvMax{};
    };

    // `padding` pixels stay clear round each glyph.
    GlyphAtlas(int side, int padding);

    // An empty glyph once the atlas is full.
    [[nodiscard]] Glyph glyph(Font font, char32_t character, int pixelsPerEm);
    // A point of full coverage, for drawing plain shapes from the same texture.
    [[nodiscard]] Vec2 solidUv() const;
    [[nodiscard]] bool isFull() const { return full; }
    void clear();

    [[nodiscard]] int side() const { return sideLength; }
    // Rows from the top, which is v = 0.
    [[nodiscard]] std::span<const std::uint8_t> pixels() const { return coverage; }
    // Changes whenever the pixels do.
    [[nodiscard]] std::uint32_t version() const { return changes; }

private:
    int sideLength;
    int padding;
    std::vector<std::uint8_t> coverage;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::uint32_t changes = 0;

    // Glyphs are packed left to right on shelves.
    glm::ivec2 cursor{};
    int shelfHeight = 0;
    bool full = false;
};

// One character of a text in the world, in ems, y up. `uvMin` belongs to the corner `min`.
struct TextQuad {
    Vec2 min{};
    Vec2 max{};
    Vec2 uvMin{};
    Vec2 uvMax{};
};

// The quads of a text that is centred vertically on the origin and starts, is centred or ends there.
[[nodiscard]] std::vector<TextQuad> worldTextQuads(std::string_view text, Font font, Align align = Align::Centre);
// What those quads are textured from. It is padded for mipmaps, and a glyph never moves within it.
[[nodiscard]] const GlyphAtlas& worldTextAtlas();

} // namespace lw
