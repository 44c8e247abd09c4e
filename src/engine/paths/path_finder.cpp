/*
 * Answers route queries by choosing a graph, moving both ends to open nodes of one region, and
 * searching only when the straight line between them is blocked. The corners found are then pulled
 * taut and laid on the ground in short segments. Changes to the obstacles are queued and reach the
 * graphs in the next frame call.
 */
#include "engine/paths/path_finder.h"

#include "engine/paths/route_search.h"
#include "engine/terrain/terrain.h"

#include <utility>

namespace lw {
namespace {

// Short segments keep a path on the ground, and keep the end of a follower's present segment close to the follower.
constexpr float NODES_PER_SEGMENT = 2;

// Drops each corner that can be cut without leaving open ground.
std::vector<Vec3> pulledTaut(const GridGraph& graph, const std::vector<Vec3>& corners) {
    std::vector<Vec3> taut{corners.front()};
    // A corner stays only if the last one kept has no clear line to the corner after it. For A, B,
    // C, D, where A sees C but not D, B goes and C stays.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        if (corners[i] != taut.back() && !graph.isClear(taut.back(), corners[i + 1]))
            taut.push_back(corners[i]);
    taut.push_back(corners.back());
    return taut;
}

std::vector<Vec3> laidOnGround(Vec3 from, const std::vector<Vec3>& corners, float longestSegment) {
    const Terrain* terrain = Terrain::active().get();
    const Vec3 mapOrigin = terrain ? terrain->position() : ORIGIN;
    std::vector<Vec3> waypoints{from};
    for (const Vec3 corner : corners) {
        const Vec3 previous = waypoints.back();
        // A corner 10 away with a longest segment of 4 gives 3 segments. One at no distance gives
        // none, so it adds no repeated waypoint.
        const int segments = int(std::ceil(flatDistance(previous, corner) / longestSegment));
        const Vec3 stride = (corner - previous) / float(std::max(segments, 1));
        for (int left = segments - 1; left >= 0; --left) {
            const Vec3 point = corner - stride * float(left);
            const Vec3 local = point - mapOrigin;
            waypoints.push_back(withY(point, terrain ? mapOrigin.y + terrain->data().heightAt(local.x, local.z) : 0));
        }
    }
    return waypoints;
}

} // namespace

PathFinder::PathFinder() : search(std::make_unique<RouteSearch>()) {}

PathFinder::~PathFinder() = default;

void PathFinder::onEnable() {
    current = this;
}

void PathFinder::onDisable() {
    // Another path finder may have become the current one since, and must remain so.
    if (current.get() == this)
        current = nullptr;
}

PathFinder& PathFinder::addGraph(const GraphSettings& settings) {
    graphs.push_back(std::make_unique<GridGraph>(settings));
    return *this;
}

void PathFinder::scan() {
    for (const auto& graph : graphs)
        graph->scan();
}

void PathFinder::queueUpdate(const Bounds& area) {
    queuedUpdates.push_back(area);
}

void PathFinder::frame() {
    // The queue is emptied before the work starts, so an area queued meanwhile waits for the next
    // frame.
    for (const Bounds& area : std::exchange(queuedUpdates, {}))
        for (const auto& graph : graphs)
            graph->update(area);
}

GridGraph* PathFinder::graphFor(Vec3 point, int graphMask) {
    GridGraph* chosen = nullptr;
    // A later graph replaces the choice only if it covers the point and the choice does not. A
    // mask of 6 considers the second and third graphs.
    for (std::size_t i = 0; i < graphs.size(); ++i)
        if (graphMask >> i & 1 && (!chosen || (!chosen->covers(point) && graphs[i]->covers(point))))
            chosen = graphs[i].get();
    // Searches index the graph's rows, which do not exist before a scan.
    if (chosen && !chosen->isScanned())
        chosen->scan();
    return chosen;
}

bool PathFinder::isWalkable(Vec3 point, int graphMask) {
    const GridGraph* graph = graphFor(point, graphMask);
    return graph && graph->isOpen(graph->cellAt(point));
}

std::vector<Vec3> PathFinder::findPath(Vec3 from, Vec3 to, int graphMask) {
    const GridGraph* graph = graphFor(from, graphMask);
    const std::optional<Cell> start = graph ? graph->nearestOpen(from, GridGraph::ANY_REGION) : std::nullopt;
    // Choosing the goal within the start's region means that no search is ever hopeless.
    const std::optional<Cell> goal = start ? graph->nearestOpen(to, graph->regionOf(*start)) : std::nullopt;
    if (!goal)
        return {};

    // An end whose own node is open is used exactly; otherwise the centre of the chosen node
    // stands in for it.
    std::vector<Vec3> corners{graph->cellAt(from) == *start ? from : graph->centreOf(*start)};
    const Vec3 end = graph->cellAt(to) == *goal ? to : graph->centreOf(*goal);
    if (!graph->isClear(corners.front(), end))
        for (const Cell corner : search->run(*graph, *start, *goal))
            corners.push_back(graph->centreOf(corner));
    corners.push_back(end);
    return laidOnGround(from, pulledTaut(*graph, corners), graph->nodeSize() * NODES_PER_SEGMENT);
}

} // namespace lw
