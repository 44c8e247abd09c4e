/*
 * Builds a scrolling table out of scene objects and keeps rows outside the view inactive. The
 * first row added creates the frame: an optional header line and a scroll view holding one sheet,
 * on which rows lie at multiples of the row height. At the end of a frame the rows are compared
 * with the scrolled range, switched on or off, and reported. Headers are made once, so columns and
 * style must be set before the first row.
 */
#include "engine/ui/list_view.h"

#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_view.h"

#include <fmt/format.h>
#include <utility>

namespace lw {
namespace {

constexpr float HEADER_HEIGHT = 30;
constexpr float HEADER_TEXT_SCALE = 0.8f;
constexpr float CELL_MARGIN = 2;
constexpr float TEXT_MARGIN = 6;

} // namespace

void ListRow::setControl(int column, SceneObject& control) {
    // A column out of range throws here, before anything has changed.
    Cell& target = cells.at(column);
    target.control = control;
    control.setParentKeepingLocal(target.text->object().parent());
}

ListRow& ListView::addRow(const std::vector<std::string>& texts) {
    if (!body)
        buildFrame();
    // The sheet is the scroll view's first child, made by buildFrame; rows and clearRows rely on
    // that position.
    SceneObject& sheet = *body->object().children().front();
    const auto index = static_cast<float>(allRows.size());
    // The sheet grows with the rows, which gives the view something to scroll: a third row of
    // height 48 makes it 144 high.
    sheet.get<UiRect>()->place = Place::top(0, 0, 0, (index + 1) * rowHeight);

    // Starts hidden, matching inView being false, until lateFrame finds the row in view.
    SceneObject& line = sheet.addChild(fmt::format("Row{}", allRows.size())).hide();
    line.add<UiRect>(Place::top(0, index * rowHeight, 0, rowHeight));
    line.add<Image>(style.edge.withAlpha(allRows.size() % 2 == 0 ? 0.25f : 0));
    ListRow& row = line.add<ListRow>();
    row.cells = addCells(line, texts, {style.font, style.textSize, style.text});
    allRows.emplace_back(row);
    return row;
}

void ListView::clearRows() {
    // The list is emptied before the rows go, so code that runs during their destruction finds no
    // half-destroyed rows in it.
    for (const Ref<ListRow>& row : std::exchange(allRows, {}))
        row->object().destroyNow();
    if (body)
        body->object().children().front()->get<UiRect>()->place = Place::fill();
}

void ListView::lateFrame() {
    // Also guards body, which is null until addRow has built the frame.
    if (allRows.empty())
        return;
    const float top = body->offset();
    const float bottom = top + frameOf(body->object()).size.y;
    // By index, because a handler may add or clear rows.
    for (std::size_t i = 0; i < allRows.size(); ++i) {
        ListRow& row = *allRows[i];
        const float rowTop = static_cast<float>(i) * rowHeight;
        // With rows 48 high, an offset of 100 and a view 200 high, rows 2 to 6 are in view; row 1
        // ends at 96, and row 7 starts at 336.
        const bool inView = rowTop < bottom && rowTop + rowHeight > top;
        // The new state is stored before the handler runs, so isInView() is already right inside
        // it.
        if (std::exchange(row.inView, inView) == inView)
            continue;
        row.object().setActive(inView);
        // The handler is copied, so it may replace the list's handler while it runs.
        if (const auto handler = inView ? onRowBecameVisible : onRowBecameInvisible)
            handler(row);
    }
}

void ListView::buildFrame() {
    std::vector<std::string> headers;
    for (const Column& column : columns)
        headers.push_back(column.header);
    // With no columns this is false too.
    const bool hasHeaders = !std::ranges::all_of(headers, &std::string::empty);
    if (hasHeaders) {
        SceneObject& line = object().addChild("Headers");
        // Leaves out the scroll view's gutter on the right, so that headers line up with the cells
        // below.
        line.add<UiRect>(Place{{0, 0}, {1, 0}, {0, 0}, {-ScrollView::GUTTER, HEADER_HEIGHT}});
        addCells(line, headers, {style.font, style.textSize * HEADER_TEXT_SCALE, style.dimText});
    }
    SceneObject& view = object().addChild("Body");
    view.add<UiRect>(Place::fill(0, hasHeaders ? HEADER_HEIGHT : 0, 0, 0));
    body = view.add<ScrollView>();
    body->style = style;
    view.addChild("Rows").add<UiRect>();
}

std::vector<ListRow::Cell> ListView::addCells(SceneObject& line, const std::vector<std::string>& texts,
                                              TextStyle look) {
    float totalWidth = 0;
    for (const Column& column : columns)
        totalWidth += column.width;

    std::vector<ListRow::Cell> cells;
    float left = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Widths of 1, 1 and 2 put the right edges at 0.25, 0.5 and 1.
        const float right = left + columns[i].width / totalWidth;
        SceneObject& cell = line.addChild(fmt::format("Cell{}", i));
        cell.add<UiRect>(Place::between({left, 0}, {right, 1}, CELL_MARGIN));
        SceneObject& words = cell.addChild("Text");
        words.add<UiRect>(Place::fill(TEXT_MARGIN, 0, TEXT_MARGIN, 0));
        look.horizontal = columns[i].align;
        // The loop follows the columns: missing texts become empty cells, and surplus texts are
        // ignored.
        cells.push_back({words.add<Text>(i < texts.size() ? texts[i] : "", look)});
        left = right;
    }
    return cells;
}

} // namespace lw
