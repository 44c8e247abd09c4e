/*
 * Passes presses, drags and hovering on to whatever handlers the owner has set, and sums a press's
 * movement for dragOffset().
 */
#include "engine/ui/button.h"

#include "engine/ui/handler.h"

namespace lw {

void Button::clicked() {
    giveClickFeedback();
    callHandler(onClick);
}

void PointerArea::pointerDown(const PointerEvent& event) {
    // Starts the sum afresh before onDown runs, so that no earlier drag leaks in.
    travelled = {};
    callHandler(onDown, event);
}

void PointerArea::pointerUp(const PointerEvent& event) {
    callHandler(onUp, event);
}

void PointerArea::pointerCrossed(bool entered) {
    callHandler(entered ? onEnter : onExit);
}

void PointerArea::dragBegan(const PointerEvent& event) {
    callHandler(onDragBegin, event);
}

void PointerArea::dragged(const PointerEvent& event) {
    travelled += event.delta;
    callHandler(onDrag, event);
}

} // namespace lw
