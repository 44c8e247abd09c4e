/*
 * Drives a three-marine formation through forming, marching, halting to fight, succession,
 * disbanding and boarding the truck. Formations are made from the leader and a head count, orders
 * go to single members, and time is run until positions and states can be compared. The leader and
 * target of the formation are static in SquadState, while each marine also keeps its own leader
 * and state, so the tests check that the two agree.
 */
#include "game/interface/selection_state.h"
#include "game/marines/squad_state.h"
#include "game/marines/squad_test.h"

namespace lw {
namespace {

// The three stand in a row, 3 apart, and a formation of two is the leader with the nearer one.
class Formation : public SquadTest {
protected:
    Marine& leader = enlist(1);
    Marine& near = enlist(2, {3, 0});
    Marine& far = enlist(3, {6, 0});

    // On the way along z, the first two slots of the arc.
    void expectFormedAt(Vec3 goal) {
        // The slots are measured from where the leader really stands, not from the goal, so its
        // stopping error is not added to theirs. Both are 10 away: straight ahead, and at 45
        // degrees, where each part is 7.07.
        EXPECT_TRUE(standsAt(leader, goal));
        EXPECT_TRUE(standsAt(near, leader.position() + Vec3{0, 0, 10}));
        EXPECT_TRUE(standsAt(far, leader.position() + Vec3{7.07f, 0, 7.07f}));
        for (const Marine* member : {&leader, &near, &far})
            EXPECT_EQ(member->state, Marine::STATE_IN_FORMATION_HALT);
    }
};

TEST_F(Formation, OrderToAFollowerMovesEverybodyAlsoAfterAnImmediateReform) {
    formUp(leader, 2);
    SelectionState::currentlySelectedMarineScript = leader;
    SquadState::formationDisband();
    EXPECT_EQ(near.state, Marine::STATE_IDLE);
    // This comes in the same frame as the disbanding, when the members have only just changed
    // state, and they must still all join.
    formUp(leader, 3);
    runSeconds(3);

    far.setTarget({0, 0, 100});
    runSeconds(14);
    expectFormedAt({0, 0, 100});
}

TEST_F(Formation, HaltsToFightAndMovesOnTogether) {
    formUp(leader, 3);
    runSeconds(3);
    AlienScriptNew& alien = addAlien({22, 0, 60});
    leader.setTarget({0, 0, 200});
    runSeconds(9);
    EXPECT_EQ(far.state, Marine::STATE_IN_FORMATION_FIRING_AT_GUN_TARGET);
    EXPECT_LT(alien.health, 1000);
    // The alien stands at z 60, so the leader has to stop short of it although the order was for
    // 200.
    EXPECT_LT(leader.position().z, 55);

    alien.object().destroy();
    runSeconds(10);
    EXPECT_GT(leader.position().z, 120);
    // A slot is 10 from the leader, so 15 allows for lag on the march but not for a member left
    // behind.
    EXPECT_LT(distance(far.position(), leader.position()), 15);
    runSeconds(10);
    expectFormedAt({0, 0, 200});
}

TEST_F(Formation, SuccessorTakesItOnToTheTarget) {
    formUp(leader, 3);
    runSeconds(1);
    leader.setTarget({0, 0, 100});
    runSeconds(3);
    leader.setDead();
    runSeconds(12);
    EXPECT_EQ(countMessages("FORMATION !"), 1);
    EXPECT_EQ(SquadState::formationLeader.get(), &near.object());
    // A member's own reference must change along with the shared one, or it would go on following
    // the fallen leader.
    EXPECT_EQ(far.formationLeader.get(), &near.object());
    EXPECT_TRUE(standsAt(near, {0, 0, 100}));
}

TEST_F(Formation, SuccessorOfAFormationWithoutOrdersStaysInPlace) {
    // A target left over from earlier: a successor that took it up without an order would walk off
    // towards it.
    SquadState::formationTargetLocation = {-500, 0, 0};
    formUp(leader, 3);
    runSeconds(3);
    leader.setDead();
    runSeconds(10);
    // The successor takes the leader's own place, not its former slot 10 units away.
    EXPECT_TRUE(standsAt(near, leader.position()));
}

TEST_F(Formation, PairEndsWithItsLeaderAndARevivedMemberGoesItsOwnWay) {
    formUp(leader, 2);
    near.setDead();
    // With the other member already dead there is nobody to succeed, so the formation ends, and is
    // announced as ended once.
    leader.setDead();
    EXPECT_EQ(countMessages("Formation Disband"), 1);
    EXPECT_FALSE(SquadState::formationLeader);

    near.resurrect();
    runSeconds(1);
    const Vec3 goal = withY(near.position(), 0) + Vec3{10, 0, 0};
    near.setTarget(goal);
    runSeconds(2);
    EXPECT_TRUE(standsAt(near, goal));
    EXPECT_FALSE(near.isInFormation);
}

TEST_F(Formation, BoardsTheTruckWithItsLeaderAndLeavesTheFallen) {
    formUp(leader, 3);
    far.setDead();
    // The order goes to the leader alone, and the living follower boards too. Boarding also ends
    // the formation.
    leader.runTowardsTruck();
    runSeconds(7);
    EXPECT_EQ(leader.state, Marine::STATE_RIDING_ON_VEHICLE);
    EXPECT_EQ(near.state, Marine::STATE_RIDING_ON_VEHICLE);
    EXPECT_FALSE(far.isRidingOnTruck);
    EXPECT_FALSE(SquadState::formationLeader);
}

TEST_F(Formation, RiderWhoIsCalledInLeavesTheTruck) {
    near.runTowardsTruck();
    runSeconds(7);
    ASSERT_TRUE(near.isRidingOnTruck);
    formUp(leader, 3);
    runFrames(1);
    EXPECT_FALSE(near.isRidingOnTruck);
    // A rider is a child of the truck, so leaving must also detach it, or it would be carried
    // along.
    EXPECT_FALSE(near.object().parent());
}

} // namespace
} // namespace lw
