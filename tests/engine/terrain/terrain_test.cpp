/*
 * Checks that height lookups, rays and volume overlaps agree on one terrain surface. The fixture
 * shares its TerrainData with a Terrain and a collider, so a test reshapes the ground through data
 * and then queries Terrain or Physics. With 65 vertices over 256 units a cell is 4 wide, and the
 * offset of -128 puts the world origin at vertex (32, 32).
 */
#include "engine/terrain/terrain.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace lw {
namespace {

class TerrainTest : public EngineTest {
protected:
    TerrainTest() { object.add<TerrainCollider>(object.add<Terrain>(data)); }

    std::shared_ptr<TerrainData> data = std::make_shared<TerrainData>(Vec3(256, 100, 256), 65);
    SceneObject& object = SceneObject::create("Terrain", {-128, 0, -128});
};

TEST_F(TerrainTest, SamplingFollowsTheTrianglesAndTheObject) {
    HeightBlock peak(1, 1);
    peak.at(0, 0) = 0.4f;
    // Vertex (33, 32) stands at world x 33 * 4 - 128 = 4 and z 0; 0.4 of the full height of 100 is
    // 40.
    data->setHeights(33, 32, peak);
    EXPECT_FLOAT_EQ(Terrain::groundHeight({4, 99, 0}), 40);
    // The peak is on the diagonal of the second cell, but not of the first.
    EXPECT_FLOAT_EQ(Terrain::groundHeight({2, 0, 2}), 0);
    EXPECT_FLOAT_EQ(Terrain::groundHeight({6, 0, 2}), 20);
    // Towards the peak the ground climbs 10 per unit of x and falls 10 per unit of z.
    EXPECT_TRUE(isNear(Terrain::active()->normalAt({3, 0, 1}), normalized({-10, 1, 10})));

    object.moveBy({1, -3, 0});
    EXPECT_FLOAT_EQ(Terrain::active()->sampleHeight({5, 0, 0}), 40);
    EXPECT_FLOAT_EQ(Terrain::groundHeight({5, 0, 0}), 37);
    // Far and NaN coordinates still yield a height: the flat ground's 0, lowered by the object's
    // 3.
    EXPECT_FLOAT_EQ(Terrain::groundHeight({1e9f, 0, std::nanf("")}), -3);
}

TEST_F(TerrainTest, BlocksAreClippedAndClampedAndMarkTheRegionsThatTheyChange) {
    data->fill([](float, float) { return 50; });
    const std::uint32_t before = data->version();
    HeightBlock block = data->heights(-2, 62, 4, 6);
    ASSERT_EQ(block.heights, std::vector(24, 0.5f));
    std::ranges::fill(block.heights, -1);
    data->setHeights(-2, 62, block);
    data->setHeights(500, -500, block);
    // Columns 0 and 1 of rows 62 to 64 are on the grid, so 2 * 3 vertices change, and -1 is
    // clamped to 0.
    EXPECT_EQ(std::ranges::count(data->heights(0, 0, 65, 65).heights, 0.0f), 6);
    EXPECT_EQ(data->vertex(1, 62), Vec3(4, 0, 248));
    EXPECT_NE(data->regionVersion(0, 1), before);
    EXPECT_EQ(data->regionVersion(0, 0), before);

    // This tilts the normal of a vertex that the first region shares.
    data->setHeights(33, 5, HeightBlock(1, 1));
    EXPECT_NE(data->regionVersion(0, 0), before);
    EXPECT_EQ(data->regionVersion(1, 1), before);
}

TEST_F(TerrainTest, RaysStopWhereTheyFirstMeetTheSurface) {
    Random random(3);
    data->fill([&](float, float) { return random.range(0, 20); });
    for (int trial = 0; trial < 300; ++trial) {
        // Starting above the highest possible ground and ending below the lowest, inside the
        // terrain's borders, a line has to hit.
        const Vec3 from = withY(random.insideUnitSphere() * 120.0f, 25);
        const Vec3 to = withY(trial % 10 == 0 ? from : random.insideUnitSphere() * 120.0f, -1);
        const auto hit = Physics::linecast(from, to, ALL_LAYERS);
        ASSERT_TRUE(hit) << trial;
        ASSERT_NEAR(hit->point.y, Terrain::groundHeight(hit->point), 0.01f);
        for (float part = 0; part < 0.99f; part += 0.01f) {
            const Vec3 point = lerp(from, hit->point, part);
            ASSERT_GT(point.y, Terrain::groundHeight(point));
        }
    }
    EXPECT_FALSE(Physics::raycast({{0, 25, 0}, WORLD_RIGHT}, Physics::UNLIMITED, ALL_LAYERS));
    EXPECT_FALSE(Physics::raycast({{200, 25, 0}, -WORLD_UP}, 100, ALL_LAYERS));
}

TEST_F(TerrainTest, AVolumeTouchesTheGroundAtOrBelowItsSurface) {
    data->fill([](float, float) { return 10; });
    for (const auto& [height, touches] : {std::pair(11.1f, false), {10.9f, true}, {-5, true}}) {
        EXPECT_EQ(Physics::isOccupied(Shape::sphere({0, height, 0}, 1), ALL_LAYERS), touches);
        // Vec3(1) counts as half extents: the box at 10.9 reaches down to 9.9, just under the
        // ground at 10.
        EXPECT_EQ(Physics::isOccupied(Shape::box({0, height, 0}, Vec3(1)), ALL_LAYERS), touches);
    }
}

} // namespace
} // namespace lw
