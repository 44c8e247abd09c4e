#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/ui_rect.h"

#include <span>
#include <string>
#include <vector>

namespace lw {
class Control;
struct UiDrawList;
} // namespace lw

// The interface as a whole. Nothing is laid out until one of these needs it.
namespace lw::Ui {

// Whether the interface keeps a press at this screen position from the world. One that began on an element stays
// the interface's until it is over, even if that element has gone by then.
[[nodiscard]] bool isOverUi(Vec2 screenPosition);
// The same at the mouse's position.
[[nodiscard]] bool isPointerOverUi();
// Whether a control of the interface, such as a list, took this frame's turn of the wheel; if not, it is the world's.
[[nodiscard]] bool tookWheel();
// Whether something of the interface that the eye meets, a panel or a picture, is drawn over any of these screen
// positions. Texts, clear blockers and faint veils do not count.
[[nodiscard]] bool isHiddenAnywhere(std::span<const Vec2> screenPositions);

// Screen pixels to a unit, and the screen's size in units.
[[nodiscard]] float pixelsPerUnit();
[[nodiscard]] Vec2 canvasSize();

struct VisibleText {
    Ref<SceneObject> object;
    std::string text;
    Box2 screenBox;
};

struct VisibleControl {
    Ref<Control> control;
    Box2 screenBox;
    // A screen position at which a press would reach it; not set when it is covered or not interactable.
    bool isReachable = false;
    Vec2 pressPoint{};
};

// Those on the screen, in the order in which they are drawn.
[[nodiscard]] std::vector<VisibleText> visibleTexts();
[[nodiscard]] std::vector<VisibleControl> visibleControls();

// For a target that is `pixelHeight` high and has the screen's aspect. The list is good until the next call.
[[nodiscard]] const UiDrawList& draw(int pixelHeight);

// For the engine.
void dispatchEvents();
void reset();

} // namespace lw::Ui
