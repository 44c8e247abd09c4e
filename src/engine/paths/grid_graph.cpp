/*
 * Sorts the nodes of a grid into open and blocked, then derives from that the tables that searches
 * read. An update retests a range of nodes, first for slope and then for obstacles, and rebuilds
 * the runs, regions and reaches of the whole grid. Queries read these tables as the last update
 * left them. A rim of blocked nodes lets a neighbour be read without a bounds check.
 */
#include "engine/paths/grid_graph.h"

#include "engine/physics/physics.h"
#include "engine/terrain/terrain.h"

namespace lw {
namespace {

// Above and below any terrain.
constexpr float SCAN_REACH = 1000;

} // namespace

GridGraph::GridGraph(const GraphSettings& settings) : settings(settings) {
    // A node partly inside the area counts: 5 units at a node size of 2 give 3 columns.
    size = glm::max(Cell(glm::ceil(inCells(settings.area.max))), 1);
    // Zero is blocked. No update's range takes in the rim, so it stays that way.
    open.resize(std::size_t((size.x + 2) * (size.y + 2)));
    reaches.resize(open.size());
}

Vec2 GridGraph::inCells(Vec3 point) const {
    const Vec3 offset = point - settings.area.min;
    return Vec2(offset.x, offset.z) / settings.nodeSize;
}

bool GridGraph::covers(Vec3 point) const {
    return settings.area.contains(withY(point, settings.area.min.y));
}

Cell GridGraph::cellAt(Vec3 point) const {
    const Vec2 place = glm::floor(inCells(point));
    // Written so that a coordinate that is not a number lands on the rim too.
    const auto limited = [](float index, int count) { return index >= 0 ? int(std::min(index, float(count))) : -1; };
    // With 4 columns, a place of 9 gives 4 and one of -3 gives -1, both on the rim.
    return {limited(place.x, size.x), limited(place.y, size.y)};
}

Vec3 GridGraph::centreOf(Cell cell) const {
    const Vec2 offset = (Vec2(cell) + 0.5f) * settings.nodeSize;
    return {settings.area.min.x + offset.x, 0, settings.area.min.z + offset.y};
}

GridGraph::CellRange GridGraph::cellsUnder(const Bounds& area, float margin) const {
    // An area wholly off the grid gives a first node beyond the last, such as 0 and -1, hence an
    // empty range.
    return {glm::max(cellAt(area.min - margin), 0), glm::min(cellAt(area.max + margin), size - 1)};
}

void GridGraph::scan() {
    update(settings.area);
}

void GridGraph::update(const Bounds& area) {
    const CellRange range = isScanned() ? cellsUnder(area, settings.clearance) : CellRange{Cell(0), size - 1};
    testSlopes(range);
    blockObstacles(range);
    // From here on the whole grid is redone, since one changed node can split a region or alter
    // reaches far away.
    findRuns();
    joinRegions();
    // Straight steps have to be measured before diagonal ones, which read their reaches.
    for (const Cell step : STEPS)
        measureReaches(step);
}

// Sets each node of the range afresh, reopening any that an obstacle had blocked. It must
// therefore run before blockObstacles, which only closes nodes.
void GridGraph::testSlopes(CellRange range) {
    const Terrain* terrain = settings.maxSlope < 90 ? Terrain::active().get() : nullptr;
    // The upward part of a unit normal is the cosine of the slope, so a limit of 60 degrees asks
    // for 0.5.
    const float leastUpright = std::cos(radians(settings.maxSlope));
    for (Cell cell = range.first; cell.y <= range.last.y; ++cell.y)
        for (cell.x = range.first.x; cell.x <= range.last.x; ++cell.x)
            open[indexOf(cell)] = !terrain || terrain->normalAt(centreOf(cell)).y >= leastUpright;
}

// Goes by obstacle and not by node, because most nodes are near none.
void GridGraph::blockObstacles(CellRange range) {
    const Bounds area{centreOf(range.first), centreOf(range.last)};
    const Shape column =
        Shape::box(area.centre(), withY(glm::abs(area.size()) * 0.5f + settings.clearance, SCAN_REACH));
    const float halfPole = settings.poleHeight / 2;
    for (const Ref<Collider>& obstacle : Physics::overlapping(column, settings.obstacleLayers)) {
        const Shape& shape = obstacle->shape();
        if (shape.kind == Shape::Kind::Ground)
            continue;
        const CellRange under = cellsUnder(shape.bounds(), settings.clearance);
        // Nodes outside the range were not reset, so an obstacle that juts out of it is tested
        // only within.
        const Cell first = glm::max(under.first, range.first);
        const Cell last = glm::min(under.last, range.last);
        for (Cell cell = first; cell.y <= last.y; ++cell.y)
            for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
                const Vec3 middle = Terrain::onGround(centreOf(cell), halfPole);
                if (isOpen(cell) && shape.overlaps(Shape::capsule(middle, settings.clearance, halfPole)))
                    open[indexOf(cell)] = false;
            }
    }
}

// Each run begins as a region of its own.
void GridGraph::findRuns() {
    rows.resize(size.y);
    int count = 0;
    for (int row = 0; row < size.y; ++row) {
        rows[row].clear();
        for (int column = 0; column < size.x; ++column) {
            if (!isOpen({column, row}))
                continue;
            const int first = column;
            while (isOpen({column + 1, row}))
                ++column;
            rows[row].push_back({first, column, count++});
        }
    }
}

// Joins runs of adjacent rows that share a column, by union-find over the run numbers. Runs that
// touch only at a corner stay apart, in keeping with canStep, which needs both nodes beside a
// diagonal to be open.
void GridGraph::joinRegions() {
    std::vector<int> joinedTo;
    for (const std::vector<Run>& row : rows)
        for (const Run& run : row)
            joinedTo.push_back(run.region);
    const auto rootOf = [&](int region) {
        while (joinedTo[region] != region)
            region = joinedTo[region] = joinedTo[joinedTo[region]];
        return region;
    };
    for (int row = 1; row < size.y; ++row) {
        auto before = rows[row - 1].begin();
        auto here = rows[row].begin();
        while (before != rows[row - 1].end() && here != rows[row].end()) {
            if (before->first <= here->last && here->first <= before->last) {
                const int root = rootOf(before->region);
                joinedTo[rootOf(here->region)] = root;
            }
            // The run that ends first can meet no later run of the other row, so it is the one to
            // leave.
            ++(before->last < here->last ? before : here);
        }
    }
    for (std::vector<Run>& row : rows)
        for (Run& run : row)
            run.region = rootOf(run.region);
}

inline bool GridGraph::canStep(Cell from, Cell step) const {
    return isOpen(from + step) &&
           (!isDiagonal(step) || (isOpen(from + Cell(step.x, 0)) && isOpen(from + Cell(0, step.y))));
}

// A diagonal is left where a straight run from it leads to a turn.
inline bool GridGraph::couldTurn(Cell cell, Cell step) const {
    if (isDiagonal(step))
        return reach(cell, {step.x, 0}) > 0 || reach(cell, {0, step.y}) > 0;
    const Cell side(step.y, step.x);
    return opensUp(cell, step, side) || opensUp(cell, step, -side);
}

// Sweeps against the step, so that the node ahead has always been measured.
void GridGraph::measureReaches(Cell step) {
    for (int row = 0; row < size.y; ++row)
        for (int column = 0; column < size.x; ++column) {
            const Cell cell(step.x > 0 ? size.x - 1 - column : column, step.y > 0 ? size.y - 1 - row : row);
            int steps = 0;
            if (canStep(cell, step)) {
                const int beyond = reach(cell + step, step);
                // Counts up from a turn and down from an obstacle. Going back from a wall the
                // nodes hold 0, -1, -2; going back from a turn, 1, 2, 3.
                steps = couldTurn(cell + step, step) ? 1 : beyond + (beyond > 0 ? 1 : -1);
            }
            reaches[indexOf(cell)][directionOf(step)] = std::int16_t(steps);
        }
}

int GridGraph::regionOf(Cell cell) const {
    // Runs are in column order, so the first to end at or after an open node's column is the one
    // holding it.
    return std::ranges::lower_bound(rows[cell.y], cell.x, {}, &Run::last)->region;
}

std::optional<Cell> GridGraph::nearestOpen(Vec3 point, int region) const {
    const Vec2 place = inCells(point) - 0.5f;
    const Cell under = glm::clamp(cellAt(point), Cell(0), size - 1);
    std::optional<Cell> nearest;
    float leastSquared = std::numeric_limits<float>::max();
    for (const int rowStep : {1, -1})
        for (int row = rowStep > 0 ? under.y : under.y - 1; row >= 0 && row < size.y; row += rowStep) {
            // Rows only get farther this way, so once the row gap alone matches the best distance,
            // none can beat it.
            if ((float(row) - place.y) * (float(row) - place.y) >= leastSquared)
                break;
            for (const Run& run : rows[row]) {
                const Cell cell(std::clamp(under.x, run.first, run.last), row);
                const Vec2 gap = Vec2(cell) - place;
                if ((region == ANY_REGION || run.region == region) && dot(gap, gap) < leastSquared) {
                    leastSquared = dot(gap, gap);
                    nearest = cell;
                }
            }
        }
    return nearest;
}

bool GridGraph::isClear(Vec3 from, Vec3 to) const {
    Cell cell = cellAt(from);
    const Cell last = cellAt(to);
    if (!isOpen(last))
        return false;
    // The fractions of the way at which the line next crosses into another column and another row.
    const Cell step = glm::sign(last - cell);
    const Vec2 start = inCells(from);
    const Vec2 interval = 1.0f / glm::max(glm::abs(inCells(to) - start), 1e-6f);
    // From 0.25 to 4.25 in x the interval is 0.25, and the first crossing comes at 0.75 * 0.25 =
    // 0.1875.
    Vec2 crossing = glm::abs(Vec2(cell + glm::max(step, 0)) - start) * interval;
    while (cell != last) {
        if (!isOpen(cell))
            return false;
        // An axis that has reached its last index moves no more, so rounding cannot carry the walk
        // past the end node.
        if (cell.y == last.y || (cell.x != last.x && crossing.x < crossing.y)) {
            cell.x += step.x;
            crossing.x += interval.x;
        } else {
            cell.y += step.y;
            crossing.y += interval.y;
        }
    }
    return true;
}

} // namespace lw
