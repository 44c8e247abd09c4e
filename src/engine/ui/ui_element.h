#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

#include <string>
#include <string_view>

namespace lw {

class Painter;

// One finger, or the mouse, as a control sees it.
struct PointerEvent {
    static constexpr int MOUSE = -1;

    int finger = MOUSE;
    // In screen pixels: where it is, and how far it has come since the event before.
    Vec2 position{};
    Vec2 delta{};
    // In the control's own units, from its top left; and the control's size.
    Vec2 local{};
    Vec2 size{};
    bool isInside = true;
};

// Something that fills an interface object's rectangle. Disabled, it is neither drawn nor hit, while its object's
// other elements and its children still are.
class UiElement : public Component {
public:
    // Whether a press here is kept from the world and from the controls underneath.
    bool blocksPointer = true;

    virtual void draw(Painter& /*painter*/, Vec2 /*size*/) const {}
    // The words that the player can read on it.
    [[nodiscard]] virtual std::string_view shownText() const { return {}; }
};

// The colours and lettering of the controls that draw themselves.
struct ControlStyle {
    Color fill = Color::hex(0x202020);
    Color edge = Color::hex(0x606060);
    Color accent = Color::hex(0xffffff);
    Color text = Color::hex(0xffffff);
    Color dimText = Color::hex(0x909090);
    Font font = Font::Title;
    float textSize = 20;
    float cornerCut = 0;
};

// An element that answers the pointer. A press goes to the nearest control at or above the element that it hits.
class Control : public UiElement {
public:
    // Called before a button's, toggle's or drop-down's own action, unless that control is `silent`.
    static inline void (*clickFeedback)() = nullptr;
    LW_CLASS_WIDE(clickFeedback);
    bool silent = false;
    // What the control is called when it shows no words of its own.
    std::string accessibleName;
    bool dimsWhenUnavailable = true;

    // One that is not interactable is dimmed and ignores presses, but still blocks them.
    [[nodiscard]] bool isInteractable() const { return interactable; }
    void setInteractable(bool on);
    [[nodiscard]] bool isPressed() const { return pressed; }
    [[nodiscard]] bool isHovered() const { return hovered; }

    // "button", "toggle", "slider", "dropdown", "input", "pad" or "scroll".
    [[nodiscard]] virtual std::string_view kind() const = 0;
    // The accessible name or else the first text shown at or below the object.
    [[nodiscard]] virtual std::string label() const;

protected:
    void giveClickFeedback() const;

private:
    friend class PointerRouter;

    virtual void pointerDown(const PointerEvent& /*event*/) {}
    virtual void pointerUp(const PointerEvent& /*event*/) {}
    // After pointerUp, when the press ended on the control.
    virtual void clicked() {}
    virtual void pointerCrossed(bool /*entered*/) {}
    // A control that takes no drags gives them up to one above it that does.
    [[nodiscard]] virtual bool takesDrags() const { return false; }
    virtual void dragBegan(const PointerEvent& /*event*/) {}
    virtual void dragged(const PointerEvent& /*event*/) {}
    // False passes the turn on to the control above.
    virtual bool wheelTurned(float /*notches*/) { return false; }

    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
};

} // namespace lw
