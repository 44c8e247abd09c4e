#pragma once

#include "engine/scene/component.h"
#include "engine/ui/font.h"

// The interface is laid out in units, of which the screen is 720 high and at least 960 wide. Within it x runs right
// and y DOWN. Only what is called a screen position is in pixels from the bottom left, as the pointer is.
namespace lw {

struct Box2 {
    Vec2 min{};
    Vec2 max{};

    [[nodiscard]] Vec2 size() const { return max - min; }
    [[nodiscard]] Vec2 centre() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    [[nodiscard]] bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    [[nodiscard]] Box2 inset(float by) const { return {min + by, max - by}; }
    [[nodiscard]] Box2 overlap(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Box2&) const = default;
};

// Where an element lies in its parent: each corner is an anchor, as a fraction of the parent, plus an offset.
struct Place {
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 offsetMin{0};
    Vec2 offsetMax{0};
    // For a child that shares the room of a row or a column: the least that it takes along the line.
    float least = 0;

    // The whole parent, less margins.
    [[nodiscard]] static Place fill(float margin = 0) { return fill(margin, margin, margin, margin); }
    [[nodiscard]] static Place fill(float left, float top, float right, float bottom);

    // A fixed size at a corner, an edge's middle or the centre. From an edge, x and y count inwards; from the middle,
    // right and down. A width or height of 0 stretches across the parent, with x or y as the margin at both ends.
    [[nodiscard]] static Place topLeft(float x, float y, float w, float h) { return at({0, 0}, {x, y}, {w, h}); }
    [[nodiscard]] static Place top(float x, float y, float w, float h) { return at({0.5f, 0}, {x, y}, {w, h}); }
    [[nodiscard]] static Place topRight(float x, float y, float w, float h) { return at({1, 0}, {x, y}, {w, h}); }
    [[nodiscard]] static Place left(float x, float y, float w, float h) { return at({0, 0.5f}, {x, y}, {w, h}); }
    [[nodiscard]] static Place centre(float x, float y, float w, float h) { return at({0.5f, 0.5f}, {x, y}, {w, h}); }
    [[nodiscard]] static Place right(float x, float y, float w, float h) { return at({1, 0.5f}, {x, y}, {w, h}); }
    [[nodiscard]] static Place bottomLeft(float x, float y, float w, float h) { return at({0, 1}, {x, y}, {w, h}); }
    [[nodiscard]] static Place bottom(float x, float y, float w, float h) { return at({0.5f, 1}, {x, y}, {w, h}); }
    [[nodiscard]] static Place bottomRight(float x, float y, float w, float h) { return at({1, 1}, {x, y}, {w, h}); }
    [[nodiscard]] static Place at(Vec2 anchor, Vec2 offset, Vec2 size);

    // For a child of a row or a column, which decides where it goes. 0 takes a share of the room that is left.
    [[nodiscard]] static Place cell(float w = 0, float h = 0) { return centre(0, 0, w, h); }
    [[nodiscard]] Place atLeast(float length) const {
        Place result = *this;
        result.least = length;
        return result;
    }
    // Between fractions of the parent, less a margin.
    [[nodiscard]] static Place between(Vec2 from, Vec2 to, float margin = 0);

    [[nodiscard]] Box2 within(const Box2& parent) const;
};

// An interface object's rectangle. An object without one fills its parent. The object's local transform acts on top:
// its position shifts it (in units, y UP), and its scale and its turn about z (anticlockwise) act about the pivot.
class UiRect : public Component {
public:
    explicit UiRect(Place place = {}) : place(place) {}

    Place place;
    Vec2 pivot{0.5f};
    // Both apply to the descendants too. What is fully transparent still takes presses.
    float opacity = 1;
    bool clips = false;

    // These lay out the object's parents, active or not, each time that they are called.
    [[nodiscard]] Vec2 size() const;
    [[nodiscard]] Box2 screenBox() const;
    [[nodiscard]] Vec2 screenPosition() const { return screenBox().centre(); }
    // Keeps the centre where it is.
    void setSize(Vec2 size);
    // Moves the centre there, by way of the object's local position.
    void setScreenPosition(Vec2 position);
};

// Arranges the object's active children. A grid's cells are all alike: `columns` across and `rowHeight` high, or
// sharing the height when that is 0.
class Layout : public Component {
public:
    enum Kind { Row, Column, Grid };

    explicit Layout(Kind kind, float spacing = 0) : kind(kind), spacing(spacing) {}

    Kind kind;
    float spacing;
    float padding = 0;
    // Where children of fixed size gather along the row or column, and where each lies across it.
    Align along = Align::Start;
    Align across = Align::Centre;
    int columns = 1;
    float rowHeight = 0;
};

} // namespace lw
