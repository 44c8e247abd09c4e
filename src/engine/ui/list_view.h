#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

#include <any>
#include <functional>
#include <vector>

namespace lw {

class ScrollView;

// One row of a list view, with a cell for each column. A cell has a text, and may hold a control as well.
class ListRow : public Component {
public:
    // Whatever the list's owner wants to remember about the row.
    std::any tag;

    [[nodiscard]] Text& cell(int column) const { return *cells.at(column).text; }
    // Makes the object a child of the cell, which it fills unless it has a place of its own.
    void setControl(int column, SceneObject& control);
    [[nodiscard]] Ref<SceneObject> control(int column) const { return cells.at(column).control; }
    [[nodiscard]] bool isInView() const { return inView; }

private:
    friend class ListView;

    struct Cell {
        Ref<Text> text;
        Ref<SceneObject> control;
    };

    std::vector<Cell> cells;
    bool inView = false;
};

// A table that scrolls. Give it its columns, then its rows. It has a line of headers if any column has one.
class ListView : public Behaviour {
public:
    struct Column {
        std::string header;
        // The columns share the list's width in proportion to this.
        float width = 1;
        Align align = Align::Start;
    };

    ControlStyle style;
    float rowHeight = 48;
    std::vector<Column> columns;
    // At the end of the frame in which a row enters or leaves the view, while the list is active.
    std::function<void(ListRow&)> onRowBecameVisible;
    std::function<void(ListRow&)> onRowBecameInvisible;

    // Cells without a text are empty.
    ListRow& addRow(const std::vector<std::string>& texts);
    // Destroys the rows with their controls, and reports nothing.
    void clearRows();
    [[nodiscard]] const std::vector<Ref<ListRow>>& rows() const { return allRows; }

private:
    void lateFrame() override;
    void buildFrame();
    std::vector<ListRow::Cell> addCells(SceneObject& line, const std::vector<std::string>& texts, TextStyle look);

    std::vector<Ref<ListRow>> allRows;
    Ref<ScrollView> body;
};

} // namespace lw
