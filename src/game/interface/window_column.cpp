#include "game/interface/window_column.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/control/run_state.h"
#include "game/interface/window_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace lw {
namespace {

// Boxes that share less than this, in units either way, only touch.
constexpr float TOUCHING = 0.5f;

Vec2 sizeOfPlace(const SceneObject& window) {
    const Ref<UiRect> rect = window.get<UiRect>();
    return rect ? rect->place.offsetMax - rect->place.offsetMin : Vec2{};
}

} // namespace

Box2 WindowColumn::room() const {
    const Vec2 canvas = Ui::canvasSize();
    Box2 room{{0, top}, {canvas.x, canvas.y - bottom}};
    if (RunState::gamePhase == RunState::GAME_PHASE_COMBAT)
        room.max.y = std::min(room.max.y, canvas.y * fightShare);
    for (const Ref<SceneObject>& object : above)
        if (object && object->isActive())
            room.min.y = std::max(room.min.y, frameOf(*object).bounds().max.y + gap);
    for (const Ref<SceneObject>& object : below)
        if (object && object->isActive())
            room.max.y = std::min(room.max.y, frameOf(*object).bounds().min.y - gap);
    return room;
}

Vec2 WindowColumn::sizeOf(const Member& member, const Placed& own, float cardWidth) const {
    if (!member.text)
        return own.size;
    const float textHeight = member.text->fittedTo({cardWidth - member.around.x, 0}).box.size().y;
    return {cardWidth, textHeight + member.around.y};
}

std::vector<std::size_t> WindowColumn::openInOrder() {
    if (placed.size() != windows.size()) {
        placed.resize(windows.size());
        for (std::size_t i = 0; i < windows.size(); ++i)
            placed[i].size = windows[i].window ? sizeOfPlace(*windows[i].window) : Vec2{};
    }
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const bool isOpen = windows[i].window && windows[i].window->isActive();
        if (isOpen && !placed[i].wasOpen)
            placed[i].openedAt = ++openings;
        placed[i].wasOpen = isOpen;
        if (isOpen)
            open.push_back(i);
    }
    std::ranges::sort(open, [&](std::size_t a, std::size_t b) {
        return windows[a].rank != windows[b].rank ? windows[a].rank < windows[b].rank
                                                  : placed[a].openedAt > placed[b].openedAt;
    });
    return open;
}

// Down one lane, and where the view is wide enough for two, down a second beside it; the lanes share the middle.
void WindowColumn::lateFrame() {
    const std::vector<std::size_t> open = openInOrder();
    const Box2 column = room();
    const float band = column.size().x - 2 * sides;
    // Cards take half the band when two lanes of them fit.
    const float cardWidth = band >= 2 * narrowestCard + gap ? std::min(widestCard, (band - gap) / 2)
                                                            : std::clamp(band, narrowestCard, widestCard);
    std::vector<Vec2> sizes;
    for (const std::size_t i : open)
        sizes.push_back(sizeOf(windows[i], placed[i], cardWidth));

    // The lane and the top of each window that shows.
    struct Slot {
        std::size_t lane;
        float y;
    };
    std::vector<Slot> slots;
    float y = column.min.y;
    float widthSoFar = 0;
    float laneWidth = 0;
    for (std::size_t k = 0; k < open.size(); ++k) {
        if (k > 0 && y + sizes[k].y > column.max.y) {
            widthSoFar += laneWidth + gap;
            if (widthSoFar + sizes[k].x > band || column.min.y + sizes[k].y > column.max.y)
                break;
            slots.push_back({slots.back().lane + 1, y = column.min.y});
            laneWidth = 0;
        } else {
            slots.push_back({k == 0 ? 0 : slots.back().lane, y});
        }
        laneWidth = std::max(laneWidth, sizes[k].x);
        y += sizes[k].y + gap;
    }
    const auto bottomOf = [&](std::size_t count) {
        float bottom = column.min.y;
        for (std::size_t k = 0; k < count; ++k)
            bottom = std::max(bottom, slots[k].y + sizes[k].y + gap);
        return bottom;
    };
    // The first has a slot always, as it is the one that matters most, though it may find no room clear of the
    // player's panels. If some must wait, the note of them needs room too.
    const float noteHeight = waitingNote ? sizeOfPlace(*waitingNote).y : 0;
    while (slots.size() > 1 && slots.size() < open.size() && bottomOf(slots.size()) + noteHeight > column.max.y)
        slots.pop_back();

    std::vector<float> laneWidths(slots.empty() ? 0 : slots.back().lane + 1, 0.0f);
    for (std::size_t k = 0; k < slots.size(); ++k)
        laneWidths[slots[k].lane] = std::max(laneWidths[slots[k].lane], sizes[k].x);
    std::vector<float> laneMiddles;
    float left = -(std::accumulate(laneWidths.begin(), laneWidths.end(), 0.0f) +
                   gap * static_cast<float>(std::max<std::size_t>(laneWidths.size(), 1) - 1)) /
                 2;
    for (const float width : laneWidths) {
        laneMiddles.push_back(left + width / 2);
        left += width + gap;
    }

    // On the canvas, where each then makes way for the player's panels, or waits if it has nowhere to go.
    const float middle = Ui::canvasSize().x / 2;
    std::vector<std::optional<Box2>> boxes;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const Vec2 corner{middle + laneMiddles[slots[k].lane] - sizes[k].x / 2, slots[k].y};
        boxes.emplace_back(Box2{corner, corner + sizes[k]});
    }
    // Those higher in the order have their places first.
    const auto placedBefore = [&](std::size_t own) {
        std::vector<Box2> others;
        for (std::size_t j = 0; j < own; ++j)
            if (boxes[j])
                others.push_back(*boxes[j]);
        return others;
    };
    for (std::size_t k = 0; k < boxes.size(); ++k)
        boxes[k] = clearPlace(*boxes[k], column, placedBefore(k));

    std::size_t waiting = 0;
    float noteTop = column.min.y;
    for (std::size_t k = 0; k < open.size(); ++k) {
        Place& place = windows[open[k]].window->get<UiRect>()->place;
        if (k < boxes.size() && boxes[k]) {
            place = Place::top(boxes[k]->centre().x - middle, boxes[k]->min.y, sizes[k].x, sizes[k].y);
            noteTop = std::max(noteTop, boxes[k]->max.y + gap);
        } else {
            place = Place::top(0, -(sizes[k].y + top), sizes[k].x, sizes[k].y);
            ++waiting;
        }
    }
    showWaiting(waiting, noteTop, column, placedBefore(boxes.size()));
}

std::optional<Box2> WindowColumn::clearPlace(const Box2& box, const Box2& column,
                                             const std::vector<Box2>& others) const {
    std::vector<Box2> taken = WindowRules::openedBoxes();
    taken.insert(taken.end(), others.begin(), others.end());
    for (Box2& each : taken)
        each = {each.min - gap, each.max + gap};
    const auto isClear = [&](const Box2& at) {
        return std::ranges::none_of(taken, [&](const Box2& each) {
            const Vec2 shared = at.overlap(each).size();
            return shared.x > TOUCHING && shared.y > TOUCHING;
        });
    };
    if (isClear(box))
        return box;

    // Beside or below whatever is in the way, and as little moved as it can be; rather aside than down, so that the
    // column keeps its order.
    std::vector<float> acrossShifts{0}, downShifts{0};
    for (const Box2& each : taken) {
        acrossShifts.push_back(each.min.x - box.max.x);
        acrossShifts.push_back(each.max.x - box.min.x);
        if (each.max.y > box.min.y)
            downShifts.push_back(each.max.y - box.min.y);
    }
    const Vec2 canvas = Ui::canvasSize();
    std::optional<Box2> nearest;
    float nearestDistance = 0;
    for (const float across : acrossShifts)
        for (const float down : downShifts) {
            const Box2 at{box.min + Vec2(across, down), box.max + Vec2(across, down)};
            const float distance = std::abs(across) + 2 * down;
            if ((nearest && distance >= nearestDistance) || at.min.x < margin - TOUCHING ||
                at.max.x > canvas.x - margin + TOUCHING || at.max.y > column.max.y + TOUCHING || !isClear(at))
                continue;
            nearest = at;
            nearestDistance = distance;
        }
    return nearest;
}

void WindowColumn::showWaiting(std::size_t count, float y, const Box2& column, const std::vector<Box2>& shown) {
    // Its activation is set once a frame, so that it is shown and hidden only when that changes.
    if (!waitingNote)
        return;
    if (count == 0) {
        waitingNote->hide();
        return;
    }
    const Vec2 size = sizeOfPlace(*waitingNote);
    const float middle = Ui::canvasSize().x / 2;
    const Box2 under{{middle - size.x / 2, y}, {middle + size.x / 2, y + size.y}};
    const std::optional<Box2> at = clearPlace(under, column, shown);
    waitingNote->setActive(at.has_value());
    if (!at)
        return;
    waitingNote->get<UiRect>()->place = Place::top(at->centre().x - middle, at->min.y, size.x, size.y);
    waitingCount->setText(fmt::format("{} more waiting", count));
}

} // namespace lw
