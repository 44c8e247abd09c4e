#pragma once

#include "engine/ui/ui_element.h"

#include <functional>

namespace lw {

// A tick box at the left of its rectangle, all of which can be pressed.
class Toggle : public Control {
public:
    static constexpr float BOX_SIZE = 28;

    ControlStyle style;
    // Only for changes that the player makes.
    std::function<void(bool on)> onChange;

    [[nodiscard]] bool isOn() const { return on; }
    void setOn(bool value) { on = value; }

    [[nodiscard]] std::string_view kind() const override { return "toggle"; }
    void draw(Painter& painter, Vec2 size) const override;

private:
    void clicked() override;

    bool on = false;
};

} // namespace lw
