/*
 * Draws a tick box, centred in the height of its rectangle, and flips it on a click.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/handler.h"
#include "engine/ui/painter.h"

namespace lw {

void Toggle::draw(Painter& painter, Vec2 size) const {
    const Box2 box{{0, (size.y - BOX_SIZE) / 2}, {BOX_SIZE, (size.y + BOX_SIZE) / 2}};
    const Color fill = isPressed() ? lerp(style.fill, style.accent, 0.5f) : on ? style.accent : style.fill;
    painter.panel(box, style.cornerCut * 0.75f, fill, on || isHovered() ? style.accent : style.dimText);
    if (on)
        painter.icon(Icon::Check, box.centre(), BOX_SIZE - 4, style.fill.withAlpha(1));
}

void Toggle::clicked() {
    // Flipped before the handler runs, so that isOn already agrees with the value it is passed.
    on = !on;
    giveClickFeedback();
    callHandler(onChange, on);
}

} // namespace lw
