#pragma once

#include "engine/paths/graph_settings.h"

#include <array>
#include <optional>
#include <vector>

namespace lw {

// A node's column (along x) and row (along z), or a step between nodes.
using Cell = glm::ivec2;

// The straight steps come first.
inline constexpr std::array<Cell, 8> STEPS{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

[[nodiscard]] inline bool isDiagonal(Cell step) {
    return step.x != 0 && step.y != 0;
}

// Which nodes of a grid are open, and what is worked out from that to make searches quick: the connected regions, and
// how far each node lies from the next place where a route could turn. A step goes to any of the eight neighbours, but
// never diagonally past a blocked node.
class GridGraph {
public:
    static constexpr int ANY_REGION = -1;

    explicit GridGraph(const GraphSettings& settings);

    void scan();
    void update(const Bounds& area);
    [[nodiscard]] bool isScanned() const { return !rows.empty(); }

    [[nodiscard]] float nodeSize() const { return settings.nodeSize; }
    [[nodiscard]] bool covers(Vec3 point) const;
    // Off the graph it is a node of the blocked rim that surrounds it.
    [[nodiscard]] Cell cellAt(Vec3 point) const;
    // At height 0.
    [[nodiscard]] Vec3 centreOf(Cell cell) const;
    // These take the nodes of the rim too.
    [[nodiscard]] std::size_t nodeCount() const { return open.size(); }
    [[nodiscard]] int indexOf(Cell cell) const { return (cell.y + 1) * (size.x + 2) + cell.x + 1; }
    [[nodiscard]] bool isOpen(Cell cell) const { return open[indexOf(cell)]; }

    // Of an open node.
    [[nodiscard]] int regionOf(Cell cell) const;
    [[nodiscard]] std::optional<Cell> nearestOpen(Vec3 point, int region) const;
    // The straight line crosses open nodes only.
    [[nodiscard]] bool isClear(Vec3 from, Vec3 to) const;

    // Having come by a straight `step`, a route may have to turn towards `side` here: an obstacle has just ended there.
    [[nodiscard]] bool opensUp(Cell cell, Cell step, Cell side) const {
        return isOpen(cell + side) && !isOpen(cell + side - step);
    }
    // The number of steps to the next node where a route could turn or, as 0 or less, to the last before an obstacle.
    [[nodiscard]] int reach(Cell cell, Cell step) const { return reaches[indexOf(cell)][directionOf(step)]; }

private:
    // An unbroken stretch of open nodes in one row.
    struct Run {
        int first;
        int last;
        int region;
    };
    struct CellRange {
        Cell first;
        Cell last;
    };

    static int directionOf(Cell step) { return (step.y + 1) * 3 + step.x + 1; }
    [[nodiscard]] Vec2 inCells(Vec3 point) const;
    [[nodiscard]] CellRange cellsUnder(const Bounds& area, float margin) const;
    void testSlopes(CellRange range);
    void blockObstacles(CellRange range);
    void findRuns();
    void joinRegions();
    [[nodiscard]] bool canStep(Cell from, Cell step) const;
    [[nodiscard]] bool couldTurn(Cell cell, Cell step) const;
    void measureReaches(Cell step);

    GraphSettings settings;
    Cell size;
    std::vector<std::uint8_t> open;
    std::vector<std::vector<Run>> rows;
    std::vector<std::array<std::int16_t, 9>> reaches;
};

} // namespace lw
