/*
 * Keeps a wanted offset and clamps it to the present overflow whenever it is read, so it stays
 * valid as children come and go.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/painter.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui.h"

namespace lw {
namespace {

constexpr float UNITS_PER_NOTCH = 56;
constexpr float BAR_WIDTH = 4;
constexpr float SHORTEST_THUMB = 24;

} // namespace

float ScrollView::offset() const {
    return offsetWithin(overflowOf(object(), frameOf(object()).size));
}

void ScrollView::scrollTo(float offset) {
    wanted = offset;
}

void ScrollView::draw(Painter& painter, Vec2 size) const {
    const float overflow = overflowOf(object(), size);
    if (overflow < 1)
        return;
    // A view 300 high with an overflow of 300 gets a thumb of 150; at offset 150 its top is at 75.
    const float thumb = std::max(size.y * size.y / (size.y + overflow), SHORTEST_THUMB);
    const float top = (size.y - thumb) * offsetWithin(overflow) / overflow;
    painter.rectangle({{size.x - BAR_WIDTH, 0}, size}, style.edge);
    painter.rectangle({{size.x - BAR_WIDTH, top}, {size.x, top + thumb}}, style.accent);
}

void ScrollView::dragged(const PointerEvent& event) {
    scrollTo(offset() + event.delta.y / Ui::pixelsPerUnit());
}

// Claims the turn even at either end, so no outer list moves instead.
bool ScrollView::wheelTurned(float notches) {
    scrollTo(offset() - notches * UNITS_PER_NOTCH);
    return true;
}

} // namespace lw
