#pragma once

#include "engine/paths/grid_graph.h"

namespace lw {

// A* with jump points: it considers only the nodes at which a shortest route can turn, and leaps the open ground
// between them.
class RouteSearch {
public:
    // The corners of a shortest route, both ends included. Empty when the two open nodes are not connected.
    [[nodiscard]] std::vector<Cell> run(const GridGraph& graph, Cell start, Cell goal);

private:
    struct Visit {
        // A visit left by an earlier search counts as none.
        std::uint32_t search = 0;
        float cost = 0;
        Cell from{};
    };
    struct Candidate {
        std::uint64_t rank;
        float cost;
        Cell cell;
    };

    [[nodiscard]] Visit& visitOf(Cell cell) { return visits[graph->indexOf(cell)]; }
    void arrive(Cell cell, Cell from, float cost);
    void expand(Cell cell);
    void leap(Cell from, Cell step);
    [[nodiscard]] std::vector<Cell> traceBack();

    const GridGraph* graph = nullptr;
    Cell goal{};
    std::uint32_t searches = 0;
    std::vector<Visit> visits;
    std::vector<Candidate> frontier;
};

} // namespace lw
