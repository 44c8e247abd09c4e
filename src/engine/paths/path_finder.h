#pragma once

#include "engine/core/class_wide.h"
#include "engine/paths/graph_settings.h"
#include "engine/scene/behaviour.h"

#include <memory>
#include <vector>

namespace lw {

class GridGraph;
class RouteSearch;

// Finds routes over the scene's grid graphs. A graph knows the obstacles as they were at its last scan or update; one
// that has never been scanned is scanned by the first search.
class PathFinder : public Behaviour {
public:
    PathFinder();
    ~PathFinder() override;

    // The scene's live path finder; empty when it has none.
    [[nodiscard]] static Ref<PathFinder> active() { return current; }

    // The first graph answers to bit 0 of a graph mask, the second to bit 1, and so on.
    PathFinder& addGraph(const GraphSettings& settings);
    // Tests every node of every graph, within the call.
    void scan();
    // Has the nodes in and beside `area` tested again in the next frame call-back. The area's height is ignored.
    void queueUpdate(const Bounds& area);
    [[nodiscard]] bool isIdle() const { return queuedUpdates.empty(); }

    // A smoothed route, as waypoints on the ground at most two nodes apart. The first is `from`; the last is under
    // `to`, or the nearest place that can be reached when that is blocked, walled in or off the graph. Empty when the
    // mask names no graph or the graph has no open node.
    [[nodiscard]] std::vector<Vec3> findPath(Vec3 from, Vec3 to, int graphMask = 1);
    // False off the graph.
    [[nodiscard]] bool isWalkable(Vec3 point, int graphMask = 1);

private:
    void onEnable() override;
    void onDisable() override;
    void frame() override;
    // The first of the mask's graphs that covers the point, or else the first of them.
    [[nodiscard]] GridGraph* graphFor(Vec3 point, int graphMask);

    static inline Ref<PathFinder> current;
    LW_CLASS_WIDE(current);
    std::vector<std::unique_ptr<GridGraph>> graphs;
    std::vector<Bounds> queuedUpdates;
    std::unique_ptr<RouteSearch> search;
};

} // namespace lw
