/*
 * Plays the base's defences in a running game and judges them by what happens to aliens,
 * ammunition, power and a walking marine. Tests that need a fight start through beginCombat, which
 * empties the field; they then let aliens loose at a chosen spot and run the game until a
 * condition holds or its time limit passes. Purchases go through the shop and the console as a
 * player would make them, while game state is read straight from the scripts. The places come from
 * site, whose first argument is a bearing and whose second is a distance, so tests keep their
 * objects apart by varying either.
 */
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_pool.h"
#include "game/aliens/alien_script_new.h"
#include "game/base/gun_turret_script.h"
#include "game/base/landmine_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/sentry_gun_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/console_services.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/xenomorph_definition.h"
#include "game/support/vehicle_script.h"
#include "support/workshop_test.h"

namespace lw {
namespace {

// Combat with the nests silenced and the squad out of the way, so that only the defences fight the aliens that a test
// lets loose.
class DefencesPlay : public WorkshopTest {
protected:
    // The steps depend on their order: the nests are silenced once combat has begun, and the field
    // is cleared after that, so that no newcomer follows the clearing. Credits must cover whatever
    // the test goes on to buy.
    void beginCombat(int credits) {
        begin(credits);
        tap("Start wave");
        driver.until([] { return RunState::gamePhase == RunState::GAME_PHASE_COMBAT; }, 30, "the combat phase");
        silenceNests();
        // Aliens that came out before the nests fell silent are still listed here. An entry may be
        // null or inactive, and such a one is not handed back to the pool.
        for (const Ref<SceneObject>& alien : RegisteredXenos::listXenos)
            if (alien && alien->isActive())
                AlienPool::returnIt(alien);
        for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts)
            marine->object().setPosition(Terrain::onGround({1300, 0, 1600})).hide();
        driver.wait(0.5f);
    }

    // Sets the aliens in a row along x, 3 apart, starting at the point itself: five of them stand
    // at offsets 0, 3, 6, 9 and 12.
    static std::vector<Ref<AlienScriptNew>> letLooseGroup(Vec3 point, int count) {
        std::vector<Ref<AlienScriptNew>> aliens;
        for (int i = 0; i < count; ++i)
            aliens.push_back(letLoose(point + Vec3(float(i) * 3, 0, 0)));
        return aliens;
    }

    // A null reference counts as dead, because a killed alien's object may be gone by the time the
    // test looks. The count therefore doesn't drop again when a body is removed.
    [[nodiscard]] static int countDead(const std::vector<Ref<AlienScriptNew>>& aliens) {
        return int(std::ranges::count_if(aliens, [](const auto& alien) { return !alien || alien->isDead; }));
    }

    const std::string PANEL = CONSOLE + "objectProfile/";
};

TEST_F(DefencesPlay, ASentryPlacedByHandKillsRunsDryAndFightsOnOnceReloaded) {
    beginCombat(4000);
    const Ref<SceneObject> gun = beginPlacing("sentryGun1", site(0, 100));
    const Vec3 goal = site(8, 104);
    // The drag has to begin where the gun now appears on the screen, so its position is projected
    // first; the goal is projected in the same view.
    driver.drag(*driver.toScreen(gun->position()), *driver.toScreen(goal), 0.4f);
    tap("Confirm");
    awaitPayment();
    closeShop();
    // The exact balance shows that the price was taken, and taken once.
    EXPECT_EQ(CreditsAndTallies::creditBalance, 4000 - InventoryItemPrices::SENTRY_GUN_1);
    gunTurretScript& turret = *gun->get<SentryGunScript>()->gunScript;
    driver.until([&] { return turret.isOperational(); }, 60, "the gun to be built");

    // Three shots left, for five aliens that one shot each kills.
    turret.reloadToPercentage(3);
    const auto aliens = letLooseGroup(site(8, 150), 5);
    driver.until([&] { return turret.ammunitionCount == 0; }, 30, "the gun to run dry");
    // Three more seconds give a fourth kill time to show, so the next check catches a gun that
    // shoots on without ammunition as well as one that wastes a shot.
    driver.wait(3);
    EXPECT_EQ(countDead(aliens), 3);

    openServices(*gun);
    pay(PANEL + "reloadSection/reload100pct");
    tap(PANEL + "heading/Close");
    driver.until([&] { return countDead(aliens) == 5; }, 30, "the rest to be shot");
    // After a reload to 100, a lower count shows that the last two aliens fell to shots from the
    // new load.
    EXPECT_LT(turret.ammunitionCount, 100);
}

TEST_F(DefencesPlay, TheTrucksGunShootsWithoutARecordOrABuild) {
    beginCombat(4000);
    ConsoleServices::equipTruckSentryGunTwo();
    VehicleScript& truck = *SceneLinks::mainTruckVehicleScript;
    // The aliens appear on the truck's own bearing, 40 further out, so its gun is the one near
    // them.
    truck.object().setPosition(site(100, 170));
    const gunTurretScript& turret = *ConsoleServices::fittedTruckSentryGun()->get<SentryGunScript>()->gunScript;
    driver.wait(1);
    EXPECT_TRUE(turret.isOperational());

    const auto aliens = letLooseGroup(site(100, 210), 2);
    driver.until([&] { return countDead(aliens) == 2; }, 30, "the truck's gun to kill");
    EXPECT_LT(turret.ammunitionCount, 100);
}

// The gun stands on the same bearing as the substation, 75 further out. It must be seen working
// first, or its later silence would prove nothing about the lost power.
TEST_F(DefencesPlay, LosingASubstationCutsThePowerBeyondTheBasesReach) {
    begin(6000);
    const Ref<SceneObject> substation = buy("PowerSubstation", site(200, 110));
    const Ref<SceneObject> gun = buy("sentryGun1", site(200, 185));
    const gunTurretScript& turret = *gun->get<SentryGunScript>()->gunScript;
    driver.wait(2);
    EXPECT_TRUE(turret.isOperational());

    substation->get<ObstacleScript>()->inflictPercentageDamage(100);
    driver.until([&] { return !turret.isOperational(); }, 5, "the power to go");
    // The reference turns false once its object is destroyed, so this checks that the substation
    // is gone and not merely damaged.
    EXPECT_FALSE(substation);
}

TEST_F(DefencesPlay, EachFiringModeOfTheMortarHitsItsTarget) {
    beginCombat(12000);
    mortarGunScript& mortar = *buy("mortarGun", site(0, 60))->get<mortarGunScript>();
    driver.until([&] { return mortar.object().get<ObjectPlacementScript>()->isOperational; }, 60, "the mortar");
    openServices(mortar.object());
    tap("Upgrades");
    // Both dearer grades are bought through their two steps, an offer and then its confirmation,
    // and the view is closed before fire control is opened.
    const std::string trigger = "/MortarManagementView/mortar/trigger/";
    tap(trigger + "mediumBuy");
    pay(trigger + "medBuyConfirmPurchase");
    tap(trigger + "heavyBuy");
    pay(trigger + "hvyBuyConfirmPurchase");
    tap("/MortarManagementView/Header/Close");

    // Before a target is chosen it aims at its own place.
    tap("Fire control");
    EXPECT_EQ(mortar.targetPosition, mortar.position());
    EXPECT_EQ(mortar.lockedTargetPosition, mortar.position());
    EXPECT_TRUE(shows("0.00m"));
    tap("Select target");
    // At 300 out the point is refused, while the target used later, at 160 on the same bearing, is
    // accepted. Locking after a refusal must leave the mortar without a target.
    const Vec3 beyond = site(0, 300);
    flyOver(beyond);
    driver.pressWorld(beyond, 0.1f);
    EXPECT_TRUE(shows("TARGET TOO FAR"));
    tap("Lock target");
    EXPECT_FALSE(driver.sees("TARGET TOO FAR")) << "it would stand over the hint";
    EXPECT_TRUE(shows("No target in range."));

    tap("Select target");
    const Vec3 target = site(0, 160);
    flyOver(target);
    driver.pressWorld(target, 0.1f);
    tap("Lock target");

    // Runs one round for a firing mode: two pinned aliens on the locked target, then whatever the
    // mode needs to fire. A single death is enough. Survivors are finished off by hand, since an
    // alien left there would be a contact for the scanner in a later round.
    const auto hitsWhenLoose = [&](const std::function<void()>& fire) {
        const auto aliens = letLooseGroup(target, 2);
        pin(aliens);
        fire();
        driver.until([&] { return countDead(aliens) > 0; }, 20, "a shell to kill");
        for (const Ref<AlienScriptNew>& alien : aliens)
            if (alien && !alien->isDead)
                alien->inflictDamage(1000);
        driver.wait(6);
    };

    // The three traces share the test's scope and stay in force to its end, so a failure in the
    // scanner part lists all of them, the latest first.
    SCOPED_TRACE("manual");
    hitsWhenLoose([&] {
        driver.wait(2);
        tap(mortar.buttonFire->path());
    });
    EXPECT_EQ(mortar.firingMode, mortarGunScript::FIRING_MODE_MANUAL);

    SCOPED_TRACE("timer");
    // The mode control carries the name of the mode in force, so the old name is tapped first and
    // the new one after it.
    tap("MANUAL");
    tap("TIMER");
    hitsWhenLoose([&] { tap("Fire on the timer"); });
    EXPECT_EQ(mortar.firingMode, mortarGunScript::FIRING_MODE_TIMER);
    // The second tap switches the timed fire off again; shells still going out on the timer would
    // upset the count that the scanner part compares.
    tap("Fire on the timer");

    SCOPED_TRACE("scanner");
    tap("TIMER");
    tap("SCANNER");
    tap("Fire on contact");
    const int shells = mortar.mortarCount;
    driver.wait(8);
    EXPECT_EQ(mortar.mortarCount, shells) << "nothing came near";
    // Nothing is tapped here: the aliens' arrival alone has to make the scanner fire.
    hitsWhenLoose([] {});
    EXPECT_EQ(mortar.firingMode, mortarGunScript::FIRING_MODE_SCANNER);
}

// An alien that stays on a mine for its explosion's length can be hurt twice, so only the order of the grades is sure.
TEST_F(DefencesPlay, EachMineGoesOffUnderAnAlienAndADearerOneHurtsMore) {
    beginCombat(6000);
    // High enough for the alien to outlive the blast, so that the hurt can be read as a difference
    // in health.
    constexpr int HEALTH = 2000;
    int previousHurt = 0;
    for (const auto& [kind, bearing] : {std::pair{"landmine1", 0}, {"landmine2", 40}, {"landmine3", 80}}) {
        SCOPED_TRACE(kind);
        const Ref<SceneObject> mine = buy(kind, site(float(bearing), 140));
        driver.wait(1);
        const Ref<AlienScriptNew> alien = letLoose(mine->position() + Vec3(1, 0, 0), HEALTH);
        driver.until([&] { return !mine; }, 30, "the mine to go off");
        // Equal hurt fails too. If the first mine left 1700 of 2000, the hurt would be 300, and
        // the next mine would have to leave less than 1700. Starting from 0 makes the first mine
        // prove that it hurts at all.
        EXPECT_GT(HEALTH - alien->health, previousHurt);
        previousHurt = HEALTH - alien->health;
        alien->inflictDamage(HEALTH);
    }
}

// Once alight, an alien takes the burn every few seconds for as long as it stands in the fire.
TEST_F(DefencesPlay, EitherFireWallBurnsAnAlienInItForThree) {
    beginCombat(6000);
    for (const auto& [kind, bearing] : {std::pair{"firewall1", 0}, {"firewall2", 60}}) {
        SCOPED_TRACE(kind);
        const Ref<SceneObject> wall = buy(kind, site(float(bearing), 140));
        driver.until([&] { return wall->get<ObjectPlacementScript>()->isOperational; }, 20, "the build");
        // At 3 a burn this lasts for 333 burns, far more than the ten seconds watched can bring.
        constexpr int HEALTH = 1000;
        const Ref<AlienScriptNew> alien = letLoose(wall->position(), HEALTH);
        pin({alien});
        std::vector<int> burns;
        for (int health = HEALTH, tick = 0; tick < 100; ++tick) {
            driver.wait(0.1f);
            // The exchange stores the new health and yields the old one: a drop from 1000 to 997
            // records 3. Looking every tenth of a second keeps burns that are seconds apart from
            // being added together, and healing would show as a negative entry.
            if (alien->health != health)
                burns.push_back(std::exchange(health, alien->health) - alien->health);
        }
        EXPECT_GE(burns.size(), 3u);
        EXPECT_TRUE(std::ranges::all_of(burns, [](int burn) { return burn == 3; })) << testing::PrintToString(burns);
        alien->inflictDamage(HEALTH);
    }
}

TEST_F(DefencesPlay, AMarineWalksRoundANewWall) {
    begin(6000);
    const Ref<SceneObject> wall = buy("wall3", site(90, 100));
    driver.wait(3);
    std::vector<Bounds> solid;
    // Triggers don't block a walk, so they are left out; counting them would make the marine fail
    // for crossing open ground.
    for (const Ref<Collider>& collider : wall->getAllInChildren<Collider>())
        if (!collider->isTrigger())
            solid.push_back(collider->bounds());
    ASSERT_FALSE(solid.empty());
    Bounds whole = solid.front();
    for (const Bounds& part : solid)
        whole = {glm::min(whole.min, part.min), glm::max(whole.max, part.max)};
    const Vec3 size = whole.size(), centre = whole.centre();
    // Picks the wall's thinner horizontal axis, so that the straight line from start to goal runs
    // through the wall. For a box 30 by 4 that is z, and the reach is 4 / 2 + 12 = 14 to either
    // side of the centre.
    const Vec3 across = size.x < size.z ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    const float reach = std::min(size.x, size.z) / 2 + 12;

    MarineScriptNew& marine = *SquadState::marineScripts[0];
    marine.object().setPosition(Terrain::onGround(centre - across * reach));
    driver.wait(1);
    select(marine.object());
    // An order that comes at once after the selection is taken for part of it.
    driver.wait(0.6f);
    const Vec3 goal = Terrain::onGround(centre + across * reach);
    driver.pressWorld(goal, Driver::TAP_SECONDS);
    // Allows 600 ticks of 0.1 s, one minute, and stops early once he is within 4 of the goal.
    for (int tick = 0; tick < 600 && flatDistance(marine.position(), goal) > 4; ++tick) {
        driver.wait(0.1f);
        // His height is replaced with the part's own centre height, so the test is made in plan
        // alone and uneven ground can't hide a crossing. Parts are tested one by one, which leaves
        // real gaps between them open to him.
        for (const Bounds& part : solid)
            ASSERT_FALSE(part.contains({marine.position().x, part.centre().y, marine.position().z}))
                << "walked through the wall";
    }
    EXPECT_LE(flatDistance(marine.position(), goal), 4);
}

} // namespace
} // namespace lw
