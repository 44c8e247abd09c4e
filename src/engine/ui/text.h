#pragma once

#include "engine/ui/ui_element.h"

#include <string>

namespace lw {

// What a text does when it is too long for its rectangle.
enum class TextFit {
    // Gets smaller, and keeps its lines as they are written.
    Shrink,
    // Wraps, and gets smaller if that is not enough.
    Wrap,
    // Wraps, and makes its rectangle as high as it needs: for columns and scroll views.
    Grow,
};

struct TextStyle {
    Font font = Font::Title;
    // Of an em, in units.
    float size = 20;
    Color color;
    Align horizontal = Align::Start;
    Align vertical = Align::Centre;
    TextFit fit = TextFit::Shrink;

    [[nodiscard]] constexpr TextStyle sized(float em) const { return {font, em, color, horizontal, vertical, fit}; }
    [[nodiscard]] constexpr TextStyle coloured(Color c) const { return {font, size, c, horizontal, vertical, fit}; }
    [[nodiscard]] constexpr TextStyle aligned(Align h, Align v) const { return {font, size, color, h, v, fit}; }
    [[nodiscard]] constexpr TextStyle centred() const { return aligned(Align::Centre, vertical); }
    [[nodiscard]] constexpr TextStyle rightAligned() const { return aligned(Align::End, vertical); }
    [[nodiscard]] constexpr TextStyle fitted(TextFit f) const { return {font, size, color, horizontal, vertical, f}; }
};

// A text laid out for a rectangle. It is worked out again only when something that shapes it has changed.
class FittedText {
public:
    void fit(std::string_view text, const TextStyle& style, Vec2 room);

    TextLayout layout;
    // The em that fits, and the part of the rectangle that the lines then cover.
    float size = 0;
    Box2 box;

private:
    std::string fittedText;
    TextStyle fittedStyle;
    Vec2 fittedRoom{-1};
};

// UTF-8 text that never leaves its rectangle. Setting it costs nothing until it is drawn. Its lines keep a press from
// the world, but never from a control underneath.
class Text : public UiElement {
public:
    explicit Text(std::string text = {}, TextStyle style = {}) : style(style), content(std::move(text)) {}

    TextStyle style;

    [[nodiscard]] const std::string& text() const { return content; }
    void setText(std::string_view text) { content = text; }
    [[nodiscard]] Color color() const { return style.color; }
    void setColor(Color color) { style.color = color; }

    [[nodiscard]] const FittedText& fittedTo(Vec2 room) const;
    void draw(Painter& painter, Vec2 size) const override;
    [[nodiscard]] std::string_view shownText() const override;

private:
    std::string content;
    mutable FittedText fitted;
};

} // namespace lw
