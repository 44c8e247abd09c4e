/*
 * Puts enlisted marines through gunfire, flames, grenades, armour loss, death and revival, and
 * times a spoken line. A test edits a marine's record through a callback to enlist, sets out
 * targets, runs simulated time and then reads health, the record, animation states and queued
 * messages. The aliens begin with 1000 health, so the expected values are what is left after
 * counted hits. The marine object and its record are both checked because state is kept in the two
 * of them.
 */
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/generator_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/marines/flame_thrower_collider_script.h"
#include "game/marines/squad_state.h"
#include "game/marines/squad_test.h"
#include "game/marines/voice_lines.h"

namespace lw {
namespace {

using MarineCombat = SquadTest;

// The farther alien is added first, so a marine that simply took the first one in the list would
// be caught out. The wall fills z from 4.5 to 5.5, between the marine at the origin and both
// aliens.
TEST_F(MarineCombat, ShootsTheNearerOfTwoAliensInLineButNotThroughAWall) {
    enlist(1);
    SceneObject& wall = SceneObject::create("wall", {0, 0, 5}).setLayer(Layer::STRUCTURE);
    wall.add<BoxCollider>(Vec3{10, 10, 1});
    const AlienScriptNew& behind = addAlien({0, 0, 18});
    const AlienScriptNew& inFront = addAlien({0, 0, 10});
    runSeconds(2);
    EXPECT_EQ(inFront.health, 1000);

    wall.destroy();
    runSeconds(3);
    // Three seconds of fire take between 16 and 25 health. The range leaves room for turning and
    // for the timing of shots, while the alien behind must lose nothing at all.
    EXPECT_LT(inFront.health, 985);
    EXPECT_GE(inFront.health, 975);
    EXPECT_EQ(behind.health, 1000);
}

TEST_F(MarineCombat, FlameIsFiredFromEitherSideAndBurnsOnAfterwards) {
    Marine& marine = enlist(1, {}, [](MarineDefinition& record) { record.primaryWeapon = 1; });
    for (const float side : {-1.0f, 1.0f}) {
        // The formation's firing state has the narrowest facing test.
        formUp(marine, 1);
        // Each pass has to start from the same facing. Otherwise the second would begin turned
        // towards the first alien, and not at a right angle to its target.
        marine.object().setRotation(NO_ROTATION);
        AlienScriptNew& alien = addAlien({side * 15, 0, 0});
        Scene::build([&] {
            auto& receiver = alien.object().add<FlameThrowerColliderScript>();
            receiver.alienScript = alien;
            receiver.onFire1 = alien.object().addChild("fire");
        });
        runSeconds(3);
        EXPECT_TRUE(marine.flameThrowerScript->isFiring) << side;
        EXPECT_LT(alien.health, 980) << side;

        // Out of reach of the flame, so whatever is lost from here on comes from burning. The
        // second before the reading keeps the last direct hits out of the comparison.
        alien.object().moveBy({0, 0, 500});
        runSeconds(1);
        const int healthOutOfReach = alien.health;
        runSeconds(2);
        EXPECT_LT(alien.health, healthOutOfReach);
        // The old alien must be gone before the other side is tried, or there would be two targets
        // to choose from.
        alien.object().destroy();
        runSeconds(1);
    }
    EXPECT_LT(marine.marineDefinitionScript->flameThrowerFuel, FlameThrowerScript::MAX_FUEL);
}

// A nest shell right in front of a marine who holds a target: the flame's sweep reaches 10 units to either side of
// the nozzle, so with no length it would still scorch the nest while nothing burns.
TEST_F(MarineCombat, OnlyALitFlameScorchesTheNestBesideTheMarine) {
    Marine& marine = enlist(1, {}, [](MarineDefinition& record) { record.primaryWeapon = 1; });
    marine.object().setRotation(NO_ROTATION);
    // The nest's layer is added to the mask so that the flame can hit the shell at all; without it
    // the check for no damage would prove nothing.
    marine.flameThrowerScript->flameHittingXenosLayerMask = maskOf(Layer::ALIEN, Layer::NEST);
    AlienNestScript& nest = SceneObject::create("nest", {0, 0, 5}).add<AlienNestScript>();
    const auto part = [&] { return Ref(nest.object().addChild("part")); };
    // One part serves as both generators, so the script added to it below is found through either
    // reference. The generate calls further down make a new part for each slot.
    nest.alienGenerator = nest.underAttackGuardsGenerator = part();
    nest.underAttackGuardsGenerator->add<GeneratorScript>();
    nest.healthBarLabel = part();
    nest.healthBarLabel->add<TextMesh>();
    nest.nestIsVisible = nest.missileSensitive = nest.marineInVicinityDetector = part();
    std::ranges::generate(nest.nestShellSections, part);
    std::ranges::generate(nest.nestShellSectionsInner, part);
    std::ranges::generate(nest.nestFire, part);
    std::ranges::generate(nest.nestExplosions, part);
    SceneObject& shell = nest.object().addChild("shell").setTag(GameTagComparer::ALIEN_NEST).setLayer(Layer::NEST);
    shell.add<SphereCollider>(0.5f);
    // The target lies 500 units behind, so the marine holds one while the nest stays in front of
    // the nozzle.
    const Ref<SceneObject> faraway = SceneObject::create("faraway", {0, 0, -500});

    // 200 steps of 0.02 seconds make 4 seconds. The target is set again before each step so that
    // the marine holds one throughout.
    for (int step = 0; step < 200; ++step) {
        marine.gunTarget = faraway;
        runSeconds(0.02f);
    }
    EXPECT_FALSE(marine.flameThrowerScript->isFiring);
    EXPECT_EQ(nest.health, nest.maxHealth);

    // The same set-up with the flame lit, as a control: 50 steps make one second, which costs the
    // nest exactly 10. This shows that the nest was within reach during the unlit part too.
    for (int step = 0; step < 50; ++step) {
        marine.gunTarget = faraway;
        marine.flameThrowerScript->startFiring();
        runSeconds(0.02f);
    }
    EXPECT_EQ(nest.health, nest.maxHealth - 10);
}

TEST_F(MarineCombat, EmptyFlameThrowerIsPutAwayEveryTime) {
    Marine& marine = enlist(1, {}, [](MarineDefinition& record) { record.flameThrowerFuel = 0; });
    addAlien({0, 0, 10});
    // The second attempt shows that putting the weapon away once leaves nothing behind that would
    // stop it from being put away again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        marine.setPrimaryWeaponFlameThrower();
        runSeconds(2);
        EXPECT_EQ(marine.primaryWeapon, Marine::PRIMARY_WEAPON_PULSE_RIFLE);
    }
}

TEST_F(MarineCombat, GrenadesGoHeaviestFirstAndHurtEachAlienOnceAShot) {
    const Marine& marine = enlist(1, {}, [](MarineDefinition& record) {
        record.firingGrenadesMode = true;
        record.countGrenadeShellsRemainingHeavy = 1;
        record.countGrenadeShellsRemainingStandard = 2;
    });
    // The nearest alien draws the fire, and the two behind it measure the reach of the blasts. One
    // heavy and two standard shells are loaded.
    addAlien({0, 0, 19});
    const AlienScriptNew& close = addAlien({0, 0, 24});
    const AlienScriptNew& distant = addAlien({0, 0, 35});
    runSeconds(5);
    // The heavy shell does 40 and each standard one 20, so the alien at 24 loses 80. The one at 35
    // is reached by the heavy shell alone. An alien hit twice by one blast would break these exact
    // sums.
    EXPECT_EQ(close.health, 1000 - 40 - 20 - 20);
    EXPECT_EQ(distant.health, 1000 - 40);
    EXPECT_FALSE(marine.marineDefinitionScript->firingGrenadesMode);
    EXPECT_EQ(countMessages("Out Of Grenades"), 1);
}

TEST_F(MarineCombat, ArmourTakesWholeHitsAndGivesWayToTheSpare) {
    Marine& marine = enlist(1, {}, [](MarineDefinition& record) {
        record.armourLevel = Marine::ARMOUR_GRADE_HVY;
        record.hasBoughtArmourHeavy = record.hasBoughtArmourMedium = true;
        record.armourHealthHeavy = 5;
        record.armourHealthMedium = 70;
    });
    const MarineDefinition& record = *marine.marineDefinitionScript;
    // Only 5 is left in the heavy armour, yet it takes all 30: the other 25 passes neither to the
    // medium armour, still at 70, nor to the marine. The spent grade also loses its bought flag.
    marine.inflictDamage(30);
    EXPECT_EQ(record.armourLevel, Marine::ARMOUR_GRADE_MED);
    EXPECT_FALSE(record.hasBoughtArmourHeavy);
    EXPECT_EQ(record.armourHealthMedium, 70);

    // A hit equal to what is left uses the armour up. Health is still 20 because that hit is
    // absorbed as well.
    marine.inflictDamage(70);
    EXPECT_EQ(record.armourLevel, Marine::ARMOUR_GRADE_STD);
    EXPECT_EQ(GeneralDialogWindow::queueMessagesToDisplay.back().message, "Switching to STD armour.");
    EXPECT_EQ(record.health, 20);

    // The kit must leave health at 20 and not lift it above that.
    marine.inflictDamage(3);
    marine.applyMediKit();
    EXPECT_EQ(record.health, 20);
}

TEST_F(MarineCombat, LoadedDeadComesBackFromTheChamberAndIsMournedTheNextTime) {
    Marine& marine = enlist(1, {}, [](MarineDefinition& record) { record.isDead = true; });
    // A marine loaded as dead lies down at once, without the falling animation or a new
    // announcement.
    EXPECT_EQ(marine.animator->currentState(), "death_instant");
    EXPECT_EQ(countMessages("MARINE DOWN"), 0);

    marine.sendToLazarusChamber();
    // Still dead after 119 seconds and back by 126, with 14 health rather than the full 20.
    runSeconds(119);
    EXPECT_TRUE(marine.isDead);
    runSeconds(7);
    EXPECT_EQ(marine.marineDefinitionScript->health, 14);
    EXPECT_TRUE(standsAt(marine, SquadState::POSITION_LAZARUS_RESURRECTION_POINT));

    marine.inflictDamage(14);
    runFrames(1);
    // Stopping the gun of a dead marine must not replace the death animation, which the last check
    // looks for.
    marine.stopFiringGun();
    EXPECT_EQ(countMessages("MARINE DOWN"), 1);
    EXPECT_TRUE(marine.animator->isPlaying("death1") || marine.animator->isPlaying("death_crouching"));
}

// With no clip to play, the line stays up until it is hidden.
TEST_F(MarineCombat, VoiceLineIsHeardAtMostOnceInTenSeconds) {
    SceneObject& line = SceneObject::create("line");
    ShortControlledBursts::lineObject = line;
    line.add<ShortControlledBursts>();
    // The component hides its own object in the first frame, so the line has to run once before it
    // can be called for.
    runFrames(1);
    ASSERT_FALSE(line.isActiveSelf());

    ShortControlledBursts::on();
    EXPECT_TRUE(line.isActiveSelf());
    runSeconds(1);
    line.hide();
    // It is now 9.5 seconds since the line was heard, just inside the ten.
    runSeconds(8.5f);
    ShortControlledBursts::on();
    EXPECT_FALSE(line.isActiveSelf());

    // Past the gate but still speaking: nothing, and the gate is not moved.
    runSeconds(1);
    line.show();
    ShortControlledBursts::on();
    line.hide();
    // At 10.5 seconds the call made while the line was up did not count. Had it restarted the ten
    // seconds, this one would be refused.
    ShortControlledBursts::on();
    EXPECT_TRUE(line.isActiveSelf());
}

} // namespace
} // namespace lw
