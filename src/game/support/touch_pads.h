#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// What the drone console's two pads share. The scene binds the four operations to the pad's pointer events.
class TouchPad : public Behaviour {
public:
    void setInsideTouchpad() { outsideTouchPad = false; }
    void setOutsideTouchpad() { outsideTouchPad = true; }
    // Both take the screen position of the finger on this pad, since another may be on the other.
    void beginDrag(Vec2 pointer) { prevMousePosition = pointer; }
    void OnDrag(Vec2 pointer);

private:
    // In pixels since the last drag event.
    virtual void dragBy(Vec2 delta) = 0;

    Vec2 prevMousePosition{};
    bool outsideTouchPad = false;
};

// Drags the world under the drone, or moves the map camera.
class MovementTouchpadScript : public TouchPad {
    void dragBy(Vec2 delta) override;
};

// Turns the current camera, one degree for each pixel.
class touchpadScript : public TouchPad {
    void dragBy(Vec2 delta) override;
};

} // namespace lw
