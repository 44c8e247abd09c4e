/*
 * Plays campaigns in which marines walk, fight, are wounded, die, come back and march in
 * formation, and checks the outcome in the squad's own state. A test begins a campaign, gives
 * orders by taps or direct calls, runs the game through the driver until a condition holds or time
 * runs out, then compares. The squad, selection, credits and formation leader are static state
 * shared with the running game, so baselines are read just before the event they measure. In the
 * combat tests the nests are silenced first, and aliens are then taken from the pool and launched
 * at chosen points.
 */
#include "engine/physics/physics.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_pool.h"
#include "game/aliens/generator_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/general_dialog_window.h"
#include "game/interface/console_services.h"
#include "game/interface/selection_state.h"
#include "game/layers.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/marine_definition.h"
#include "game/saves/xenomorph_definition.h"
#include "game/support/vehicle_script.h"
#include "support/workshop_test.h"

namespace lw {
namespace {

using Marine = MarineScriptNew;

class MarinesPlay : public WorkshopTest {
protected:
    // Marines are numbered from 1, as in the console calls, so marine 1 is entry 0; a number
    // outside the squad makes at() throw.
    static Marine& marine(int n) { return *SquadState::marineScripts.at(std::size_t(n - 1)); }

    // A tap on the ground where the drone can see it, a moment after any selection.
    void order(Vec3 point) {
        // An order within half a second of a selection is refused, and 0.6 s clears that.
        driver.wait(0.6f);
        flyOver(point);
        closeNotices();
        driver.pressWorld(point, Driver::TAP_SECONDS);
    }

    // Combat with nests that send nothing out, so that only the aliens that a test launches are about.
    void beginQuietCombat(int wave = 1) {
        begin(5000, wave);
        tap("Start wave");
        driver.wait(1);
        // The nests are looked up only after the wave has started and run for a second. The list
        // can hold empty entries, hence the test before get.
        for (const Ref<SceneObject>& object : Scene::allObjects())
            if (const Ref<GeneratorScript> generator = object ? object->get<GeneratorScript>() : nullptr)
                generator->generationCap = 0;
    }

    static AlienScriptNew& launchAlien(Vec3 point, int health = 30) {
        const Ref<SceneObject> body = AlienPool::take();
        EXPECT_TRUE(body) << "the pool is empty";
        XenomorphDefinition record;
        record.positionX = point.x;
        record.positionZ = point.z;
        record.health = health;
        record.avoidsObstacles = false;
        AlienScriptNew& alien = *AlienScriptCache::retrieve(body);
        // The record carries only x and z, so the height comes from the terrain under the point.
        alien.launch(record, nullptr, Terrain::onGround(point));
        return alien;
    }

    // Out of the ring of barriers, on open ground to the west of the base.
    static void standOutside(Marine& soldier, float range = 150) { soldier.object().setPosition(site(270, range)); }

    // The probe is a sphere of radius 0.5 centred 2 above the marine's position, so it spans
    // heights 1.5 to 2.5. The mask limits it to structures; other marines and aliens do not count.
    [[nodiscard]] static bool isInsideAStructure(const Marine& soldier) {
        return Physics::isOccupied(Shape::sphere(soldier.position() + WORLD_UP * 2.0f, 0.5f), maskOf(Layer::STRUCTURE));
    }

    // Runs until the marine has stopped, failing if it ever stands inside a structure on the way.
    void runUntilIdle(const Marine& soldier, float limit) {
        // An order may take a moment to show in the state. Without this wait the loop below could
        // see the old idle state and end at once, as if the walk were over.
        driver.until([&] { return soldier.state != Marine::STATE_IDLE; }, 2, "the start");
        float waited = 0;
        // The position is sampled every 0.1 s of play. A failed assertion leaves only this helper,
        // so the calling test still runs its own checks.
        for (; waited < limit && soldier.state != Marine::STATE_IDLE; waited += 0.1f) {
            driver.wait(0.1f);
            ASSERT_FALSE(isInsideAStructure(soldier)) << "at " << soldier.position().x << ", " << soldier.position().z;
        }
        // The loop also ends when the limit runs out, and this tells that apart from a real halt.
        EXPECT_EQ(soldier.state, Marine::STATE_IDLE) << "after " << waited << " s";
    }

    [[nodiscard]] static bool standsNear(const Marine& soldier, Vec3 point, float range) {
        return flatDistance(soldier.position(), point) < range;
    }

    [[nodiscard]] static int countMessages(std::string_view heading) {
        return int(std::ranges::count(GeneralDialogWindow::queueMessagesToDisplay, heading,
                                      &GeneralDialogWindow::MessageToDisplay::heading));
    }
};

TEST_F(MarinesPlay, AHoldSelectsAMarineAndATapSendsItRoundTheBarriersAndOutAcrossTheMap) {
    beginQuietCombat();
    Marine& okafor = marine(1);
    select(okafor.object());
    EXPECT_EQ(SelectionState::currentlySelectedMarineScript.get(), &okafor);
    EXPECT_TRUE(shows("Marine: " + okafor.surname));

    // From inside the ring, through a gap, to the far side of the map.
    for (const Vec3 goal : {site(300, 110), site(260, 420)}) {
        // The second walk starts where the first ended, so the marine is already outside when he
        // is sent from range 110 to range 420.
        order(goal);
        runUntilIdle(okafor, 90);
        EXPECT_TRUE(standsNear(okafor, goal, 3)) << okafor.position().x << ", " << okafor.position().z;
    }
    EXPECT_EQ(SelectionState::currentlySelectedMarineScript.get(), &okafor);
}

TEST_F(MarinesPlay, OrdersThatCannotBeCarriedOutNeitherHangNorFail) {
    begin(200, 1);
    // Into the bunker itself, and off the map.
    Marine& first = marine(1);
    select(first.object());
    order(Map::BUNKER);
    runUntilIdle(first, 30);
    // The bunker's own centre cannot be stood on, so coming within 30 is enough here, against 3
    // for open ground.
    EXPECT_TRUE(standsNear(first, Map::BUNKER, 30));
    driver.wait(0.5f);
    first.setTarget({-3000, 0, 5000});
    driver.wait(2);
    // His own position as the target calls off the impossible walk before the next part.
    first.setTarget(first.position());

    // The dead stay where they fell.
    Marine& fallen = marine(2);
    fallen.inflictDamage(1000);
    // The grave is read after the fatal damage and before the two orders, so any movement they
    // cause shows up as distance from it.
    const Vec3 grave = fallen.position();
    fallen.setTarget(site(200, 100));
    fallen.runTowardsTruck();
    driver.wait(5);
    EXPECT_TRUE(standsNear(fallen, grave, 0.5f));

    // A rider is let off and goes where he can.
    Marine& rider = marine(3);
    rider.runTowardsTruck();
    // Boarding may wait for a request to be granted. Each pass runs one second and answers the
    // request if it is on offer, for at most 60 passes.
    for (int second = 0; second < 60 && !rider.isRidingOnTruck; ++second) {
        driver.wait(1);
        if (driver.canTap("Grant"))
            driver.tap("Grant");
    }
    ASSERT_TRUE(rider.isRidingOnTruck);
    driver.wait(1);
    rider.setTarget(Map::BUNKER);
    // Both conditions are needed: he is off the truck as soon as he steps down, but the walk is
    // over only when he is idle as well.
    driver.until([&] { return !rider.isRidingOnTruck && rider.state == Marine::STATE_IDLE; }, 60, "the walk");
}

// The parameter picks the weapon: 0 leaves the rifle, 1 equips grenades and 2 the flame gun.
class WeaponPlay : public MarinesPlay, public testing::WithParamInterface<int> {};

TEST_P(WeaponPlay, EachWeaponKillsAnAlienThatComesAtTheMarine) {
    beginQuietCombat();
    Marine& gunner = marine(1);
    standOutside(gunner);
    if (GetParam() == 1) {
        for (int shell = 0; shell < 4; ++shell)
            gunner.incrementAvailableGrenadeShells();
        ConsoleServices::equipGrenadesMarine(1);
    } else if (GetParam() == 2) {
        ConsoleServices::equipFlameGunMarine(1);
    }
    driver.wait(1);
    // Shells and credits are read after the equipping and before the launch, so that only the
    // fight can change them.
    const float shells = gunner.getCountGrenadeShellsRemaining();
    const int before = CreditsAndTallies::creditBalance;

    AlienScriptNew& alien = launchAlien(gunner.position() + Vec3(-40, 0, 0));
    driver.until([&] { return alien.isDead; }, 30, "the kill");
    // Equality, not just a rise, shows that the bounty was paid exactly once and that the fight
    // cost nothing.
    EXPECT_EQ(CreditsAndTallies::creditBalance, before + CreditsAndTallies::alienBountyCredits);
    EXPECT_FALSE(gunner.isDead);
    if (GetParam() == 1) {
        EXPECT_LT(gunner.getCountGrenadeShellsRemaining(), shells);
    } else if (GetParam() == 2) {
        // It fires nothing else.
        EXPECT_EQ(gunner.primaryWeapon, Marine::PRIMARY_WEAPON_FLAMETHROWER);
    }
}

INSTANTIATE_TEST_SUITE_P(RifleGrenadesAndFlame, WeaponPlay, testing::Range(0, 3));

TEST_F(MarinesPlay, BitesTakeTheArmourThenTheHealthAndTheDeadComeBackFromTheChamber) {
    beginQuietCombat(6);
    Marine& victim = marine(1);
    standOutside(victim);
    // Armour is held both in the marine's definition record and in the live script, so each value
    // is written to both before it is put on.
    MarineDefinition& record = *victim.marineDefinitionScript;
    record.hasBoughtArmourMedium = victim.hasBoughtArmourMedium = true;
    record.armourHealthMedium = victim.armourHealthMedium = Marine::ARMOUR_MED_MAX_HEALTH;
    victim.equipArmourMedium();
    // He cannot hurt it, so it keeps biting.
    victim.bulletDamage = 0;

    // With 100000 health the alien outlives the whole test of wounds, and at 4 damage a bite the
    // armour, the health and the death can be observed one after another.
    AlienScriptNew& alien = launchAlien(victim.position() + Vec3(-10, 0, 0), 100000);
    alien.biteDamage = 4;
    driver.until([&] { return victim.armourHealthMedium < Marine::ARMOUR_MED_MAX_HEALTH; }, 30, "a bite");
    // The armour has just begun to fall while health is still full, so the bite was taken by the
    // armour alone.
    EXPECT_EQ(victim.health, victim.maxHealth);
    driver.until([&] { return victim.health < victim.maxHealth; }, 60, "a wound");
    // By the first wound the medium armour is used up and the grade has dropped back to standard.
    EXPECT_EQ(victim.armourLevel, Marine::ARMOUR_GRADE_STD);
    driver.until([&] { return victim.isDead; }, 60, "the death");
    EXPECT_TRUE(victim.nameLabelDead->isActive());
    EXPECT_FALSE(victim.nameLabelAlive->isActive());
    EXPECT_EQ(countMessages("MARINE DOWN"), 1);
    // The alien has to go before the revival, or it could bite the marine again. The damage is ten
    // times its starting health.
    alien.inflictDamage(1000000);

    // Read after the alien's death, so that a bounty cannot mask the price of the chamber.
    const int before = CreditsAndTallies::creditBalance;
    ConsoleServices::lazarusMarine(1);
    EXPECT_TRUE(victim.inLazarusChamber);
    EXPECT_LT(CreditsAndTallies::creditBalance, before);
    driver.until([&] { return !victim.isDead; }, 200, "the revival");
    EXPECT_EQ(victim.health, Marine::resurrectionHealth);
    EXPECT_TRUE(standsNear(victim, SquadState::POSITION_LAZARUS_RESURRECTION_POINT, 3));
    // Which label a living marine shows can vary, so one of the three is enough.
    EXPECT_TRUE(victim.nameLabelAlive->isActive() || victim.nameLabelAliveSelected->isActive() ||
                victim.miniNameLabelAlive->isActive());
}

TEST_F(MarinesPlay, KitHealthAndPlaceSurviveASave) {
    begin(5000);
    Marine& saved = marine(2);
    select(saved.object());
    const Vec3 goal = site(280, 120);
    order(goal);
    runUntilIdle(saved, 60);
    saved.inflictDamage(6);
    for (int shell = 0; shell < 3; ++shell)
        saved.incrementAvailableGrenadeShells();
    ConsoleServices::equipFlameGunMarine(2);
    driver.wait(1);
    // These are copies taken before the load. Afterwards the marine is looked up again, so nothing
    // depends on the old reference still being the live one.
    const Vec3 place = saved.position();
    const int health = saved.health;
    const float shells = saved.getCountGrenadeShellsRemaining();

    saveAndLoad();
    const Marine& loaded = marine(2);
    EXPECT_TRUE(standsNear(loaded, place, 1));
    EXPECT_EQ(loaded.health, health);
    // Proves that the wound was real; with full health the comparison above would also pass for a
    // marine who was simply reset.
    EXPECT_LT(health, loaded.maxHealth);
    EXPECT_EQ(loaded.getCountGrenadeShellsRemaining(), shells);
    EXPECT_EQ(loaded.primaryWeapon, Marine::PRIMARY_WEAPON_FLAMETHROWER);
}

// The parameter is the text of the formation's button in the tactical panel.
class FormationPlay : public MarinesPlay, public testing::WithParamInterface<const char*> {};

TEST_P(FormationPlay, EachFormationFormsMovesHaltsToFightAndHandsOnItsLead) {
    beginQuietCombat();
    // The three stand in a row at ranges 126, 132 and 138, close enough together to form up.
    for (int n = 1; n <= 3; ++n)
        marine(n).object().setPosition(site(270, 120 + 6.0f * float(n)));
    driver.wait(1);
    select(marine(1).object());
    tap("Tactical");
    tap("More marines");
    tap("More marines");
    tap(GetParam());
    tap("Minimize");
    // The list is rebuilt at each call and leaves out the dead, so it shrinks from three to two
    // when the leader falls.
    const auto members = [] {
        std::vector<Marine*> found;
        for (const Ref<Marine>& member : SquadState::marineScripts)
            if (member->isInFormation && !member->isDead)
                found.push_back(member.get());
        return found;
    };
    // The waits below test all members, which is true of an empty list, so the count has to be
    // established first.
    ASSERT_EQ(members().size(), 3u);

    const Vec3 first = site(265, 220);
    order(first);
    driver.until(
        [&] {
            return std::ranges::all_of(members(),
                                       [](Marine* m) { return m->state == Marine::STATE_IN_FORMATION_HALT; });
        },
        60, "the halt");
    for (const Marine* member : members())
        EXPECT_TRUE(standsNear(*member, first, 30));

    AlienScriptNew& alien = launchAlien(marine(1).position() + Vec3(-45, 0, 10));
    driver.until([&] { return alien.isDead; }, 30, "the kill");

    const Vec3 second = site(255, 330);
    order(second);
    // Three seconds put the formation on the move before its leader is killed, so the successor
    // has to finish a march he did not start.
    driver.wait(3);
    marine(1).inflictDamage(1000);
    driver.until([] { return SquadState::formationLeader && SquadState::formationLeader != marine(1).object(); }, 10,
                 "the successor");
    // Kept so that the last check is on the marine who took over here, even if the lead changed
    // again.
    const Ref<SceneObject> successor = SquadState::formationLeader;
    driver.until(
        [&] {
            return std::ranges::all_of(members(),
                                       [](Marine* m) { return m->state == Marine::STATE_IN_FORMATION_HALT; });
        },
        90, "the second halt");
    EXPECT_EQ(members().size(), 2u);
    // The leader is held to 5 of the goal; the members at the first halt had 30, since the shape
    // spreads them around him.
    EXPECT_LT(flatDistance(successor->position(), second), 5);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FormationPlay, testing::Values("Arc", "Star", "Line"));

} // namespace
} // namespace lw
