/*
 * Follows single marines as they carry out orders: round walls, to the truck, with the scanner
 * raised, and soon after an earlier order or stop. Two limits shape the timing: a new order is
 * ignored too soon after the last, and a change of state has to wait half a second after the one
 * before. The waits between calls are therefore chosen to fall on one side or the other of these
 * limits, and changing them can change what a test proves.
 */
#include "engine/paths/path_finder.h"
#include "game/interface/selection_state.h"
#include "game/marines/obstacle_avoidance_bounds.h"
#include "game/marines/squad_test.h"

namespace lw {
namespace {

using MarineMovement = SquadTest;

// An area 120 across with a wall 40 long in the middle of it, across the z axis.
class MarineInTheBase : public SquadTest {
protected:
    // The wall covers x from -20 to 20 and z from -4 to 4. The area reaches 60 from the centre on
    // each side, and its sensor notices the marines that come in and go out.
    MarineInTheBase() {
        Scene::build([this] {
            wall = SceneObject::create("wall").setLayer(Layer::STRUCTURE).add<BoxCollider>(Vec3{40, 10, 8});
            SceneObject& area = SceneObject::create("area").setLayer(Layer::SENSOR);
            area.add<BoxCollider>(Vec3(120)).sense(maskOf(Layer::MARINE));
            area.add<ObstacleAvoidanceBounds>();
            area.add<PathFinder>().addGraph(
                {.area = Bounds::around(ORIGIN, Vec3(70)), .obstacleLayers = maskOf(Layer::STRUCTURE)});
        });
    }

    // Runs frame by frame, so that a marine that cuts through the wall or jumps is caught on the
    // way and not only at the end. The limit of 1500 frames ends a walk that never arrives. A
    // failed assertion leaves only this method, and the calling test goes on.
    void runUntilIdle(const Marine& marine) {
        for (int step = 0; step < 1500 && marine.state != Marine::STATE_IDLE; ++step) {
            const Vec3 before = marine.position();
            runFrames(1);
            ASSERT_FALSE(wall->contains(marine.position()));
            // Twice the distance of one physics step, because a frame may contain more than one
            // step.
            ASSERT_LT(distance(before, marine.position()), 2 * RUNNING_SPEED * Time::PHYSICS_STEP);
        }
        ASSERT_EQ(marine.state, Marine::STATE_IDLE);
    }

    Ref<Collider> wall;
};

TEST_F(MarineInTheBase, GoesRoundAWallOutAcrossTheMapAndBackFromAnotherSide) {
    Marine& marine = enlist(1, {0, -20});
    // The first goal lies straight behind the wall and, like the second, outside the area. The
    // direct line back from (-100, 70) to (10, -20) meets the wall near x -19, so the return needs
    // a way round as well.
    for (const Vec3 goal : {Vec3{0, 0, 120}, Vec3{-100, 0, 70}, Vec3{10, 0, -20}}) {
        marine.setTarget(goal);
        runUntilIdle(marine);
        EXPECT_TRUE(standsAt(marine, goal));
        // Keeps the next order clear of the half second after stopping.
        runSeconds(1);
    }
    EXPECT_NEAR(marine.marineDefinitionScript->positionX, 10, 1);
}

TEST_F(MarineInTheBase, StopsBesideAPointThatCannotBeReached) {
    Marine& marine = enlist(1, {0, -30});
    // This point is inside the wall, 3 behind its near face, so the marine can only come close.
    // The wider tolerance of 8 allows for that.
    marine.setTarget({0, 0, -1});
    runUntilIdle(marine);
    EXPECT_TRUE(standsAt(marine, {0, 0, -1}, 8));
}

TEST_F(MarineMovement, OrdersAndStateChangesAreRateLimited) {
    Marine& marine = enlist(1);
    marine.setTarget({50, 0, 0});
    runSeconds(0.2f);
    marine.setTarget({-50, 0, 0});
    // Only 0.2 seconds after the first order, the second is dropped and not kept for later.
    EXPECT_EQ(marine.ultimateTargetPosition.x, 50);

    runSeconds(0.2f);
    // At 0.4 seconds since the run began the change is refused; at 0.6 the same call goes through
    // and reaches the record too.
    marine.setState(Marine::STATE_IDLE);
    EXPECT_EQ(marine.state, Marine::STATE_RUN_TOWARDS_POSITION);
    runSeconds(0.2f);
    marine.setState(Marine::STATE_IDLE);
    EXPECT_EQ(marine.marineDefinitionScript->state, Marine::STATE_IDLE);
}

// An order within half a second of the marine's last change of state is carried out as soon as the half second is
// over, and the marker shows it all along.
TEST_F(MarineMovement, AnOrderSoonAfterStoppingIsCarriedOutOnceTheMarineMayMove) {
    Marine& marine = enlist(1);
    SelectionState::currentlySelectedMarine = marine.object();
    SelectionState::currentlySelectedMarineScript = marine;
    marine.setTarget({20, 0, 0});
    // Single frames find the moment of stopping to within a frame, which the short waits below
    // depend on.
    for (int step = 0; step < 500 && marine.state != Marine::STATE_IDLE; ++step)
        runFrames(1);
    ASSERT_EQ(marine.state, Marine::STATE_IDLE);
    runSeconds(0.35f);

    // Given about 0.35 seconds after the stop. At 0.45 the marine still stands, and at 0.55 it
    // runs.
    marine.setTarget({-20, 0, 0});
    runSeconds(0.1f);
    EXPECT_EQ(marine.state, Marine::STATE_IDLE);
    EXPECT_TRUE(SelectionState::targetMarkerMeshRenderer->isComponentEnabled());

    runSeconds(0.1f);
    EXPECT_EQ(marine.state, Marine::STATE_RUN_TOWARDS_POSITION);
    EXPECT_TRUE(SelectionState::targetMarkerMeshRenderer->isComponentEnabled());
    runSeconds(20);
    EXPECT_TRUE(standsAt(marine, {-20, 0, 0}));
}

TEST_F(MarineMovement, ScannerIsHeldSeventyDegreesOffTheLineOfTravel) {
    Marine& marine = enlist(1);
    marine.activateScanner();
    marine.setTarget({100, 0, 0});
    runSeconds(2);
    for (int step = 0; step < 5; ++step) {
        runFrames(1);
        // Travel along x is a yaw of 90, and 90 less 70 gives 20. Several frames are checked so
        // that a marine merely swinging past that angle does not pass.
        EXPECT_NEAR(yawOf(marine.object().forward()), 20, 0.5f);
    }
}

TEST_F(MarineMovement, EleventhMinerReusesTheFirstOffset) {
    Marine& marine = enlist(1);
    std::vector<Vec2> offsets;
    // There are ten offsets, from (-1, -1) to (1, 1), so the eleventh call starts again at the
    // first.
    for (int miner = 0; miner < 11; ++miner)
        offsets.push_back(marine.getNextMinerPositionOffset());
    EXPECT_EQ(offsets[0], Vec2(-1, -1));
    EXPECT_EQ(offsets[9], Vec2(1, 1));
    EXPECT_EQ(offsets[10], offsets[0]);
}

TEST_F(MarineMovement, RunningMarineTurnsToTheTruckWaitsForTheDoorsAndLeavesOnAnOrder) {
    Marine& marine = enlist(1);
    truck().doorsOpen = false;
    marine.setTarget({-100, 0, 0});
    runSeconds(0.1f);
    // The call comes just 0.1 seconds into a run the other way, and must still turn the marine
    // round.
    marine.runTowardsTruck();
    runSeconds(7);
    EXPECT_TRUE(standsAt(marine, truck().position()));
    EXPECT_FALSE(marine.isRidingOnTruck);

    // The marine has been waiting beside the truck, so the open doors let it board in the next
    // frame without another order.
    truck().doorsOpen = true;
    runFrames(1);
    EXPECT_TRUE(marine.marineDefinitionScript->isRidingOnTruck);
    // A rider takes no damage: health stays at 20.
    marine.inflictDamage(5);
    EXPECT_EQ(marine.health, 20);

    marine.setTarget({20, 0, 50});
    runSeconds(3);
    EXPECT_FALSE(marine.isRidingOnTruck);
    EXPECT_TRUE(standsAt(marine, {20, 0, 50}));
}

TEST_F(MarineMovement, HoldsWhenTheTruckIsAlreadyMoving) {
    Marine& marine = enlist(1);
    // Already moving before the call, so the marine gives up at once, stands idle and says so a
    // single time.
    truck().isMoving = true;
    marine.runTowardsTruck();
    runSeconds(1);
    EXPECT_EQ(marine.state, Marine::STATE_IDLE);
    EXPECT_EQ(countMessages("Holding Position"), 1);
}

} // namespace
} // namespace lw
