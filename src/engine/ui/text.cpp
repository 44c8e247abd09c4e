/*
 * Finds the em at which a text fits its rectangle and where its lines then lie. Layouts are
 * measured in ems and multiplied by the size, so a final shrink needs no new layout.
 */
#include "engine/ui/text.h"

#include "engine/ui/painter.h"

namespace lw {
namespace {

constexpr float SMALLEST_WRAPPED_SIZE = 6;
// The space above the first line and below the last, in ems, which may lie outside the rectangle.
constexpr float LEADING = LINE_HEIGHT - 1;

// Colour is left out because it does not affect the layout.
bool shapesAlike(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.size == b.size && a.horizontal == b.horizontal && a.vertical == b.vertical &&
           a.fit == b.fit;
}

} // namespace

void FittedText::fit(std::string_view text, const TextStyle& style, Vec2 room) {
    const bool grows = style.fit == TextFit::Grow;
    // A growing text ignores the height it is given, so a change of height alone does not lay it
    // out again.
    room = glm::max(grows ? Vec2(room.x, 0) : room, 0.0f);
    if (room == fittedRoom && text == fittedText && shapesAlike(style, fittedStyle))
        return;
    fittedText = text;
    fittedStyle = style;
    fittedRoom = room;

    size = style.size;
    const auto layOut = [&] {
        layout = layOutText(text, style.font, style.horizontal, style.fit == TextFit::Shrink ? NO_WRAP : room.x / size);
    };
    const auto isTooHigh = [&] { return (layout.size.y - LEADING) * size > room.y; };
    layOut();
    while (style.fit == TextFit::Wrap && size > SMALLEST_WRAPPED_SIZE && (isTooHigh() || layout.splitsWord)) {
        // Steps are 2 units at size 40 and 1 unit below 32; each changes the wrap width in ems,
        // hence the new layout.
        size -= std::max(1.0f, std::floor(size / 16));
        layOut();
    }
    if (!grows && isTooHigh())
        size = room.y / (layout.size.y - LEADING);
    if (layout.size.x * size > room.x)
        size = room.x / layout.size.x;

    const Vec2 extent = layout.size * size;
    const Vec2 corner = (room - extent) * Vec2(fractionOf(style.horizontal), grows ? 0 : fractionOf(style.vertical));
    box = {corner, corner + extent};
}

const FittedText& Text::fittedTo(Vec2 room) const {
    fitted.fit(content, style, room);
    return fitted;
}

void Text::draw(Painter& painter, Vec2 size) const {
    if (!shownText().empty())
        painter.text(fittedTo(size), style.font, style.color);
}

// Fully transparent text counts as empty, so draw does not lay it out.
std::string_view Text::shownText() const {
    return style.color.a > 0 ? content : std::string_view();
}

} // namespace lw
