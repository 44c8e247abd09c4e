#pragma once

#include "engine/ui/icon.h"
#include "engine/ui/ui_element.h"

#include <functional>

namespace lw {

// A flat shape. One that is fully transparent still blocks the pointer.
class Image : public UiElement {
public:
    // A Panel has its top right corner cut. Discs and icons are centred and as large as fits.
    enum Shape { Rectangle, Panel, Disc, Symbol };

    explicit Image(Color color = {}, Shape shape = Rectangle) : color(color), shape(shape) {}
    Image(Icon icon, Color color) : color(color), shape(Symbol), icon(icon) {}

    Color color;
    Shape shape;
    Icon icon = Icon::Close;
    // The outline lies inside the shape.
    Color edgeColor{0, 0, 0, 0};
    float edgeWidth = 1.5f;
    float cornerCut = 12;
    // How much of a rectangle is filled, from the left.
    float fillAmount = 1;

    void setColor(Color value) { color = value; }
    void draw(Painter& painter, Vec2 size) const override;
};

// Shows a picture or, when it has none, what a camera renders to its texture. With neither it shows nothing.
class RawImage : public UiElement {
public:
    explicit RawImage(PicturePtr picture = nullptr) : picture(std::move(picture)) {}

    PicturePtr picture;
    Ref<Camera> camera;
    // Multiplies what is shown.
    Color color;
    // The part that is shown, from the top left.
    Box2 uv{{0, 0}, {1, 1}};
    // Fits a picture inside the rectangle instead of stretching it.
    bool keepsAspect = false;

    void draw(Painter& painter, Vec2 size) const override;
};

// Free-hand lines and shapes: traces, dials, diagrams. `paint` runs whenever a frame is drawn, and only then.
class Drawing : public UiElement {
public:
    using Paint = std::function<void(Painter& painter, Vec2 size)>;

    explicit Drawing(Paint paint) : paint(std::move(paint)) {}

    Paint paint;

    void draw(Painter& painter, Vec2 size) const override { paint(painter, size); }
};

} // namespace lw
