#pragma once

#include "engine/graphics/renderer.h"
#include "engine/ui/font.h"

#include <span>
#include <string>

namespace lw {

// A text in the world, in its material's colour, with a dark edge. It reads from behind its object: looking along +z.
class TextMesh : public Renderer {
public:
    // Pixels of the picture: a text whose em is smaller is not drawn.
    static constexpr float LEAST_PIXELS = 2.5f;
    // In ems: how far a plate reaches beyond the glyphs, and where the shadow of a text without one falls.
    static constexpr Vec2 BACKING_MARGIN{0.3f, 0.2f};
    static constexpr Vec2 SHADOW_OFFSET{0.07f, -0.07f};

    explicit TextMesh(std::string text = {}, float size = 2, Color color = {}, Font font = Font::Mono);

    // Of an em, in the object's units.
    float size;
    Font font;
    Align align = Align::Centre;
    // Turns square to whichever camera draws it, whatever its object's rotation.
    bool facesCamera = false;
    // When not 0, keeps an em between these many pixels of a picture 720 high, however far the camera is.
    float minPixels = 0;
    float maxPixels = 0;
    // Moves the text within its own plane, in ems: labels at one point can stack without overlapping.
    Vec2 offset{};
    // A plate behind the text, when its alpha is not 0. A bar starts with one.
    Color backing{0, 0, 0, 0};

    [[nodiscard]] const std::string& text() const { return content; }
    void setText(std::string_view text) { content = text; }
    // Makes it a label: facing the camera, on top of the picture, and about that many pixels high.
    TextMesh& asLabel(float pixels = 13);

    [[nodiscard]] std::span<const TextQuad> quads() const;
    [[nodiscard]] Sphere boundingSphere() const override;

private:
    struct Layout {
        std::string text;
        Font font = Font::Mono;
        Align align = Align::Centre;
        std::vector<TextQuad> quads;
    };

    std::string content;
    mutable Layout layout;
};

} // namespace lw
