/*
 * Ties placement, pointer routing and painting together for the whole interface. Queries and
 * drawing place the elements anew on each call, while the router keeps the state of presses
 * between frames. Screen positions are in pixels and placement is in canvas units; pixelsPerUnit
 * links the two.
 */
#include "engine/ui/ui.h"

#include "engine/core/class_wide.h"

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_router.h"

namespace lw::Ui {
namespace {

constexpr Vec2 SMALLEST_CANVAS{960, 720};
constexpr int ATLAS_SIDE = 2048;

PointerRouter router;
LW_CLASS_WIDE(router);

Box2 visiblePart(const UiFrame& frame) {
    return frame.bounds().overlap(frame.clip);
}

// The middle if that is free, or else somewhere nearer an edge.
std::optional<Vec2> findPressPoint(const std::vector<PlacedElement>& elements, const Control& control, Box2 box) {
    // For a box 100 wide and 40 high these are (50, 20), (15, 20), (85, 20), (50, 6) and (50, 34)
    // from its corner. A child control in the middle takes the hit there, so the other points may
    // still reach this one.
    constexpr Vec2 TRIES[] = {{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}};
    for (const Vec2 fraction : TRIES) {
        const Vec2 point = box.min + box.size() * fraction;
        if (hitTest(elements, point).control.get() == &control)
            return point;
    }
    return std::nullopt;
}

void paint(const std::vector<PlacedElement>& elements, UiDrawList& list, GlyphAtlas& atlas, float scale) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    list.atlas = &atlas;
    Painter painter(list, atlas, scale);
    for (const PlacedElement& placed : elements) {
        if (placed.frame.opacity <= 0 || visiblePart(placed.frame).isEmpty())
            continue;
        painter.beginElement(placed);
        placed.element->runGuarded("draw", [&] { placed.element->draw(painter, placed.frame.size); });
    }
}

} // namespace

bool isOverUi(Vec2 screenPosition) {
    // The router is asked first, because a hit test alone would miss a press whose element has
    // since gone.
    return router.holdsPressAt(screenPosition) || hitTest(placeElements(), screenPosition).isOverUi;
}

bool tookWheel() {
    return router.tookWheel();
}

bool isHiddenAnywhere(std::span<const Vec2> screenPositions) {
    constexpr float FAINTEST_COVER = 0.3f;
    const auto hides = [](const UiElement& element) {
        if (const auto* image = dynamic_cast<const Image*>(&element))
            return std::max(image->color.a, image->edgeColor.a) >= FAINTEST_COVER;
        return dynamic_cast<const RawImage*>(&element) || dynamic_cast<const Drawing*>(&element);
    };
    const std::vector<PlacedElement> elements = placeElements();
    return std::ranges::any_of(screenPositions, [&](Vec2 screenPosition) {
        const Vec2 point = screenToCanvas(screenPosition);
        return std::ranges::any_of(elements, [&](const PlacedElement& placed) {
            const UiFrame& frame = placed.frame;
            // The clip is tested on the canvas, but the rectangle in the element's own space, so a
            // turned element covers only its real area and not its bounds.
            return frame.opacity > 0 && frame.clip.contains(point) &&
                   Box2{{0, 0}, frame.size}.contains(frame.toLocal(point)) && hides(*placed.element);
        });
    });
}

bool isPointerOverUi() {
    return isOverUi(Input::mousePosition());
}

float pixelsPerUnit() {
    // The smaller scale wins, so the canvas has at least the smallest size both ways. A screen of
    // 1920 by 1080 gives 2 and 1.5, so 1.5 pixels to a unit and a canvas of 1280 by 720.
    const Vec2 scales = Screen::size() / SMALLEST_CANVAS;
    return std::min(scales.x, scales.y);
}

Vec2 canvasSize() {
    return Screen::size() / pixelsPerUnit();
}

std::vector<VisibleText> visibleTexts() {
    std::vector<VisibleText> texts;
    for (const auto& [element, frame] : placeElements())
        if (!element->shownText().empty() && frame.opacity > 0 && !visiblePart(frame).isEmpty())
            texts.push_back({element->object(), std::string(element->shownText()), canvasToScreen(visiblePart(frame))});
    return texts;
}

std::vector<VisibleControl> visibleControls() {
    const std::vector<PlacedElement> elements = placeElements();
    std::vector<VisibleControl> controls;
    for (const auto& [element, frame] : elements) {
        auto* control = dynamic_cast<Control*>(element);
        if (!control || visiblePart(frame).isEmpty())
            continue;
        const Box2 box = canvasToScreen(visiblePart(frame));
        const std::optional<Vec2> point = findPressPoint(elements, *control, box);
        // A covered control is still listed, but as not reachable and with the middle of its box
        // as the press point.
        controls.push_back({control, box, point && control->isInteractable(), point.value_or(box.centre())});
    }
    return controls;
}

const UiDrawList& draw(int pixelHeight) {
    static GlyphAtlas atlas(ATLAS_SIDE, 1);
    static UiDrawList list;
    const std::vector<PlacedElement> elements = placeElements();
    const float scale = static_cast<float>(pixelHeight) / canvasSize().y;
    paint(elements, list, atlas, scale);
    // Sizes that are no longer in use pile up as the window is resized.
    if (atlas.isFull()) {
        atlas.clear();
        paint(elements, list, atlas, scale);
    }
    return list;
}

void dispatchEvents() {
    router.dispatch();
}

void reset() {
    // Drops presses and hovering without telling the controls: no pointerUp or pointerCrossed is
    // sent.
    router = {};
}

} // namespace lw::Ui
