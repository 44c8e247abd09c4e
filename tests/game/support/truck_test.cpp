/*
 * Drives the truck to targets inside and outside a path area, then checks how it moves, stops,
 * uses its battery and takes damage. The fixture lays out the area, the building and two graphs
 * with equal settings before any target is set. Tests steer with `setTarget` and let frames run
 * until the truck is idle, and compare it with the saved state, which has to follow it.
 */
#include "engine/paths/path_finder.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/save_links.h"
#include "game/marines/obstacle_avoidance_bounds.h"
#include "game/support/field_test.h"

namespace lw {
namespace {

// The path area reaches 50 from the origin, and a building stands in it at (0, 30).
class TruckTest : public FieldTest {
protected:
    TruckTest() {
        SceneObject& area = SceneObject::create("area").setLayer(Layer::AVOIDANCE_BOUNDS);
        area.add<BoxCollider>(Vec3(100));
        area.add<ObstacleAvoidanceBounds>();
        SceneObject::create("building", {0, 0, 30}).setLayer(Layer::STRUCTURE).add<BoxCollider>(Vec3(12));
        const GraphSettings graph{Bounds::around(ORIGIN, Vec3(60)), 2, maskOf(Layer::STRUCTURE)};
        stub().add<PathFinder>().addGraph(graph).addGraph(graph);
        runFrames(1);
    }
};

TEST_F(TruckTest, DrivesOutOfThePathAreaAndBackIntoItWithoutAJump) {
    // The legs run from inside to outside, then outside all the way, then back in, so the edge is
    // crossed both ways.
    for (const Vec3 target : {Vec3(0, 0, 120), Vec3(-120, 0, -20), Vec3(20, 0, 10)}) {
        truck->setTarget(target);
        // The cap ends the loop if the truck never settles, and the checks below then fail.
        for (int step = 0; step < 1500 && truck->state != VehicleScript::STATE_IDLE; ++step) {
            const Vec3 before = truck->position();
            runFrames(1);
            ASSERT_LT(flatDistance(before, truck->position()), 0.5f);
        }
        EXPECT_LT(flatDistance(truck->position(), target), 1);
        EXPECT_EQ(truck->state, VehicleScript::STATE_IDLE);
        EXPECT_EQ(SaveLinks::gameStateScript->truckPositionZ, truck->position().z);
    }
}

TEST_F(TruckTest, StopsDrainingWhenItIsAsNearAsItCanGet) {
    // The target is the middle of the building, which fills z from 24 to 36, so the truck can only
    // come near it.
    truck->setTarget({0, 0, 30});
    runSeconds(10);
    EXPECT_EQ(truck->state, VehicleScript::STATE_IDLE);
    EXPECT_GT(truck->position().z, 15);

    const int charge = truck->batteryLevel;
    runSeconds(10);
    // Shows that the drive did use charge; otherwise an unchanged level would prove nothing.
    EXPECT_LT(charge, truck->maxBatteryLevel);
    EXPECT_EQ(truck->batteryLevel, charge);
}

TEST_F(TruckTest, IsWreckedByRamming) {
    AlienScriptNew& alien = addIdle<AlienScriptNew>();
    alien.health = 1000;
    truck->health = 5;
    truck->hasHitAlien(alien.object());
    EXPECT_EQ(truck->health, 5) << "a standing truck does not ram";

    // No frame runs after this, so having a target is enough to make the same touch a ram.
    truck->setTarget({20, 0, 0});
    truck->hasHitAlien(alien.object());
    EXPECT_EQ(truck->state, VehicleScript::STATE_WRECKED);
    EXPECT_TRUE(SaveLinks::gameStateScript->truckIsDead);
}

} // namespace
} // namespace lw
