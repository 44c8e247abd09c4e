/*
 * Finds a shortest route over a grid with a best-first search whose frontier is a heap, lowest
 * estimate on top. run() lets the start arrive from itself, then takes candidates one at a time:
 * expand() picks directions from the way a cell was reached, leap() finds where each one lands,
 * and arrive() records the landing and queues it. They share the graph, goal and search number, so
 * run() sets these before the first arrival.
 */
#include "engine/paths/route_search.h"

#include <bit>
#include <functional>
#include <numbers>

namespace lw {
namespace {

// The length of the shortest way over open ground.
float stepsBetween(Cell a, Cell b) {
    // The shorter side is covered by diagonal steps: a span of 5 by 3 costs 5 + 0.414 * 3, about
    // 6.24.
    const Vec2 span = glm::abs(Vec2(a - b));
    return std::max(span.x, span.y) + (std::numbers::sqrt2_v<float> - 1) * std::min(span.x, span.y);
}

// Positive floats sort as their bits do. The node breaks ties, so that the route does not depend on how a library
// arranges its heaps.
std::uint64_t rankOf(float estimate, int node) {
    return std::uint64_t{std::bit_cast<std::uint32_t>(estimate)} << 32 | std::uint32_t(node);
}

} // namespace

std::vector<Cell> RouteSearch::run(const GridGraph& searchedGraph, Cell start, Cell searchedGoal) {
    graph = &searchedGraph;
    goal = searchedGoal;
    ++searches;
    visits.resize(std::max(visits.size(), graph->nodeCount()));
    frontier.clear();
    arrive(start, start, 0);
    while (!frontier.empty()) {
        std::ranges::pop_heap(frontier, std::greater(), &Candidate::rank);
        const Candidate best = frontier.back();
        frontier.pop_back();
        if (best.cell == goal)
            return traceBack();
        // A cheaper arrival leaves the older candidate in the heap. Its cost no longer matches the
        // visit, so it is dropped here.
        if (best.cost == visitOf(best.cell).cost)
            expand(best.cell);
    }
    return {};
}

void RouteSearch::arrive(Cell cell, Cell from, float cost) {
    Visit& visit = visitOf(cell);
    if (visit.search == searches && visit.cost <= cost)
        return;
    visit = {searches, cost, from};
    frontier.push_back({rankOf(cost + stepsBetween(cell, goal), graph->indexOf(cell)), cost, cell});
    std::ranges::push_heap(frontier, std::greater(), &Candidate::rank);
}

void RouteSearch::expand(Cell cell) {
    // Zero for the start, which arrived from itself and so tries every direction.
    const Cell step = glm::sign(cell - visitOf(cell).from);
    if (step == Cell(0)) {
        for (const Cell first : STEPS)
            leap(cell, first);
        return;
    }
    leap(cell, step);
    if (isDiagonal(step)) {
        leap(cell, {step.x, 0});
        leap(cell, {0, step.y});
        return;
    }
    for (const Cell side : {Cell(step.y, step.x), Cell(-step.y, -step.x)})
        if (graph->opensUp(cell, step, side)) {
            leap(cell, side);
            leap(cell, step + side);
        }
}

// Lands early on the goal or, on a diagonal, in line with it.
void RouteSearch::leap(Cell from, Cell step) {
    const int reach = graph->reach(from, step);
    const Cell ahead = (goal - from) * step;
    // With the goal at (5, -3) from here and a step of (1, -1), ahead is (5, 3) and the leap stops
    // after 3 steps.
    const int toGoal = isDiagonal(step) ? std::min(ahead.x, ahead.y) : ahead.x + ahead.y;
    const bool meetsGoal =
        toGoal > 0 && toGoal <= std::abs(reach) && (isDiagonal(step) || from + step * toGoal == goal);
    if (const int steps = meetsGoal ? toGoal : reach; steps > 0)
        arrive(from + step * steps, from, visitOf(from).cost + stepsBetween(Cell(0), step * steps));
}

std::vector<Cell> RouteSearch::traceBack() {
    std::vector<Cell> corners{goal};
    // The start is its own predecessor, which ends the walk.
    while (visitOf(corners.back()).from != corners.back())
        corners.push_back(visitOf(corners.back()).from);
    std::ranges::reverse(corners);
    return corners;
}

} // namespace lw
