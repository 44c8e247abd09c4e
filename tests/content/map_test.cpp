/*
 * Starts a campaign and holds the map against numbers that the tests state or take from Map.
 * Heights come from Terrain::groundHeight(), objects from a walk over Scene::roots(), and places
 * are often a Vec2 whose y stands for z. The barriers are checked as the campaign starts, the
 * nests only once the build phase has been ended and one frame run.
 */
#include "content/map.h"
#include "engine/scene/scene.h"
#include "engine/terrain/terrain.h"
#include "game/aliens/alien_nest_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "support/play_test.h"

#include <fmt/format.h>

namespace lw {
namespace {

// The game fixes many heights and places in its code; the ground has to be drawn to fit them.
class MapTest : public PlayTest {
protected:
    MapTest() : PlayTest({.firstScene = {}}) { driver.startCampaign(); }

    static float groundAt(float x, float z) { return Terrain::groundHeight({x, 0, z}); }
};

TEST_F(MapTest, TheGroundMeetsTheHeightsThatTheGameTakesForGranted) {
    struct Spot {
        const char* what;
        Vec2 place;
        // Both bounds are allowed: exactly 35 passes at the compound's centre.
        float lowest, highest;
    };
    const Spot spots[] = {
        {"the compound's centre", {486, 831}, 35, 38},
        {"the tutorial's barrier", {745, 800}, 36, 38},
        {"the tutorial's sentry gun", {337.5f, 871}, 29.4f, 31},
        {"the drone's plate", {563.06f, 849.09f}, 0, 33},
        {"the pod site 1", {343, 230}, 2, 4},
        {"the pod site 2", {1093.4f, 404.25f}, 3.5f, 5.5f},
        {"the pod site 3", {73, 455}, 3.9f, 5.9f},
        {"the pod site 4", {124, 1072}, 5.5f, 7.5f},
        {"the pod site 5", {712, 1138}, 0.3f, 2.3f},
        {"the pod site 6", {375, 1138}, 3.6f, 5.6f},
    };
    for (const Spot& spot : spots) {
        const float height = groundAt(spot.place.x, spot.place.y);
        EXPECT_GE(height, spot.lowest) << spot.what;
        EXPECT_LE(height, spot.highest) << spot.what;
    }

    // Marines revive at the centre, and walk from there.
    for (const Vec2 offset : {Vec2(8, 0), Vec2(-8, 0), Vec2(0, 8), Vec2(0, -8)})
        EXPECT_NEAR(groundAt(486 + offset.x, 831 + offset.y), groundAt(486, 831), 1.5f);

    // The terrain has to cover x from -300 to 1350 and z from -150 to 1700, its edges included.
    for (const Vec2 corner : {Vec2(-300, -150), Vec2(1350, -150), Vec2(-300, 1700), Vec2(1350, 1700)})
        EXPECT_TRUE(Map::TERRAIN_CORNER.x <= corner.x && corner.x <= Map::TERRAIN_CORNER.x + Map::TERRAIN_SIZE.x &&
                    Map::TERRAIN_CORNER.z <= corner.y && corner.y <= Map::TERRAIN_CORNER.z + Map::TERRAIN_SIZE.z);
}

TEST_F(MapTest, TheStartBarriersStandOnTheGround) {
    int barriers = 0;
    for (const Ref<SceneObject>& root : Scene::roots()) {
        if (!root || !root->get<ObstacleScript>())
            continue;
        const std::string_view name = root->name().text();
        // The start of the name tells the kind of barrier, and so how high its origin stands. -1
        // marks an obstacle of neither kind, which is passed over.
        const float originHeight = name.starts_with("container") ? Map::CONTAINER_ORIGIN_HEIGHT
                                   : name.starts_with("pallet")  ? Map::PALLET_ORIGIN_HEIGHT
                                                                 : -1;
        if (originHeight < 0)
            continue;
        ++barriers;
        const Vec3 place = root->position();
        EXPECT_NEAR(place.y - originHeight, Terrain::groundHeight(place), 1.2f)
            << fmt::format("{} at {} {}", name, place.x, place.z);
    }
    // Without a least count the test would pass if no name matched and the loop checked nothing.
    EXPECT_GE(barriers, 20);
}

TEST_F(MapTest, NestsAreBuriedSpiresAndTheMinesLieFarFromTheDoor) {
    RunState::buildPhaseCompleteButtonClicked();
    driver.runFrame();
    int nests = 0;
    for (const Ref<SceneObject>& root : Scene::roots())
        if (root && root->get<AlienNestScript>()) {
            ++nests;
            // Marines aim this far above a nest's origin, which lies under the ground.
            constexpr float AIM_HEIGHT = 54;
            const Vec3 origin = root->position();
            const float ground = Terrain::groundHeight(origin);
            // The two checks together leave the origin more than 10 and less than 44 under the
            // ground: with the ground at 30, it lies between -14 and 20.
            EXPECT_LT(origin.y, ground - 10) << origin.x;
            EXPECT_GT(origin.y + AIM_HEIGHT, ground + 10) << origin.x;
        }
    EXPECT_EQ(nests, 8);

    const Vec3 door = SceneLinks::baseEntrance->position();
    for (const Map::Site& mine : Map::MINE_ENTRANCES)
        EXPECT_GT(flatDistance(mine.position, door), 125);
}

} // namespace
} // namespace lw
