#pragma once

#include "engine/ui/draw_list.h"
#include "engine/ui/icon.h"
#include "engine/ui/text.h"

#include <span>

namespace lw {

struct PlacedElement;

// Draws smooth-edged shapes into a draw list, in the units of the element being drawn, from its top left.
class Painter {
public:
    Painter(UiDrawList& list, GlyphAtlas& atlas, float pixelsPerUnit);

    void beginElement(const PlacedElement& placed);

    void rectangle(Box2 box, Color color);
    // Shades from the top colour to the bottom one.
    void gradient(Box2 box, Color top, Color bottom);
    // A rectangle with its top right corner cut, and an outline inside it.
    void panel(Box2 box, float cornerCut, Color fill, Color edge, float edgeWidth = 1.5f);
    void convexPolygon(std::span<const Vec2> corners, Color color);
    void disc(Vec2 centre, float radius, Color color);
    void ring(Vec2 centre, float radius, float width, Color color);
    void line(Vec2 from, Vec2 to, float width, Color color);
    void polyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
    void icon(Icon icon, Vec2 centre, float size, Color color);
    void text(const FittedText& text, Font font, Color color, Vec2 offset = {});
    void image(Box2 box, Box2 uv, Color color, const PicturePtr& picture, Ref<Camera> camera);

private:
    // A line parallel to a path, so many pixels to its side, with the opacity that the band has there.
    struct Rail {
        float offset;
        float opacity;
    };

    [[nodiscard]] Vec2 toPixels(Vec2 point) const { return origin + axes * point; }
    [[nodiscard]] std::vector<Vec2> toPixels(std::span<const Vec2> points) const;
    [[nodiscard]] Box2 snapped(Box2 box) const;
    [[nodiscard]] Vec2 snapped(Vec2 point) const;
    void useTexture(const PicturePtr& picture = nullptr, Ref<Camera> camera = nullptr);
    void addVertex(Vec2 pixel, Vec2 uv, Color color);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void addQuad(Box2 box, Box2 uv, Color top, Color bottom);
    std::uint32_t addBand(std::span<const Vec2> path, bool closed, std::span<const Rail> rails, Color color);
    void addGlyph(Font font, char32_t character, Vec2 glyphOrigin, float size, Color color);

    UiDrawList& list;
    GlyphAtlas& atlas;
    float pixelsPerUnit;

    // The element being drawn.
    glm::mat2 axes{1};
    Vec2 origin{};
    float scale = 1;
    bool isUpright = true;
    Box2 clip;
    float opacity = 1;
    float highlight = 0;
};

} // namespace lw
