#include "drive/driver.h"
#include "drive/on_screen.h"
#include "engine/device/screen.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen_box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

#include <ranges>
#include <set>

// What the layout check counts as a text, a window and a covered control, on the canvas, y down.
namespace lw {
namespace {

// Rectangles that meet by less than this, in screen pixels either way, only touch.
constexpr float LEAST_OVERLAP_PIXELS = 2;
// Where a finger is tried on a control, as fractions of its visible part.
constexpr float ACROSS[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
constexpr float DOWN[] = {0.2f, 0.5f, 0.8f};

// A text or a window, and the rectangle that it is seen in. What lies within `owner` is its own.
struct Shown {
    const SceneObject* object;
    const SceneObject* owner;
    Box2 box;
    bool isWindow;
    bool isInWorld = false;
};

bool isWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* at = &object; at; at = at->parent().get())
        if (at == &ancestor)
            return true;
    return false;
}

Box2 visiblePart(const UiFrame& frame, Box2 local) {
    return frame.bounds(local).overlap(frame.clip);
}

bool isSeen(const PlacedElement& placed) {
    return placed.frame.opacity > 0 && !visiblePart(placed.frame, {{0, 0}, placed.frame.size}).isEmpty();
}

// The lines as they are drawn, less the leading above the first and below the last: not the rectangle that the
// text was given to fit in, which a stretched label makes far wider than its words.
Box2 inkOf(const Text& text, Vec2 size) {
    const FittedText& fitted = text.fittedTo(size);
    const float leading = (LINE_HEIGHT - 1) / 2 * fitted.size;
    return {fitted.box.min + Vec2(0, leading), fitted.box.max - Vec2(0, leading)};
}

// A themed panel that is no control's own face: a window, a dialog, a card or a read-out's backing.
bool isWindow(const UiElement& element) {
    const auto* image = dynamic_cast<const Image*>(&element);
    return image && image->shape == Image::Panel && !element.object().get<Control>();
}

// A window's frame that fills its object's parent, as a titled window's does, has the parent's contents before it.
// Whatever makes up one control is its own face.
const SceneObject* ownerOf(const PlacedElement& placed) {
    const SceneObject& object = placed.element->object();
    for (const SceneObject* at = &object; at; at = at->parent().get())
        if (const Ref<Control> control = at->get<Control>(); control && control->isLive())
            return at;
    const SceneObject* parent = object.parent().get();
    if (isWindow(*placed.element) && parent && !parent->get<Canvas>()) {
        const Box2 own = placed.frame.bounds();
        const Box2 room = frameOf(*parent).bounds();
        if (glm::all(glm::lessThan(glm::abs(own.min - room.min), Vec2(0.5f))) &&
            glm::all(glm::lessThan(glm::abs(own.max - room.max), Vec2(0.5f))))
            return parent;
    }
    return &object;
}

std::vector<Shown> textsAndWindows(const std::vector<PlacedElement>& elements) {
    std::vector<Shown> shown;
    for (const PlacedElement& placed : elements) {
        if (!isSeen(placed))
            continue;
        const UiElement& element = *placed.element;
        Box2 box;
        if (const auto* text = dynamic_cast<const Text*>(&element))
            box = text->shownText().empty() ? Box2{} : visiblePart(placed.frame, inkOf(*text, placed.frame.size));
        else if (isWindow(element) || !element.shownText().empty())
            box = visiblePart(placed.frame, {{0, 0}, placed.frame.size});
        if (!box.isEmpty())
            shown.push_back({&element.object(), ownerOf(placed), box, isWindow(element)});
    }
    return shown;
}

// Where the renderer draws a label or a mark, on the canvas; nothing when it is behind the camera.
template <class Drawn>
std::optional<Box2> canvasBoxOf(const Drawn& drawn, const Camera& camera) {
    const std::optional<Box2> onScreen = screenBoxOf(drawn, camera);
    if (!onScreen)
        return std::nullopt;
    const Vec2 a = screenToCanvas(onScreen->min);
    const Vec2 b = screenToCanvas(onScreen->max);
    return Box2{glm::min(a, b), glm::max(a, b)}.overlap({{0, 0}, Ui::canvasSize()});
}

void addWorldLabels(std::vector<Shown>& shown) {
    const Ref<Camera> camera = OnScreen::camera();
    if (!camera)
        return;
    for (const TextMesh* label : OnScreen::worldLabels())
        if (const std::optional<Box2> box = canvasBoxOf(*label, *camera); box && !box->isEmpty())
            shown.push_back({&label->object(), &label->object(), *box, false, true});
}

bool overlap(const Box2& a, const Box2& b) {
    const Vec2 shared = a.overlap(b).size() * Ui::pixelsPerUnit();
    return shared.x >= LEAST_OVERLAP_PIXELS && shared.y >= LEAST_OVERLAP_PIXELS;
}

// The innermost window that holds it, if any.
const SceneObject* windowHolding(const SceneObject& object, const std::set<const SceneObject*>& windows) {
    for (const SceneObject* at = &object; at; at = at->parent().get())
        if (windows.contains(at))
            return at;
    return nullptr;
}

// Each pair once, the one drawn first as `a`; labels in the world come after the interface, and are compared only
// with one another, as the interface is drawn over the world. A text in its own window, or a window in another, is
// where it belongs. Where two windows overlap, that one pair is reported rather than every pair of their contents.
std::vector<Driver::Overlap> overlapsAmong(const std::vector<Shown>& shown) {
    std::set<const SceneObject*> windows;
    for (const Shown& seen : shown)
        if (seen.isWindow)
            windows.insert(seen.owner);
    const auto nameOf = [&](const Shown& seen, const SceneObject* window) { return window ? window : seen.object; };

    std::vector<Driver::Overlap> found;
    std::set<std::pair<const SceneObject*, const SceneObject*>> reported;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& a = shown[i];
            const Shown& b = shown[j];
            if (a.isInWorld != b.isInWorld || isWithin(*a.object, *b.owner) || isWithin(*b.object, *a.owner) ||
                !overlap(a.box, b.box))
                continue;
            const SceneObject* windowOfA = windowHolding(*a.object, windows);
            const SceneObject* windowOfB = windowHolding(*b.object, windows);
            const bool apart = windowOfA != windowOfB && !(windowOfA && isWithin(*b.object, *windowOfA)) &&
                               !(windowOfB && isWithin(*a.object, *windowOfB));
            const SceneObject* first = apart ? nameOf(a, windowOfA) : a.object;
            const SceneObject* second = apart ? nameOf(b, windowOfB) : b.object;
            if (reported.insert({first, second}).second)
                found.push_back({first->path(), second->path()});
        }
    return found;
}

// The front element that a finger meets at that point of the canvas, as the pointer's hit test finds it: text lets
// a press through to a control underneath.
const PlacedElement* frontElementAt(const std::vector<PlacedElement>& elements, Vec2 point) {
    for (const PlacedElement& placed : elements | std::views::reverse) {
        if (!placed.element->blocksPointer || !placed.frame.clip.contains(point) ||
            dynamic_cast<const Text*>(placed.element))
            continue;
        if (Box2{{0, 0}, placed.frame.size}.contains(placed.frame.toLocal(point)))
            return &placed;
    }
    return nullptr;
}

// A blocker over the whole screen is a modal's, and dims all below it on purpose.
bool fillsScreen(const PlacedElement& placed) {
    const Box2 box = placed.frame.bounds();
    const Vec2 canvas = Ui::canvasSize();
    return box.min.x <= 0 && box.min.y <= 0 && box.max.x >= canvas.x && box.max.y >= canvas.y;
}

// Whether such a blocker is drawn after the control: all of it is dimmed then, also where the modal's own window lies
// over it.
bool isUnderABlocker(const std::vector<PlacedElement>& elements, const PlacedElement& control) {
    const auto later = elements.begin() + (&control - elements.data()) + 1;
    return std::any_of(later, elements.end(), [](const PlacedElement& placed) {
        return placed.element->blocksPointer && fillsScreen(placed);
    });
}

// What lies over some part of the control where a finger would meet it instead, if anything does.
const PlacedElement* coverOf(const std::vector<PlacedElement>& elements, const PlacedElement& control) {
    if (isUnderABlocker(elements, control))
        return nullptr;
    const Box2 box = visiblePart(control.frame, {{0, 0}, control.frame.size});
    const SceneObject& own = control.element->object();
    for (const float down : DOWN)
        for (const float across : ACROSS) {
            const PlacedElement* front = frontElementAt(elements, box.min + box.size() * Vec2(across, down));
            if (front && !isWithin(front->element->object(), own))
                return front;
        }
    return nullptr;
}

} // namespace

std::vector<Driver::LabelOverlap> Driver::worldLabelOverlaps() const {
    std::vector<Shown> labels;
    addWorldLabels(labels);
    std::vector<LabelOverlap> found;
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (overlap(labels[i].box, labels[j].box))
                found.push_back({labels[i].object->id(), labels[j].object->id()});
    return found;
}

std::vector<EntityId> Driver::worldLabelsUnder(const MeshRenderer& mark) const {
    const Ref<Camera> camera = OnScreen::camera();
    const std::optional<Box2> markBox = camera ? canvasBoxOf(mark, *camera) : std::nullopt;
    if (!markBox || markBox->isEmpty())
        return {};
    std::vector<Shown> labels;
    addWorldLabels(labels);
    std::vector<EntityId> under;
    for (const Shown& label : labels)
        if (overlap(label.box, *markBox))
            under.push_back(label.object->id());
    return under;
}

Driver::LayoutReport Driver::layout() const {
    const std::vector<PlacedElement> elements = placeElements();
    std::vector<Shown> shown = textsAndWindows(elements);
    addWorldLabels(shown);
    LayoutReport report{overlapsAmong(shown), {}};
    for (const PlacedElement& placed : elements) {
        const auto* control = dynamic_cast<const Control*>(placed.element);
        if (!control || !control->blocksPointer || !isSeen(placed))
            continue;
        if (const PlacedElement* cover = coverOf(elements, placed))
            report.covered.push_back({control->object().path(), control->label(), cover->element->object().path()});
    }
    return report;
}

} // namespace lw
