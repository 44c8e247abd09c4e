#include "game/interface/window_column.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/control/game_settings_script.h"

#include <fmt/format.h>

#include <algorithm>

namespace lw {
namespace {

Vec2 sizeOfPlace(const SceneObject& window) {
    const Ref<UiRect> rect = window.get<UiRect>();
    return rect ? rect->place.offsetMax - rect->place.offsetMin : Vec2{};
}

} // namespace

Box2 WindowColumn::room() const {
    const Vec2 canvas = Ui::canvasSize();
    Box2 room{{0, top}, {canvas.x, canvas.y - bottom}};
    if (GameSettingsScript::gamePhase == GameSettingsScript::GAME_PHASE_COMBAT)
        room.max.y = std::min(room.max.y, canvas.y / 2);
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

void WindowColumn::lateFrame() {
    const std::vector<std::size_t> open = openInOrder();
    const Box2 column = room();
    const float cardWidth = std::clamp(column.size().x - 2 * sides, narrowestCard, widestCard);
    std::vector<Vec2> sizes;
    for (const std::size_t i : open)
        sizes.push_back(sizeOf(windows[i], placed[i], cardWidth));

    // The first always shows: it is the one that matters most. If some must wait, the note of them needs room too.
    std::vector<float> tops{column.min.y};
    while (tops.size() <= open.size() && (tops.size() == 1 || tops.back() + sizes[tops.size() - 1].y <= column.max.y))
        tops.push_back(tops.back() + sizes[tops.size() - 1].y + gap);
    std::size_t shown = tops.size() - 1;
    const float noteHeight = waitingNote ? sizeOfPlace(*waitingNote).y : 0;
    while (shown > 1 && shown < open.size() && tops[shown] + noteHeight > column.max.y)
        --shown;

    for (std::size_t k = 0; k < open.size(); ++k)
        windows[open[k]].window->get<UiRect>()->place =
            Place::top(0, k < shown ? tops[k] : -(sizes[k].y + top), sizes[k].x, sizes[k].y);
    showWaiting(open.size() - shown, tops[shown]);
}

void WindowColumn::showWaiting(std::size_t count, float y) {
    if (!waitingNote)
        return;
    waitingNote->setActive(count > 0);
    if (count == 0)
        return;
    const Vec2 size = sizeOfPlace(*waitingNote);
    waitingNote->get<UiRect>()->place = Place::top(0, y, size.x, size.y);
    waitingCount->setText(fmt::format("{} more waiting", count));
}

} // namespace lw
