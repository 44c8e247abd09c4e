#pragma once

#include "engine/ui/placement.h"
#include "engine/ui/ui_element.h"

#include <map>

namespace lw {

struct UiHit {
    bool isOverUi = false;
    Ref<Control> control;
};

[[nodiscard]] UiHit hitTest(const std::vector<PlacedElement>& elements, Vec2 screenPosition);

// Turns each frame's input into the events of controls. In a frame without input it does next to nothing.
class PointerRouter {
public:
    void dispatch();
    // Whether a press that began on the interface is at this position, up to and including the frame that ends it.
    [[nodiscard]] bool holdsPressAt(Vec2 screenPosition) const;
    // Whether a control, a list that scrolls, used this frame's turn of the wheel.
    [[nodiscard]] bool tookWheel() const { return wheelTaken; }

private:
    // The mouse or one finger.
    struct Pointer {
        int finger = PointerEvent::MOUSE;
        Vec2 position{-1};
        Ref<Control> under;

        // The press, if there is one.
        bool isDown = false;
        bool beganOnUi = false;
        bool isDragging = false;
        // Where the last event left off.
        Vec2 reported{};
        Ref<Control> held;
    };

    void follow(int finger, Vec2 position, bool isDown);
    static void moveOver(Pointer& pointer, Ref<Control> control);
    static void press(Pointer& pointer, const UiHit& hit);
    static void drag(Pointer& pointer);
    static void release(Pointer& pointer);
    [[nodiscard]] static bool turnWheel(float notches);
    static void send(Pointer& pointer, const char* name, void (Control::*handler)(const PointerEvent&));

    std::map<int, Pointer> pointers;
    bool wheelTaken = false;
};

} // namespace lw
