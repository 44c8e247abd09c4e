/*
 * Plays short scenes with aliens and checks damage, payment, movement, choice of victim and the
 * pool that reuses their objects. A scene launches an alien, acts on it directly or places things
 * in its way, and lets simulated time pass before it checks the outcome. Credits, the pause flag
 * and the pool are static state that the tests reach without an instance.
 */
#include "game/base/landmine_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/support/miner_script.h"
#include "support/skirmish_test.h"

namespace lw {

using AlienTest = SkirmishTest;

TEST_F(AlienTest, ArmourTakesWholeBlowsButNotAMine) {
    AlienScriptNew& alien = launchAlien(ORIGIN, 200);
    for (int blow = 0; blow < 7; ++blow)
        alien.inflictDamage(30);
    // Six blows leave 20 of the 200 armour. The seventh, of 30, uses it up, and the excess of 10
    // does not reach the alien's health.
    EXPECT_EQ(alien.health, 30);
    EXPECT_FALSE(alien.armour->isActiveSelf());
    alien.inflictDamage(30);
    EXPECT_TRUE(alien.isDead);

    AlienScriptNew& another = launchAlien(ORIGIN, 200);
    // Naming a landmine as the source makes the damage bypass the armour, so 30 kills at once.
    another.inflictDamage(30, SceneObject::create("mine").add<LandmineScript>());
    EXPECT_TRUE(another.isDead);
}

TEST_F(AlienTest, AKillPaysOnceAndTheCorpseIsLaunchedAgainAsNew) {
    AlienScriptNew& alien = launchAlien(ORIGIN);
    runFrames(2);
    alien.isStuckInBoggyGround = true;
    alien.inflictDamage(30);
    alien.inflictDamage(30);
    // The second blow hits a corpse and must not pay the bounty again.
    EXPECT_EQ(CreditsAndTallies::creditBalance, 1000 + CreditsAndTallies::alienBountyCredits);

    runSeconds(19);
    // The corpse is not yet available after 19 seconds but is after 21, and launch() then has to
    // clear what its former life left behind.
    EXPECT_FALSE(AlienPool::take());
    runSeconds(2);
    ASSERT_EQ(AlienPool::take().get(), &alien.object());
    alien.launch(XenomorphDefinition(), nullptr, ORIGIN);
    EXPECT_FALSE(alien.isDead);
    EXPECT_FALSE(alien.isStuckInBoggyGround);
    EXPECT_TRUE(alien.canSeeAlienObject->get<Collider>()->isLive());
}

TEST_F(AlienTest, ChewsThroughAWallEvenWithAnotherCloseBy) {
    SceneObject::create("base", {0, 0, 80}).setTag("base").setLayer(Layer::BASE).add<SphereCollider>();
    // A Ref tests false once its object is destroyed, which the check at the end relies on.
    const Ref<ObstacleScript> wall = addWall({0, 0, 30}, 5);
    ObstacleScript& neighbour = addWall({20, 0, 30}, 5);
    SceneObject& vicinity = neighbour.object().addChild("vicinity").setLayer(Layer::SENSOR);
    // With a radius of 24 at a distance of 20, the neighbour's sensor also covers the wall that
    // the alien is chewing.
    vicinity.add<SphereCollider>(24.0f).sense(maskOf(Layer::ALIEN));
    vicinity.add<InObstacleVicinityScript>();
    AlienScriptNew& alien = launchAlien(ORIGIN);

    runSeconds(40);
    EXPECT_FALSE(wall);
    EXPECT_TRUE(isNear(alien.position(), {0, 0, 80}, 1));
}

TEST_F(AlienTest, BurnsEveryThreeSecondsForEightEvenWhilePaused) {
    AlienScriptNew& alien = launchAlien(ORIGIN);
    RunState::isGamePaused = true;
    alien.firePitCaughtFire(4);
    runSeconds(15);
    // Three burns of 4 take the health from 30 to 18, and 15 seconds are enough for the fire to go
    // out.
    EXPECT_EQ(alien.health, 30 - 3 * 4);
    EXPECT_FALSE(alien.onFire1->isActiveSelf());
}

TEST_F(AlienTest, AMinerStillInTheBaseDoesNotDistractItFromTheOneThatItIsBiting) {
    const auto addMiner = [](bool hasLeftBase) {
        // The body stays hidden until the script is disabled and its fields are set, so it does
        // not go live half prepared.
        SceneObject& body = SceneObject::create("miner").setTag("Miner").hide();
        MinerScript& miner = body.add<MinerScript>();
        miner.setEnabled(false);
        miner.health = 1000;
        miner.hasLeftSafetyOfBase = hasLeftBase;
        body.show();
        return Ref(miner);
    };
    const Ref<MinerScript> bitten = addMiner(true);
    const Ref<MinerScript> sheltered = addMiner(false);
    AlienScriptNew& alien = launchAlien(ORIGIN);
    alien.considerCloseQuartersFoe(bitten->object());
    runSeconds(1);
    // The second miner is offered in the middle of the attack, and the alien must stay with the
    // first.
    alien.considerCloseQuartersFoe(sheltered->object());
    runSeconds(2);
    EXPECT_EQ(alien.state, AlienScriptNew::STATE_ATTACK_MINER);
    EXPECT_LE(bitten->health, 1000 - 5);
    EXPECT_EQ(sheltered->health, 1000);

    // One that has gone is lost, not followed.
    bitten->object().destroyNow();
    runSeconds(1);
    EXPECT_EQ(alien.victimTarget, nullptr);
    EXPECT_NE(alien.state, AlienScriptNew::STATE_ATTACK_MINER);
}

TEST_F(AlienTest, ThePoolHandsOutNeitherADestroyedAlienNorOneTwice) {
    AlienPool::initializeWithSize(2);
    const Ref<SceneObject> kept = AlienPool::take();
    const Ref<SceneObject> lost = AlienPool::take();
    // One alien is returned twice, and the other is destroyed while it waits in the pool. Of these
    // three entries just one may come out again.
    for (const Ref<SceneObject>& alien : {kept, kept, lost})
        AlienPool::returnIt(alien);
    lost->destroyNow();
    EXPECT_EQ(AlienPool::take(), kept);
    EXPECT_FALSE(AlienPool::take());
}

} // namespace lw
