#pragma once

#include "engine/ui/ui_element.h"

namespace lw {

// Clips its children and moves them up and down with a drag or the wheel. They reach as far as the lowest of them.
class ScrollView : public Control {
public:
    // The strip at the right that the children leave to the scroll bar.
    static constexpr float GUTTER = 10;

    ControlStyle style;

    // Units hidden above the top edge.
    [[nodiscard]] float offset() const;
    void scrollTo(float offset);

    [[nodiscard]] std::string_view kind() const override { return "scroll"; }
    [[nodiscard]] std::string label() const override { return accessibleName; }
    void draw(Painter& painter, Vec2 size) const override;
    // The offset when the children overflow the view by that much.
    [[nodiscard]] float offsetWithin(float overflow) const { return std::clamp(wanted, 0.0f, overflow); }

private:
    [[nodiscard]] bool takesDrags() const override { return true; }
    void dragged(const PointerEvent& event) override;
    bool wheelTurned(float notches) override;

    float wanted = 0;
};

} // namespace lw
