#pragma once

#include "engine/ui/ui_element.h"

#include <functional>

namespace lw {

// Makes its rectangle pressable. The object's other elements and its children give it a look, which it brightens
// under the mouse, and more while it is pressed.
class Button : public Control {
public:
    explicit Button(std::function<void()> onClick = {}) : onClick(std::move(onClick)) {}

    // When a press that began on the button ends on it.
    std::function<void()> onClick;

    [[nodiscard]] std::string_view kind() const override { return "button"; }

private:
    void clicked() override;
};

// Reports what each finger, or the mouse, does on its rectangle: for touch pads, dragged pictures and held buttons.
// A press stays with the area until it ends, wherever it goes.
class PointerArea : public Control {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    std::function<void()> onEnter;
    std::function<void()> onExit;
    Handler onDown;
    // Once the press has moved a few pixels; onDrag follows in that frame and in each in which it moves.
    Handler onDragBegin;
    Handler onDrag;
    Handler onUp;

    // In screen pixels, from where the press began; zero when there is none.
    [[nodiscard]] Vec2 dragOffset() const { return isPressed() ? travelled : Vec2(0); }
    [[nodiscard]] std::string_view kind() const override { return "pad"; }

private:
    void pointerDown(const PointerEvent& event) override;
    void pointerUp(const PointerEvent& event) override;
    void pointerCrossed(bool entered) override;
    [[nodiscard]] bool takesDrags() const override { return true; }
    void dragBegan(const PointerEvent& event) override;
    void dragged(const PointerEvent& event) override;

    Vec2 travelled{};
};

} // namespace lw
