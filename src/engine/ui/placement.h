#pragma once

#include "engine/ui/ui_rect.h"

#include <vector>

// Works out where everything in the interface lies. Nothing is remembered between calls, so nothing can go stale, and
// objects that are inactive cost nothing.
namespace lw {

class UiElement;

// An object's own space, whose origin is its top left, as it lies on the canvas; and what it inherits.
struct UiFrame {
    glm::mat2 axes{1};
    Vec2 origin{};
    Vec2 size{};
    Box2 clip;
    float opacity = 1;
    float highlight = 0;

    [[nodiscard]] Vec2 toLocal(Vec2 canvasPoint) const { return glm::inverse(axes) * (canvasPoint - origin); }
    // On the canvas, of the whole rectangle or a part of it.
    [[nodiscard]] Box2 bounds() const { return bounds({{0, 0}, size}); }
    [[nodiscard]] Box2 bounds(Box2 local) const;
};

struct PlacedElement {
    UiElement* element = nullptr;
    UiFrame frame;
};

// The live elements of all canvases, back to front.
[[nodiscard]] std::vector<PlacedElement> placeElements();
// Of any object, active or not.
[[nodiscard]] UiFrame frameOf(const SceneObject& object);
// How far a scroll view's children reach beyond its bottom edge.
[[nodiscard]] float overflowOf(const SceneObject& scrollView, Vec2 size);

[[nodiscard]] Vec2 screenToCanvas(Vec2 screenPosition);
[[nodiscard]] Vec2 canvasToScreen(Vec2 canvasPoint);
[[nodiscard]] Box2 canvasToScreen(Box2 canvasBox);

} // namespace lw
