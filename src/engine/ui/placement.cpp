/*
 * Works out where UI objects lie on the canvas and in which order their elements are drawn.
 * Starting from the screen, each object's children get boxes from their places and layout, and
 * each box becomes a frame with a transform, clip and opacity derived from the parent's.
 * placeElements walks down from the root canvases and collects elements by sorting order, while
 * frameOf climbs the parents to find a single frame. Both use the same arranging functions, so
 * they agree on geometry. Canvas units have y pointing down; scene transforms and screen positions
 * have it pointing up.
 */
#include "engine/ui/placement.h"

#include "engine/device/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

#include <map>

namespace lw {
namespace {

constexpr float HOVER_HIGHLIGHT = 0.07f;
constexpr float PRESS_HIGHLIGHT = 0.26f;
constexpr float UNAVAILABLE_OPACITY = 0.42f;

// A child while it is being arranged. The place is a copy, so growToHoldText can alter it without
// touching the object's own.
struct Child {
    const SceneObject* object;
    Place place;
    Box2 box;

    // Differing anchors tie the size to the parent, so in a line such a child shares the spare
    // room instead of keeping its own size.
    [[nodiscard]] bool stretches(int axis) const { return place.anchorMin[axis] != place.anchorMax[axis]; }
};

void growToHoldText(Child& child) {
    const Ref<Text> text = child.object->get<Text>();
    if (!text || text->style.fit != TextFit::Grow)
        return;
    // The text is fitted to the box as placed, then the bottom edge moves to the height it needs.
    child.box.max.y = child.box.min.y + text->fittedTo(child.box.size()).box.size().y;
    // With equal anchors the child no longer counts as stretching vertically, so a column keeps
    // the text's height instead of sharing out room for it.
    child.place.anchorMax.y = child.place.anchorMin.y;
}

// What each child that shares the room takes of `spare`: an equal part, but none less than its least. Those that would
// fall short are given their least first, and the others share what is left.
std::vector<float> sharesOf(const std::vector<Child>& children, int along, float spare) {
    // Minus one marks a share not yet settled. Children that do not stretch keep it, and their
    // entry is not read.
    std::vector<float> shares(children.size(), -1);
    // With 300 to spare and leasts of 200, 0 and 0, the first part is 100, so the first child is
    // given 200. The next round splits the remaining 100 into 50 and 50. Each further round
    // settles at least one child, so the loop ends.
    for (bool settling = true; settling;) {
        settling = false;
        int sharing = 0;
        for (std::size_t i = 0; i < children.size(); ++i)
            sharing += children[i].stretches(along) && shares[i] < 0;
        // The leasts may add up to more than there is, leaving spare below zero; the others then
        // get nothing rather than a negative size.
        const float part = sharing > 0 ? std::max(spare, 0.0f) / static_cast<float>(sharing) : 0;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (!children[i].stretches(along) || shares[i] >= 0 || children[i].place.least <= part)
                continue;
            shares[i] = children[i].place.least;
            spare -= shares[i];
            settling = true;
        }
        if (!settling)
            for (std::size_t i = 0; i < children.size(); ++i)
                if (children[i].stretches(along) && shares[i] < 0)
                    shares[i] = part;
    }
    return shares;
}

void arrangeInLine(const Layout& layout, const Box2& room, std::vector<Child>& children) {
    const int along = layout.kind == Layout::Row ? 0 : 1;
    const int across = 1 - along;
    // Needs at least one child, or the unsigned count would wrap; arrangeChildren checks this.
    float spare = room.size()[along] - layout.spacing * static_cast<float>(children.size() - 1);
    int stretching = 0;
    for (const Child& child : children) {
        if (child.stretches(along))
            ++stretching;
        else
            spare -= child.box.size()[along];
    }
    // Children too large for the room start at its near edge and run over the far one.
    spare = std::max(spare, 0.0f);
    const std::vector<float> shares = sharesOf(children, along, spare);

    // Alignment matters only when nothing stretches, since stretching children use up the room. In
    // a room of 200, two children of 50 with spacing 10 leave 90, and a fraction of one half
    // starts them at 45.
    float cursor = room.min[along] + (stretching > 0 ? 0 : spare * fractionOf(layout.along));
    for (std::size_t i = 0; Child & child : children) {
        Vec2 size = child.box.size();
        if (child.stretches(along))
            size[along] = shares[i];
        ++i;
        // A child that stretches across keeps the position its own place gave it.
        if (!child.stretches(across))
            child.box.min[across] = room.min[across] + (room.size() - size)[across] * fractionOf(layout.across);
        child.box.min[along] = cursor;
        // Set after both coordinates of min, because the far corner follows from them.
        child.box.max = child.box.min + size;
        cursor += size[along] + layout.spacing;
    }
}

void arrangeInGrid(const Layout& layout, const Box2& room, std::vector<Child>& children) {
    const int columns = std::max(layout.columns, 1);
    // Rows are rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const Vec2 counts(columns, (static_cast<int>(children.size()) + columns - 1) / columns);
    // The gaps come off first: a width of 320 with 3 columns and spacing 10 gives cells 100 wide.
    Vec2 cell = (room.size() - layout.spacing * (counts - 1.0f)) / counts;
    if (layout.rowHeight > 0)
        cell.y = layout.rowHeight;
    for (int i = 0; Child & child : children) {
        const Vec2 corner = room.min + Vec2(i % columns, i / columns) * (cell + layout.spacing);
        // The place is applied again with the cell as its room, replacing the box found earlier.
        child.box = child.place.within({corner, corner + cell});
        ++i;
    }
}

// The active children, and `extra` even if it is not, with their boxes before any scrolling.
std::vector<Child> arrangeChildren(const SceneObject& parent, Vec2 size, const SceneObject* extra = nullptr) {
    const Ref<Layout> layout = parent.get<Layout>();
    // Keeps the strip at the right of a scroll view free of content.
    if (parent.get<ScrollView>())
        size.x -= ScrollView::GUTTER;
    const Box2 room = Box2{{0, 0}, size}.inset(layout ? layout->padding : 0);

    std::vector<Child> children;
    for (const SceneObject* object : parent.children()) {
        if (!object->isActiveSelf() && object != extra)
            continue;
        const Ref<UiRect> rect = object->get<UiRect>();
        const Place place = rect ? rect->place : Place{};
        // Texts grow before the layout runs, because a line layout reads the box sizes.
        growToHoldText(children.emplace_back(Child{object, place, place.within(room)}));
    }
    if (layout && layout->isComponentEnabled() && !children.empty())
        (layout->kind == Layout::Grid ? arrangeInGrid : arrangeInLine)(*layout, room, children);
    return children;
}

float overflowOf(const SceneObject& parent, const std::vector<Child>& children, Vec2 size) {
    const Ref<Layout> layout = parent.get<Layout>();
    // Starting from the object's own height keeps the result from going below zero. Content
    // reaching down to 500 in a height of 300 overflows by 200.
    float bottom = size.y;
    for (const Child& child : children)
        bottom = std::max(bottom, child.box.max.y + (layout ? layout->padding : 0));
    return bottom - size.y;
}

// What the children of an object start from: its own frame, clipped and scrolled.
UiFrame contentFrame(const SceneObject& object, UiFrame frame, const std::vector<Child>& children) {
    if (const Ref<ScrollView> view = object.get<ScrollView>()) {
        // Taken before the origin moves: the clip belongs to the view, which stays where it is
        // while its content scrolls.
        frame.clip = frame.clip.overlap(frame.bounds());
        // The shift follows the frame's own vertical axis, so a rotated view scrolls along itself.
        frame.origin -= frame.axes * Vec2(0, view->offsetWithin(overflowOf(object, children, frame.size)));
    }
    return frame;
}

UiFrame screenFrame() {
    return {.size = Ui::canvasSize(), .clip = {{0, 0}, Ui::canvasSize()}};
}

glm::mat2 localAxes(const SceneObject& object) {
    const Vec3 right = object.localRotation() * WORLD_RIGHT * object.localScale().x;
    const Vec3 up = object.localRotation() * WORLD_UP * object.localScale().y;
    // The columns are the directions of right and down. Flipping y negates the vertical parts, and
    // down is the opposite of up, which leaves the signs as here; an unrotated object of scale 1
    // gets the identity.
    return {right.x, -right.y, -up.x, up.y};
}

UiFrame childFrame(const UiFrame& parent, const Child& child) {
    const SceneObject& object = *child.object;
    const Ref<UiRect> rect = object.get<UiRect>();
    const glm::mat2 axes = localAxes(object);
    const Vec2 shift{object.localPosition().x, -object.localPosition().y};

    // Starting from a copy passes the parent's clip, opacity and highlight on to the child.
    UiFrame frame = parent;
    frame.size = glm::max(child.box.size(), 0.0f);
    const Vec2 pivot = frame.size * (rect ? rect->pivot : Vec2(0.5f));
    frame.axes = parent.axes * axes;
    // Keeps the pivot in place under rotation and scale. For a size of 100, a pivot at 50 and a
    // scale of 2, pivot - axes * pivot is -50, so the box grows by 50 on each side.
    frame.origin = parent.origin + parent.axes * (child.box.min + shift + pivot - axes * pivot);
    if (rect)
        frame.opacity *= rect->opacity;
    // Comes after size, axes and origin, which bounds() reads. The clip is an upright box, so a
    // rotated element clips to the box around it.
    if (rect && rect->clips)
        frame.clip = frame.clip.overlap(frame.bounds());
    return frame;
}

// Runs before the object's elements are stored and its children visited, so a button's label dims
// and lights up with it. Opacity multiplies with what was inherited, while a button's highlight
// replaces it.
void showControlState(const SceneObject& object, UiFrame& frame) {
    const Ref<Control> control = object.get<Control>();
    if (control && !control->isInteractable())
        frame.opacity *= control->dimsWhenUnavailable ? UNAVAILABLE_OPACITY : 1;
    else if (control && object.get<Button>())
        frame.highlight = control->isPressed() ? PRESS_HIGHLIGHT : control->isHovered() ? HOVER_HIGHLIGHT : 0;
}

bool isRootCanvas(const SceneObject& object) {
    // A canvas below another one is reached through its parent; treating it as a root as well
    // would place its elements twice.
    return object.get<Canvas>() && !(object.parent() && object.parent()->getInParents<Canvas>());
}

// Gathers the elements of the canvases, each with the sorting order in force where it lies.
class Collector {
public:
    void visit(const SceneObject& object, UiFrame frame, int order) {
        if (const Ref<Canvas> canvas = object.get<Canvas>()) {
            // Leaves out the canvas together with everything below it.
            if (!canvas->isLive())
                return;
            if (canvas->overrideSorting) {
                // The new order holds for the canvas and its descendants. Resetting the clip lets
                // it reach outside a scroll view that contains it.
                order = canvas->sortingOrder;
                frame.clip = screenFrame().clip;
            }
        }
        showControlState(object, frame);
        // An object's elements are stored before its children's, so within one sorting order
        // children are drawn over their parent.
        for (Component* component : object.components())
            if (auto* element = dynamic_cast<UiElement*>(component); element && element->isLive())
                layers[order].push_back({element, frame});
        if (object.children().empty())
            return;
        const std::vector<Child> children = arrangeChildren(object, frame.size);
        const UiFrame content = contentFrame(object, frame, children);
        for (const Child& child : children)
            visit(*child.object, childFrame(content, child), order);
    }

    [[nodiscard]] std::vector<PlacedElement> backToFront() const {
        std::vector<PlacedElement> all;
        // The map runs from the lowest order to the highest, so higher orders end up in front.
        for (const auto& [order, layer] : layers)
            all.insert(all.end(), layer.begin(), layer.end());
        return all;
    }

private:
    std::map<int, std::vector<PlacedElement>> layers;
};

} // namespace

Box2 UiFrame::bounds(Box2 local) const {
    const Vec2 centre = origin + axes * local.centre();
    // Absolute axes give the upright box around a rotated one: a square of 100 turned by 45
    // degrees has half extents of about 70.7.
    const Vec2 half = glm::mat2(glm::abs(axes[0]), glm::abs(axes[1])) * local.size() * 0.5f;
    return {centre - half, centre + half};
}

std::vector<PlacedElement> placeElements() {
    std::vector<Canvas*> canvases(Canvas::live().begin(), Canvas::live().end());
    // Canvases with the same sorting order are drawn in order of creation.
    std::ranges::sort(canvases, {}, &Canvas::creationOrder);
    Collector collector;
    for (const Canvas* canvas : canvases)
        if (isRootCanvas(canvas->object()))
            collector.visit(canvas->object(), screenFrame(), canvas->sortingOrder);
    return collector.backToFront();
}

UiFrame frameOf(const SceneObject& object) {
    // Ends the climb. Each level above is arranged anew, so a call costs more the deeper the
    // object lies.
    if (!object.parent() || isRootCanvas(object))
        return screenFrame();
    const SceneObject& parent = *object.parent();
    const UiFrame frame = frameOf(parent);
    // The object is passed as the extra child so that an inactive one gets a frame too, as if it
    // were taking part in the layout. List rows that are hidden can be measured this way.
    const std::vector<Child> children = arrangeChildren(parent, frame.size, &object);
    const auto child = std::ranges::find(children, &object, &Child::object);
    return child == children.end() ? frame : childFrame(contentFrame(parent, frame, children), *child);
}

float overflowOf(const SceneObject& scrollView, Vec2 size) {
    // Uses boxes from before scrolling, so the result does not depend on the current offset.
    return overflowOf(scrollView, arrangeChildren(scrollView, size), size);
}

Vec2 screenToCanvas(Vec2 screenPosition) {
    // On a screen 1080 high with 2 pixels per unit, the position (200, 880) becomes (100, 100).
    return Vec2(screenPosition.x, Screen::size().y - screenPosition.y) / Ui::pixelsPerUnit();
}

Vec2 canvasToScreen(Vec2 canvasPoint) {
    const Vec2 pixels = canvasPoint * Ui::pixelsPerUnit();
    return {pixels.x, Screen::size().y - pixels.y};
}

Box2 canvasToScreen(Box2 canvasBox) {
    // Flipping y swaps top and bottom, so the canvas box's lower edge supplies the minimum on the
    // screen.
    return {canvasToScreen(Vec2(canvasBox.min.x, canvasBox.max.y)),
            canvasToScreen(Vec2(canvasBox.max.x, canvasBox.min.y))};
}

} // namespace lw
