#include "game/interface/window_rules.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui.h"
#include "engine/ui/window_role.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

// Boxes that share less than this, in units either way, only touch.
constexpr float TOUCHING = 0.5f;
// A close that brings up another window in the newcomer's place is followed this many times at most.
constexpr int MOST_CLOSES_IN_TURN = 4;

bool overlap(const Box2& a, const Box2& b) {
    const Vec2 shared = a.overlap(b).size();
    return shared.x > TOUCHING && shared.y > TOUCHING;
}

// A view that fills the screen, such as the drone's equipment, dims all that it covers and leaves it as it was.
bool fillsScreen(const Box2& box) {
    const Vec2 canvas = Ui::canvasSize();
    return box.min.x <= TOUCHING && box.min.y <= TOUCHING && box.max.x >= canvas.x - TOUCHING &&
           box.max.y >= canvas.y - TOUCHING;
}

std::vector<WindowRole*> openOf(WindowRole::Kind kind) {
    std::vector<WindowRole*> open;
    for (WindowRole* window : WindowRole::live())
        if (window->kind == kind)
            open.push_back(window);
    return open;
}

// A window within another is part of it, and never takes its place.
bool isApart(const WindowRole& a, const WindowRole& b) {
    return &a != &b && !a.object().isWithin(b.object()) && !b.object().isWithin(a.object());
}

// Closes each of the player's windows that lies under the newcomer, then any that a close brought up there.
void takePlaceOf(const WindowRole& newcomer) {
    const Ref<SceneObject> place = newcomer.object();
    for (int turn = 0; turn < MOST_CLOSES_IN_TURN && place && place->isActive(); ++turn) {
        const Box2 box = frameOf(*place).bounds();
        if (fillsScreen(box))
            return;
        std::vector<std::function<void()>> closes;
        for (WindowRole* other : openOf(WindowRole::Opened))
            if (isApart(newcomer, *other) && other->close && overlap(box, frameOf(other->object()).bounds()))
                closes.push_back(other->close);
        if (closes.empty())
            return;
        for (const std::function<void()>& close : closes)
            close();
        // What a close brought up is seen at once, so that it does not count as a newcomer of its own.
        for (WindowRole* window : WindowRole::live())
            window->isSeenOpen = window->isSeenOpen || window != &newcomer;
    }
}

} // namespace

std::vector<Box2> WindowRules::openedBoxes() {
    std::vector<Box2> boxes;
    for (const WindowRole* window : openOf(WindowRole::Opened))
        boxes.push_back(frameOf(window->object()).bounds());
    return boxes;
}

bool WindowRules::isUnderOpenedWindow(const SceneObject& part) {
    const Box2 own = frameOf(part).bounds();
    return std::ranges::any_of(openedBoxes(), [&](const Box2& box) { return overlap(own, box); });
}

std::optional<float> WindowRules::shiftClearOfOpened(const Box2& box, float margin) {
    const std::vector<Box2> taken = openedBoxes();
    const auto isClear = [&](float across) {
        const Box2 at{box.min + Vec2(across, 0), box.max + Vec2(across, 0)};
        return at.min.x >= margin - TOUCHING && at.max.x <= Ui::canvasSize().x - margin + TOUCHING &&
               std::ranges::none_of(taken, [&](const Box2& each) { return overlap(at, each); });
    };
    std::vector<float> shifts{0};
    for (const Box2& each : taken) {
        shifts.push_back(each.min.x - margin / 2 - box.max.x);
        shifts.push_back(each.max.x + margin / 2 - box.min.x);
    }
    std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
    for (const float shift : shifts)
        if (isClear(shift))
            return shift;
    return std::nullopt;
}

// Of those that open in one frame, such as a page and the selection's panels that come up small beside it, the
// larger takes the place of the smaller.
void WindowRules::lateFrame() {
    std::vector<Ref<WindowRole>> newcomers;
    for (WindowRole* window : openOf(WindowRole::Opened))
        if (!window->isSeenOpen)
            newcomers.emplace_back(window);
    const auto area = [](const Ref<WindowRole>& window) {
        const Vec2 size = frameOf(window->object()).bounds().size();
        return size.x * size.y;
    };
    std::ranges::stable_sort(newcomers, std::ranges::greater{}, area);
    for (const Ref<WindowRole>& window : newcomers)
        if (window)
            window->isSeenOpen = true;
    for (const Ref<WindowRole>& window : newcomers)
        if (window && window->isLive())
            takePlaceOf(*window);
}

} // namespace lw
