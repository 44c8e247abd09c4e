/*
 * Keeps a text and the glyph quads laid out for it, and says how large it may appear.
 */
#include "engine/graphics/text_mesh.h"

#include "engine/scene/scene_object.h"

namespace lw {

TextMesh::TextMesh(std::string text, float size, Color color, Font font)
    : Renderer(Kind::Text), size(size), font(font), content(std::move(text)) {
    material = Material::transparent(color);
    if (font == Font::Bar)
        backing = Color::hex(0x0b1418, 0.6f);
}

TextMesh& TextMesh::asLabel(float pixels) {
    facesCamera = true;
    material.onTop = true;
    // The default of 13 allows 11.05 to 16.25 pixels.
    minPixels = pixels * 0.85f;
    maxPixels = pixels * 1.25f;
    return *this;
}

std::span<const TextQuad> TextMesh::quads() const {
    // Laid out anew only after a change of text, font or alignment; size, offset and colour do not
    // touch the quads. The span returned lasts until the next layout.
    if (layout.text != content || layout.font != font || layout.align != align)
        layout = {content, font, align, worldTextQuads(content, font, align)};
    return layout.quads;
}

Sphere TextMesh::boundingSphere() const {
    // No character is wider than an em, so this needs no layout.
    const float ems = static_cast<float>(content.size() + 1) + length(offset);
    return {position(), ems * size * std::abs(object().worldScale().y)};
}

} // namespace lw
