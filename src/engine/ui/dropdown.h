#pragma once

#include "engine/ui/text.h"

#include <functional>
#include <vector>

namespace lw {

// Shows the chosen one of several options, and opens a list of them over everything else when pressed.
class Dropdown : public Control {
public:
    ControlStyle style;
    std::vector<std::string> options;
    // Only for changes that the player makes.
    std::function<void(int index)> onChange;

    // The chosen option's index, which is kept within the options.
    [[nodiscard]] int value() const;
    void setValue(int index) { chosen = index; }

    [[nodiscard]] std::string_view kind() const override { return "dropdown"; }
    void draw(Painter& painter, Vec2 size) const override;
    // The chosen option.
    [[nodiscard]] std::string_view shownText() const override;

private:
    void onDisable() override { close(); }
    void clicked() override;
    void addOption(SceneObject& parent, int index);
    void choose(int index);
    void close();

    int chosen = 0;
    Ref<SceneObject> list;
    mutable FittedText caption;
};

} // namespace lw
