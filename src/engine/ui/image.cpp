/*
 * Draws flat shapes and pictures by turning an element's size and style fields into painter calls.
 */
#include "engine/ui/image.h"

#include "engine/core/picture.h"
#include "engine/ui/painter.h"

namespace lw {

void Image::draw(Painter& painter, Vec2 size) const {
    const Box2 box{{0, 0}, size};
    const float side = std::min(size.x, size.y);
    switch (shape) {
    case Rectangle:
        painter.rectangle({{0, 0}, {size.x * clamp01(fillAmount), size.y}}, color);
        // The fill colour is transparent here, so this adds just the outline, which frames the
        // whole box even when fillAmount leaves part of it bare.
        painter.panel(box, 0, color.withAlpha(0), edgeColor, edgeWidth);
        break;
    case Panel:
        painter.panel(box, cornerCut, color, edgeColor, edgeWidth);
        break;
    case Disc:
        painter.disc(box.centre(), side / 2, color);
        // The ring's width is centred on its radius: with side 40 and edgeWidth 2 the radius is
        // 19, and the outline covers 18 to 20, inside the disc.
        painter.ring(box.centre(), (side - edgeWidth) / 2, edgeWidth, edgeColor);
        break;
    case Symbol:
        painter.icon(icon, box.centre(), side, color);
        break;
    }
}

void RawImage::draw(Painter& painter, Vec2 size) const {
    if (!picture && !camera)
        return;
    Vec2 shown = size;
    if (picture && keepsAspect) {
        // A mirrored uv has a negative size, hence the abs.
        const Vec2 pixels = Vec2(picture->width(), picture->height()) * glm::abs(uv.size());
        shown = pixels * std::min(size.x / pixels.x, size.y / pixels.y);
    }
    painter.image({(size - shown) * 0.5f, (size + shown) * 0.5f}, uv, color, picture, picture ? nullptr : camera);
}

} // namespace lw
