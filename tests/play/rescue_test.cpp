/*
 * Plays waves with trapped miners, led home on foot or fetched by truck, and also the truck's
 * repair and recharging. beginCombat comes first in each test: it fixes the entrance the miners
 * come out of and keeps it for outsideMine. After that the tests give orders by pressing the world
 * and poll the game through the driver. miners() is worked out afresh from the scene at each call,
 * so it shrinks when miners get in and also when they die; the loss tally tells the two apart.
 */
#include "game/aliens/alien_pool.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/control/wave_parameters.h"
#include "game/interface/console_services.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/support/drone_state.h"
#include "game/support/miner_script.h"
#include "game/support/vehicle_script.h"
#include "support/workshop_test.h"

namespace lw {
namespace {

// Wave 6, the first with miners to rescue, with its nests kept quiet so that the squad has only the miners to see to.
class RescuePlay : public WorkshopTest {
protected:
    // The miners, if the wave has any, come out of that entrance.
    void beginCombat(std::size_t entrance, int wave = 6) {
        begin(2000, wave);
        auto& entrances = SceneLinks::mineEntrance;
        // A copy, not a second reference: the loop below empties the game's own table, and it is
        // filled again from this.
        const auto all = entrances;
        for (std::size_t other = 0; other < entrances.size(); ++other)
            if (other != entrance)
                entrances[other] = nullptr;
        tap("Start wave");
        driver.until([] { return RunState::gamePhase == RunState::GAME_PHASE_COMBAT; }, 30, "the combat phase");
        // The table goes back once combat has begun, because the mine has been chosen by then, as
        // the assertion below checks.
        entrances = all;
        mine = all[entrance];
        // A wave with no miners to rescue must have no active mine. A failed ASSERT leaves just
        // this helper, not the test that called it.
        ASSERT_EQ(DroneState::activeTrappedMiners, WaveParameters::waveNumberOfMinersToRescue > 0 ? mine : nullptr);
        silenceNests();
    }

    // A hold selects it and a tap on the ground sends it there. A hold that misses a unit that is already selected
    // would be one on the ground, and would send it to where it stands.
    void order(const SceneObject& unit, Vec3 point) {
        if (&unit != SelectionState::currentlySelectedMarine.get() &&
            &unit != SelectionState::currentlySelectedVehicle.get())
            select(unit);
        driver.wait(0.6f);
        flyOver(point);
        driver.pressWorld(point, Driver::TAP_SECONDS);
    }

    // The living, those on the truck included.
    [[nodiscard]] static std::vector<Ref<MinerScript>> miners() {
        // The search goes below the roots, which is how miners riding on the truck are found. An
        // engineer out on a repair is no part of the rescue and is left out.
        std::vector<Ref<MinerScript>> found;
        for (const Ref<SceneObject>& root : Scene::roots())
            for (const Ref<MinerScript>& miner : root->getAllInChildren<MinerScript>())
                if (!miner->isOnRepairVehicleMission && !miner->isDead)
                    found.push_back(miner);
        return found;
    }

    // The count is of the living, so a miner lost before the last one is out keeps the numbers
    // apart and the wait runs to its limit.
    void awaitMiners() {
        driver.until([] { return miners().size() == std::size_t(WaveParameters::waveNumberOfMinersGenerated); }, 400,
                     "the trapped miners");
    }

    // Destroys the active nests to end the wave early. The miners must be home by then, since the
    // wave is expected to count as completed.
    void endWave() {
        for (const Ref<SceneObject>& root : Scene::roots())
            if (const Ref<AlienNestScript> nest = root->get<AlienNestScript>(); nest && root->isActive())
                nest->inflictDamage(100000);
        driver.untilText("Next wave", 120);
        EXPECT_TRUE(RunState::waveCompleted);
        EXPECT_FALSE(RunState::waveFailed);
    }

    // The truck's permission dialogs come one at a time over the radio.
    void grantUntil(const std::function<bool()>& done, float limit, std::string_view what) {
        // The condition also acts: at each poll it clears notices and grants a waiting request
        // before it asks whether the goal is met.
        driver.until(
            [&] {
                closeNotices();
                if (driver.canTap("Grant"))
                    driver.tap("Grant");
                return done();
            },
            limit, what);
    }

    [[nodiscard]] Vec3 outsideMine() const {
        return Terrain::onGround(moveTowards(mine->position(), SceneLinks::baseEntrance->position(), 20));
    }

    // The negative step moves away from the main building, so the point lies 25 units beyond the
    // entrance.
    [[nodiscard]] static Vec3 outsideBase() {
        return Terrain::onGround(
            moveTowards(SceneLinks::baseEntrance->position(), SceneLinks::mainBaseBuilding->position(), -25));
    }

    // Set by beginCombat and read by outsideMine, which must not be called before it.
    Ref<SceneObject> mine;
};

class EveryMinePlay : public RescuePlay, public testing::WithParamInterface<std::size_t> {};

TEST_P(EveryMinePlay, AMarineLeadsTheMinersHomeOnFoot) {
    beginCombat(GetParam());
    MarineScriptNew& marine = *SquadState::marineScripts[0];
    marine.health = 10000;
    order(marine.object(), outsideMine());
    awaitMiners();
    // all_of also holds for an empty list, so awaitMiners has to come first.
    driver.until(
        [] {
            return std::ranges::all_of(
                miners(), [](const auto& miner) { return miner->state == MinerScript::STATE_FOLLOW_MARINE; });
        },
        60, "the miners to follow");

    order(marine.object(), outsideBase());
    driver.until([] { return miners().empty(); }, 300, "the miners to get in");
    EXPECT_EQ(CreditsAndTallies::countMinersLostDuringWave, 0);
    // With 8 miners generated this looks for "Miners Resc'd [8/", so all of them must be in, not
    // just the number that the wave asks for.
    EXPECT_TRUE(shows(fmt::format("Miners Resc'd [{}/", WaveParameters::waveNumberOfMinersGenerated)));
    endWave();
}

// With a gun, which drains the battery faster, and on one charge.
TEST_P(EveryMinePlay, TheTruckFetchesTheMinersThroughItsDoors) {
    beginCombat(GetParam());
    ConsoleServices::equipTruckSentryGunTwo();
    VehicleScript& truck = *SceneLinks::mainTruckVehicleScript;
    order(truck.object(), outsideMine());
    awaitMiners();
    grantUntil([&] { return truck.getCountMinersOnBoard() == WaveParameters::waveNumberOfMinersGenerated; }, 200,
               "the miners to board");

    order(truck.object(), outsideBase());
    // Miners on board are still in miners(), so the list empties when they get in, not when they
    // board.
    grantUntil([] { return miners().empty(); }, 300, "the miners to get in");
    EXPECT_EQ(CreditsAndTallies::countMinersLostDuringWave, 0);
    EXPECT_FALSE(truck.isDead);
    endWave();
}

// The end of the range is left out: the entrances are 0 to 5.
INSTANTIATE_TEST_SUITE_P(Mines, EveryMinePlay, testing::Range<std::size_t>(0, 6));

TEST_F(RescuePlay, LosingMoreMinersThanCanBeSparedFailsTheWave) {
    beginCombat(2);
    awaitMiners();
    // Without a miner to spare the loop below would lose none, and the check after it would prove
    // nothing.
    ASSERT_GT(WaveParameters::waveNumberOfMinersGenerated, WaveParameters::waveNumberOfMinersToRescue);
    const int spare = WaveParameters::waveNumberOfMinersGenerated - WaveParameters::waveNumberOfMinersToRescue;
    // The dead drop out of miners(), so index 0 is a living one each time. With 8 generated and 6
    // needed, two are lost here and the third, further down, fails the wave.
    for (int lost = 0; lost < spare; ++lost)
        miners().at(0)->inflictDamage(1000, nullptr);
    driver.wait(25);
    EXPECT_FALSE(RunState::waveFailed) << "one too few is still enough";

    miners().at(0)->inflictDamage(1000, nullptr);
    driver.untilText("Retry wave", 60);
    EXPECT_TRUE(RunState::waveFailedLostTooManyMiners);
    EXPECT_EQ(CreditsAndTallies::countMinersLostDuringWave, spare + 1);
}

TEST_F(RescuePlay, AWaveThatRunsOutBeforeItsMinersAreHomeFailsWithoutItsReward) {
    beginCombat(2);
    const int credits = CreditsAndTallies::creditBalance;
    // Puts the clock at the end of the wave, so that time runs out with the miners still away.
    RunState::waveElapsedTime = float(WaveParameters::waveDurationSeconds);
    driver.untilText("Retry wave", 40);
    EXPECT_TRUE(RunState::waveFailedDidNotRescueEnoughMiners);
    EXPECT_TRUE(driver.sees("Failed to safely return miners to base."));
    EXPECT_EQ(CreditsAndTallies::creditBalance, credits);
    EXPECT_TRUE(std::ranges::none_of(GeneralDialogWindow::queueMessagesToDisplay,
                                     [](const auto& message) { return message.heading == "WAVE COMPLETE!"; }));
}

TEST_F(RescuePlay, AMarineTakesTheEngineerToAWreckForPartsAndThenToTheTruck) {
    // Wave 7 is the first with a miner at the base.
    beginCombat(0, 7);
    VehicleScript& truck = *SceneLinks::mainTruckVehicleScript;
    truck.vehicleIsWrecked();
    select(truck.object());
    tap("Truck controls");
    tap("Send engineer");
    // The reverse of miners(): it picks the one on the repair mission, and gives an empty Ref if
    // there is none.
    const auto engineer = [] {
        for (const Ref<SceneObject>& root : Scene::roots())
            if (const Ref<MinerScript> miner = root->get<MinerScript>(); miner && miner->isOnRepairVehicleMission)
                return miner;
        return Ref<MinerScript>();
    };
    ASSERT_TRUE(engineer());
    driver.wait(0.1f);
    EXPECT_FALSE(driver.canTap("Send engineer"));
    EXPECT_TRUE(shows("Engineer is out."));

    MarineScriptNew& marine = *SquadState::marineScripts[0];
    marine.health = 10000;
    order(marine.object(), Terrain::onGround(engineer()->position() + Vec3(6, 0, 0)));
    driver.until([&] { return engineer()->state == MinerScript::STATE_FOLLOW_MARINE; }, 60, "the engineer to follow");
    const Ref<SceneObject> wreck = Scene::find("/BrokenMilitaryTruck1");
    // The marine stops 25 units short of the wreck, on his own side of it, and the engineer
    // following him does the salvage.
    order(marine.object(), Terrain::onGround(moveTowards(wreck->position(), marine.position(), 25)));
    driver.until([&] { return engineer()->hasSparePartsForVehicleRepair; }, 400, "the salvage");

    order(marine.object(), Terrain::onGround(moveTowards(truck.position(), marine.position(), 15)));
    driver.until([&] { return !truck.isDead; }, 400, "the repair");
    // The repair uses up the parts.
    EXPECT_FALSE(engineer()->hasSparePartsForVehicleRepair);
}

TEST_F(RescuePlay, TheTruckRechargesOnItsPlate) {
    beginCombat(0);
    VehicleScript& truck = *SceneLinks::mainTruckVehicleScript;
    order(truck.object(), site(200, 150));
    // The truck is also at rest before it sets out, so standing still counts only near the
    // destination.
    driver.until([&] { return !truck.isMoving && flatDistance(truck.position(), site(200, 150)) < 10; }, 120,
                 "the truck to drive out");
    ASSERT_LT(truck.batteryLevel, truck.maxBatteryLevel);
    flyOver(truck.position());
    EXPECT_TRUE(truck.isVisibleToCamera);
    flyOver(site(20, 300));
    EXPECT_FALSE(truck.isVisibleToCamera);

    const Vec3 plate = Scene::find("/Helipad/top/rechargingPlate")->position();
    order(truck.object(), plate);
    driver.until([] { return VehicleScript::isDocked; }, 120, "the truck to reach its plate");
    // The level is read once the truck has stopped, so that driving does not blur what the plate
    // adds.
    driver.until([&] { return !truck.isMoving; }, 10, "the truck to stop");
    const int docked = truck.batteryLevel;
    driver.wait(10);
    EXPECT_GT(truck.batteryLevel, docked);
}

} // namespace
} // namespace lw
