/*
 * Tests path finding on grids laid over walls and terrain, and the PathInterpolator that walks
 * along a finished path. The fixture's finder holds two graphs that differ in clearance, and a bit
 * mask passed to findPath chooses among them. Paths are judged by length, end point and
 * walkability. The random test compares them with an independent cost search over a GridGraph of
 * the same settings.
 */
#include "engine/core/random.h"
#include "engine/paths/grid_graph.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_interpolator.h"
#include "engine/physics/collider.h"
#include "engine/terrain/terrain.h"
#include "support/engine_test.h"

namespace lw {
namespace {

constexpr int WALL = 3;

// Covers -20 to 20 in X and Z with cells of 1, so cell centres lie at halves such as 8.5 or -19.5.
GraphSettings grid(float clearance) {
    return {Bounds::around(ORIGIN, {20, 0, 20}), 1, maskOf(WALL), clearance};
}

SceneObject& addWall(Vec3 centre, float width, float depth) {
    SceneObject& wall = SceneObject::create("wall", centre).setLayer(WALL);
    wall.add<BoxCollider>(Vec3(width, 4, depth));
    return wall;
}

// Measures a path from its start, where an interpolator stands after setPath.
float lengthOf(std::vector<Vec3> path) {
    PathInterpolator interpolator;
    interpolator.setPath(std::move(path));
    return interpolator.remainingDistance();
}

class PathsTest : public EngineTest {
protected:
    // The first graph, mask 1, keeps 0.4 from walls and the second, mask 2, keeps 3. Mask 4 names
    // no graph until a test adds a third.
    PathFinder& finder = SceneObject::create("paths").add<PathFinder>().addGraph(grid(0.4f)).addGraph(grid(3));
};

TEST_F(PathsTest, EachGraphKeepsItsOwnClearanceAndLearnsOfChangesByUpdates) {
    const Vec3 from(0.2f, 0, -10);
    const Vec3 to(0.2f, 0, 10);
    // The walls leave a gap from x = -1 to 1. That is wide enough for a clearance of 0.4, but 3
    // would need 6 units, so the second path goes round an outer end.
    SceneObject& left = addWall({-6, 0, 0}, 10, 1);
    addWall({6, 0, 0}, 10, 1);
    EXPECT_NEAR(lengthOf(finder.findPath(from, to, 1)), 20, 0.01f);
    EXPECT_GT(lengthOf(finder.findPath(from, to, 2)), 33);
    EXPECT_TRUE(finder.findPath(from, to, 4).empty());

    left.destroyNow();
    // Destroying a wall does not open its cells: the area must be queued, and the change shows
    // after the next frame. The centre's height of 77 makes no difference.
    finder.queueUpdate(Bounds::around({-6, 77, 0}, {6, 0, 6}));
    EXPECT_FALSE(finder.isIdle());
    EXPECT_FALSE(finder.isWalkable({-6, 0, 0}));
    runFrames(1);
    EXPECT_TRUE(finder.isIdle());
    EXPECT_TRUE(finder.isWalkable({-6, 0, 0}));
    EXPECT_FALSE(finder.isWalkable({1.5f, 0, 0}));
    EXPECT_LT(lengthOf(finder.findPath(from, to, 2)), 22);
}

TEST_F(PathsTest, AHopelessGoalLeadsToTheNearestPlaceThatCanBeReached) {
    // Cuts the grid in two from x = 9 to 11. With a clearance of 0.4 the last open centre on the
    // near side is 8.5.
    addWall({10, 0, 0}, 2, 50);
    const Vec3 start(-5, 0, -5);
    EXPECT_TRUE(isNear(finder.findPath(start, {15, 0, 3.4f}).back(), {8.5f, 0, 3.5f}));
    // The goal is inside the wall and the open cell nearest to it is on the far side, at 11.5. The
    // path must still end at 8.5, where it can really arrive.
    EXPECT_TRUE(isNear(finder.findPath(start, {10.5f, 0, 3.4f}).back(), {8.5f, 0, 3.5f}));
    EXPECT_TRUE(isNear(finder.findPath(start, {-300, 0, 3.4f}).back(), {-19.5f, 0, 3.5f}));
    // One start is inside the wall and one is off the grid; the path still begins exactly there.
    for (const Vec3 stuck : {Vec3(9.2f, 0, 0), Vec3(-60, 0, 0)}) {
        const std::vector<Vec3> way = finder.findPath(stuck, start);
        EXPECT_EQ(way.front(), stuck);
        EXPECT_EQ(way.back(), start);
    }
}

TEST_F(PathsTest, PathsLieOnTheGroundAndStopAtASteepSlope) {
    const auto ground = std::make_shared<TerrainData>(Vec3(40, 100, 40), 41);
    // Level at 5 up to world x = 10, which is 30 in the terrain's own space, then rising 2 per
    // unit, about 63 degrees. At x = 15 the height is 5 + 5 * 2 = 15.
    ground->fill([](float x, float) { return 5 + std::max(x - 30, 0.0f) * 2; });
    SceneObject::create("ground", {-20, 0, -20}).add<Terrain>(ground);
    GraphSettings gentle = grid(0);
    gentle.maxSlope = 45;
    finder.addGraph(gentle);
    EXPECT_TRUE(isNear(finder.findPath(ORIGIN, {15, 0, 0.5f}, 1).back(), {15, 15, 0.5f}));
    // Mask 4 is the graph just added. Its limit of 45 degrees stops it at the last level cell,
    // 9.5.
    EXPECT_TRUE(isNear(finder.findPath(ORIGIN, {15, 0, 0.5f}, 4).back(), {9.5f, 5, 0.5f}));
}

// By plain relaxation, node by node.
std::vector<float> costsFrom(const GridGraph& graph, Cell start) {
    std::vector<float> costs(graph.nodeCount(), INFINITY);
    costs[graph.indexOf(start)] = 0;
    std::vector<Cell> queue{start};
    // Goes by index because push_back may move the items, and copies the cell for the same reason.
    // A cell is queued again when a cheaper way to it turns up.
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (const Cell step : STEPS) {
            const Cell from = queue[i];
            const Cell to = from + step;
            const float cost = costs[graph.indexOf(from)] + length(Vec2(step));
            // A diagonal step also needs both cells beside it open, so no path cuts a corner.
            // isOpen is asked before the cost is looked up, since the neighbour may be off the
            // grid. The small margin keeps rounding from queueing cells over and over.
            if (graph.isOpen(to) && graph.isOpen({to.x, from.y}) && graph.isOpen({from.x, to.y}) &&
                cost < costs[graph.indexOf(to)] - 1e-4f) {
                costs[graph.indexOf(to)] = cost;
                queue.push_back(to);
            }
        }
    return costs;
}

TEST_F(PathsTest, AmongRandomWallsEveryPathIsShortAndStaysOnOpenGround) {
    Random random(9);
    for (int i = 0; i < 45; ++i)
        addWall(withY(random.insideUnitSphere() * 25.0f, 0), 7, 0.3f).setEulerAngles({0, random.range(0, 180), 0});
    GridGraph graph(grid(0.4f));
    graph.scan();
    const auto somewhereOpen = [&] {
        return *graph.nearestOpen(random.insideUnitSphere() * 25.0f, GridGraph::ANY_REGION);
    };
    for (int trial = 0; trial < 300; ++trial) {
        const Cell start = somewhereOpen();
        const Cell goal = somewhereOpen();
        const float shortest = costsFrom(graph, start)[graph.indexOf(goal)];
        PathInterpolator walk;
        walk.setPath(finder.findPath(graph.centreOf(start), graph.centreOf(goal)));
        ASSERT_EQ(walk.path().back() == graph.centreOf(goal), shortest < INFINITY) << trial;
        // The reference goes from cell to cell in eight directions, so a path with straightened
        // corners may be shorter but must not be longer.
        ASSERT_LE(walk.remainingDistance(), shortest + 0.01f) << trial;
        // Samples the way at a fine pitch; the loop ends because nothing remains at or past the
        // last point.
        for (; walk.remainingDistance() > 0; walk.setDistance(walk.distance() + 0.137f))
            ASSERT_TRUE(finder.isWalkable(walk.position())) << trial;
    }
}

TEST(PathInterpolatorTest, MovesByDistanceSegmentAndClosestPoint) {
    PathInterpolator walk;
    walk.setPath({ORIGIN});
    EXPECT_FALSE(walk.valid());
    // The doubled point makes a segment of no length, which must not upset the distances: 10 + 0 +
    // 5 = 15.
    walk.setPath({ORIGIN, {10, 0, 0}, {10, 0, 0}, {10, 0, 5}});
    walk.moveToClosestPoint({12, 0, 2});
    EXPECT_FLOAT_EQ(walk.distance(), 12);
    // The tangent is the whole segment, not a unit vector.
    EXPECT_EQ(walk.tangent(), Vec3(0, 0, 5));
    walk.setDistance(4);
    walk.moveToSegment(walk.segmentIndex(), 1);
    EXPECT_EQ(walk.position(), Vec3(10, 0, 0));
    walk.setDistance(-2);
    EXPECT_EQ(walk.position(), ORIGIN);
    // The position stops at the first point, but the distance stays at -2, so 15 + 2 remain.
    EXPECT_FLOAT_EQ(walk.remainingDistance(), 17);
    walk.setDistance(99);
    EXPECT_EQ(walk.position(), Vec3(10, 0, 5));
    EXPECT_EQ(walk.remainingDistance(), 0);
}

} // namespace
} // namespace lw
