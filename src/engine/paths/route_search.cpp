#include "engine/paths/route_search.h"

#include <numbers>
#include <tuple>

namespace lw {
namespace {

// The length of the shortest way over open ground.
float stepsBetween(Cell a, Cell b) {
    const Vec2 span = glm::abs(Vec2(a - b));
    return std::max(span.x, span.y) + (std::numbers::sqrt2_v<float> - 1) * std::min(span.x, span.y);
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
        std::ranges::pop_heap(frontier, isLessPromising);
        const Candidate best = frontier.back();
        frontier.pop_back();
        if (best.cell == goal)
            return traceBack();
        if (best.cost == visitOf(best.cell).cost)
            expand(best.cell);
    }
    return {};
}

// Leaves no ties, so that the route does not depend on how a library arranges its heaps.
bool RouteSearch::isLessPromising(const Candidate& a, const Candidate& b) {
    return std::tie(a.estimate, b.cost, a.cell.x, a.cell.y) > std::tie(b.estimate, a.cost, b.cell.x, b.cell.y);
}

void RouteSearch::arrive(Cell cell, Cell from, float cost) {
    Visit& visit = visitOf(cell);
    if (visit.search == searches && visit.cost <= cost)
        return;
    visit = {searches, cost, from};
    frontier.push_back({cost + stepsBetween(cell, goal), cost, cell});
    std::ranges::push_heap(frontier, isLessPromising);
}

void RouteSearch::expand(Cell cell) {
    const Cell step = glm::sign(cell - visitOf(cell).from);
    if (step == Cell(0)) {
        for (const Cell first : {Cell(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
            leap(cell, first);
        return;
    }
    leap(cell, step);
    if (step.x != 0 && step.y != 0) {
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

void RouteSearch::leap(Cell from, Cell step) {
    const bool isDiagonal = step.x != 0 && step.y != 0;
    if (const std::optional<Cell> landing = isDiagonal ? jumpDiagonally(from, step) : jumpStraight(from, step))
        arrive(*landing, from, visitOf(from).cost + stepsBetween(from, *landing));
}

std::optional<Cell> RouteSearch::jumpStraight(Cell from, Cell step) const {
    const int reach = graph->reach(from, step);
    const int stepsToGoal = (goal.x - from.x) * step.x + (goal.y - from.y) * step.y;
    if (stepsToGoal > 0 && stepsToGoal <= std::abs(reach) && from + step * stepsToGoal == goal)
        return goal;
    return reach > 0 ? std::optional(from + step * reach) : std::nullopt;
}

std::optional<Cell> RouteSearch::jumpDiagonally(Cell from, Cell step) const {
    const Cell across(step.x, 0);
    const Cell along(0, step.y);
    Cell cell = from;
    while (graph->isOpen(cell + across) && graph->isOpen(cell + along) && graph->isOpen(cell + step)) {
        cell += step;
        if (cell == goal || jumpStraight(cell, across) || jumpStraight(cell, along))
            return cell;
    }
    return {};
}

std::vector<Cell> RouteSearch::traceBack() {
    std::vector<Cell> corners{goal};
    while (visitOf(corners.back()).from != corners.back())
        corners.push_back(visitOf(corners.back()).from);
    std::ranges::reverse(corners);
    return corners;
}

} // namespace lw
