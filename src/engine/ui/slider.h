#pragma once

#include "engine/ui/ui_element.h"

#include <functional>

namespace lw {

// A handle on a track. In a rectangle that is higher than it is wide it stands upright, with its maximum at the top.
class Slider : public Control {
public:
    ControlStyle style;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Only for changes that the player makes.
    std::function<void(float value)> onChange;

    [[nodiscard]] float value() const { return constrained(current); }
    void setValue(float value) { current = constrained(value); }

    [[nodiscard]] std::string_view kind() const override { return "slider"; }
    void draw(Painter& painter, Vec2 size) const override;

private:
    [[nodiscard]] float constrained(float value) const;
    void pointerDown(const PointerEvent& event) override { dragged(event); }
    [[nodiscard]] bool takesDrags() const override { return true; }
    void dragged(const PointerEvent& event) override;

    float current = 0;
};

} // namespace lw
