/*
 * Draws the closed dropdown and, when it is clicked, builds the open list as child objects: a
 * canvas, a button behind it that closes it, and a scrolling column with a button for each option.
 * Picking one goes through choose(), which closes the list and then reports the change. Whether a
 * list is open is known only from `list`, which draw() reads too.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/handler.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

#include <fmt/format.h>
#include <utility>

namespace lw {
namespace {

constexpr int LIST_SORTING_ORDER = 30000;
constexpr float OPTION_HEIGHT = 44;
constexpr float LIST_PADDING = 4;
constexpr float TEXT_MARGIN = 14;
constexpr float ARROW_ROOM = 40;
// Half a row shows that there are more.
constexpr float MOST_OPTIONS_SHOWN = 6.5f;

} // namespace

int Dropdown::value() const {
    // The lower bound is applied last, so empty options give 0, not -1. With three options a
    // `chosen` of 5 reads as 2, while `chosen` itself stays 5.
    return std::max(0, std::min(chosen, static_cast<int>(options.size()) - 1));
}

std::string_view Dropdown::shownText() const {
    return options.empty() ? std::string_view() : options[value()];
}

void Dropdown::draw(Painter& painter, Vec2 size) const {
    const bool isLit = list || isHovered() || isPressed();
    painter.panel({{0, 0}, size}, style.cornerCut, style.fill, isLit ? style.accent : style.edge);
    caption.fit(shownText(), {style.font, style.textSize}, size - Vec2(TEXT_MARGIN + ARROW_ROOM, 0));
    painter.text(caption, style.font, style.text, {TEXT_MARGIN, 0});
    painter.icon(list ? Icon::ChevronUp : Icon::ChevronDown, {size.x - ARROW_ROOM / 2, size.y / 2}, 20, style.accent);
}

void Dropdown::clicked() {
    giveClickFeedback();
    // Drops a list that is still open, since `list` can hold only one.
    close();
    list = object().addChild("List");
    // Without the override, a canvas inside another would leave the sorting as it is.
    list->add<Canvas>(LIST_SORTING_ORDER).overrideSorting = true;

    // Made before the sheet, so that it lies beneath the options and gets just the presses that
    // miss them.
    SceneObject& outside = list->addChild("Outside");
    outside.add<UiRect>(Place::fill(-Ui::canvasSize().x));
    outside.add<Button>([this] { close(); }).silent = true;

    // Three options need 3 * 44 + 8 = 140; ten are cut to 6.5 * 44 + 8 = 294 and scroll.
    const float height =
        std::min(static_cast<float>(options.size()), MOST_OPTIONS_SHOWN) * OPTION_HEIGHT + 2 * LIST_PADDING;
    const bool fitsBelow = frameOf(object()).bounds().max.y + height <= Ui::canvasSize().y;
    SceneObject& sheet = list->addChild("Options");
    sheet.add<UiRect>(fitsBelow ? Place{{0, 1}, {1, 1}, {0, 0}, {0, height}} : Place{{0, 0}, {1, 0}, {0, -height}});
    sheet.add<Image>(style.fill.withAlpha(1)).edgeColor = style.accent;
    sheet.add<Layout>(Layout::Column).padding = LIST_PADDING;
    ScrollView& view = sheet.add<ScrollView>();
    view.style = style;
    for (int index = 0; index < static_cast<int>(options.size()); ++index)
        addOption(sheet, index);
    // Brings the chosen row to about the middle: for row 9 in a list 294 high, 9.5 * 44 - 147 =
    // 271.
    view.scrollTo((static_cast<float>(value()) + 0.5f) * OPTION_HEIGHT - height / 2);
}

void Dropdown::addOption(SceneObject& parent, int index) {
    SceneObject& option = parent.addChild(fmt::format("Option{}", index));
    option.add<UiRect>(Place::cell(0, OPTION_HEIGHT));
    option.add<Image>(style.fill.withAlpha(1));
    option.add<Button>([this, index] { choose(index); }).silent = silent;
    SceneObject& words = option.addChild("Text");
    words.add<UiRect>(Place::fill(TEXT_MARGIN - LIST_PADDING, 0, 0, 0));
    words.add<Text>(options[index],
                    TextStyle{style.font, style.textSize, index == value() ? style.accent : style.text});
}

void Dropdown::choose(int index) {
    close();
    if (index == value())
        return;
    // Set before the handler runs, so that value() already gives the new option there.
    chosen = index;
    callHandler(onChange, index);
}

void Dropdown::close() {
    // `list` is emptied before the object is hidden and destroyed, so a further call finds nothing
    // to close.
    if (list)
        std::exchange(list, nullptr)->hide().destroy();
}

} // namespace lw
