/*
 * Plays the drone through its console: flight, docking, battery, the map's warnings, repair,
 * missiles, purchases and saving. Commands are tapped as a player would tap them, and the outcome
 * is read from the drone's script and the shared state of the console and control modes. To reach
 * a rare state quickly, tests write that state directly, for instance a nearly empty battery or a
 * finished wave, and then let the game run on to its own consequences. The drone has to be in the
 * air before a battery test means anything, because it doesn't drain on its plate.
 */
#include "content/models/palette.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_pool.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/control/wave_parameters.h"
#include "game/interface/console_services.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/xenomorph_definition.h"
#include "game/support/control_modes.h"
#include "game/support/drone_console.h"
#include "game/support/drone_management_view_script.h"
#include "game/support/drone_script.h"
#include "game/support/drone_state.h"
#include "support/workshop_test.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace lw {
namespace {

using Drone = DroneScript;
using Prices = InventoryItemPrices;

// Holds what the drone tests share: the drone's present position, the way into the autopilot, the
// purchase of an equipment grade and the paths of two console views.
class DronePlay : public WorkshopTest {
protected:
    // Goes through the scene link on every call, so it follows the present scene's drone after a
    // load or a new wave.
    [[nodiscard]] static Vec3 dronePosition() { return SceneLinks::droneScript->position(); }

    // The view that the movement pad's corner button opens, with the four flight commands.
    void openAutopilot() {
        // The tap is left out when the commands are already on the pad, so a test may call this
        // without knowing which view is open.
        if (!driver.canTap("Fly to"))
            tap("Autopilot");
    }

    // A purchase takes two steps: the first button opens the offer, the second confirms and pays.
    // The row is the path of one piece of equipment, and the grade picks both button names.
    void buyGrade(const std::string& row, bool isHeavy) {
        tap(row + (isHeavy ? "/heavyBuy" : "/mediumBuy"));
        pay(row + (isHeavy ? "/hvyBuyConfirmPurchase" : "/medBuyConfirmPurchase"));
    }

    static inline const std::string EQUIPMENT = "/DroneManagementView/drone/";
    static inline const std::string FLY_TO = CONSOLE + "PanelFlyToPointOfInterestSelection/";
};

TEST_F(DronePlay, FliesToAMarineFocusesOnHimFollowsHimAndDocksToRecharge) {
    begin(2000);
    // The squad is indexed from 0, so index 2 is the marine whom the console calls marine 3.
    MarineScriptNew& marine = *SquadState::marineScripts[2];
    openAutopilot();
    tap("Fly to");
    tap(FLY_TO + "marine3/flyTo");
    driver.until([&] { return flatDistance(dronePosition(), marine.position()) < 40; }, 60, "the drone to arrive");

    tap("Select marine 3");
    EXPECT_EQ(SelectionState::currentlySelectedMarine.get(), &marine.object());
    tap("Follow selected");
    EXPECT_TRUE(DroneState::isDroneTrackingMarine);
    const Vec3 away = site(60, 90);
    marine.setTarget(away);
    driver.until([&] { return flatDistance(marine.position(), away) < 5; }, 60, "the marine to walk off");
    // Measured to the marine's own tracking point rather than to him, since that is the place the
    // drone keeps while following.
    driver.until([&] { return flatDistance(dronePosition(), marine.trackingCameraDronePosition->position()) < 5; }, 60,
                 "the drone to catch up");
    // The same button ends the following, as the flag must show.
    tap("Follow selected");
    EXPECT_FALSE(DroneState::isDroneTrackingMarine);

    tap("Close list");
    openAutopilot();
    tap("Dock");
    driver.until([] { return Drone::isDocked; }, 90, "the drone to dock");
    const int charge = SceneLinks::droneScript->batteryPercentage;
    // With a full battery the later comparison could not hold, so the flight must have cost some
    // charge first.
    ASSERT_LT(charge, 100);
    driver.wait(10);
    EXPECT_GT(SceneLinks::droneScript->batteryPercentage, charge);
}

// On its plate from the first moment, it loses nothing; in the air it loses 2 % every 10 s.
TEST_F(DronePlay, TheBatteryDrainsOnlyInFlight) {
    // The campaign is started directly and the wait for the console comes after the checks, so
    // that the charge is read one second in, while the drone still stands on its plate.
    driver.startCampaign(1, 2000);
    driver.wait(1);
    ASSERT_TRUE(Drone::isDocked);
    EXPECT_EQ(SceneLinks::droneScript->batteryPercentage, 100);
    awaitConsole();

    openAutopilot();
    tap("Fly to");
    tap(FLY_TO + "marine3/flyTo");
    driver.until([] { return !Drone::isDocked; }, 10, "the take-off");
    std::vector<int> steps;
    // Compares the charge frame by frame, so that two drains can't be taken for one. Readings of
    // 98, 96, 94 and 92 after 100 give four steps of 2; any charging in flight would record a
    // negative step. The loop ends at the fourth change.
    for (int last = SceneLinks::droneScript->batteryPercentage; steps.size() < 4;) {
        driver.runFrame();
        if (const int now = SceneLinks::droneScript->batteryPercentage; now != last) {
            steps.push_back(last - now);
            last = now;
        }
    }
    EXPECT_EQ(steps, std::vector<int>(4, 2));
}

TEST_F(DronePlay, ADrainedDroneFallsAndIsLostForTheWave) {
    begin(2000);
    openAutopilot();
    tap("Base");
    // Both conditions are awaited because a docked drone would keep the charge that is set next
    // and never fall.
    driver.until([] { return Drone::isAirborn && !Drone::isDocked; }, 30, "the drone to take off");
    // One drain of 2 empties it, which spares the test a whole battery's flight.
    SceneLinks::droneScript->batteryPercentage = 2;
    driver.untilText("NO SIGNAL", 60);
    driver.wait(5);
    EXPECT_TRUE(SceneLinks::droneScript->isDead);
    // The height is taken above the ground beneath the drone, so the check holds on a slope as
    // well: it must lie where it fell, not hang in the air.
    EXPECT_LT(dronePosition().y - Terrain::groundHeight(dronePosition()), 3);
    EXPECT_FALSE(driver.canTap("Dock"));
}

// The map hides the drone's lens and the warning on it, so it gives the warning itself, and marks a drone that is down.
TEST_F(DronePlay, TheMapWarnsOfAFailingBatteryAndMarksADroneThatIsDown) {
    begin(2000);
    openAutopilot();
    tap("Base");
    driver.until([] { return Drone::isAirborn && !Drone::isDocked; }, 30, "the drone to take off");
    tap("Map view");
    const auto isMarkedAs = [this](std::string_view mark) {
        // The path keeps out other texts that read the same, such as a menu button, and the whole
        // text has to match, so DRONE DOWN is not counted as DRONE.
        return std::ranges::any_of(driver.texts(), [&](const Driver::SeenText& seen) {
            return seen.path.starts_with("/Drone/") && seen.text == mark;
        });
    };
    EXPECT_TRUE(isMarkedAs("DRONE"));
    // The next drain takes 26 to 24. With a drain every 10 s, the limit of 12 s has room for one
    // but not for two, so the warning must be up by 24.
    SceneLinks::droneScript->batteryPercentage = 26;
    driver.untilText("BATTERY CRITICAL - DOCK", 12);
    EXPECT_TRUE(shows("Dock the drone"));
    EXPECT_TRUE(driver.layout().overlaps.empty());
    // Pictures are saved when this variable names a folder. Without it the pointer is null and the
    // checks run just the same.
    const char* shots = std::getenv("DRONE_MAP_SHOTS");
    if (shots)
        driver.shot(std::filesystem::path(shots) / "map-battery-critical.png");

    // The notice is held by reference, so that it can be asked whether it is active after the view
    // has changed and hidden it.
    const Ref<SceneObject> mapNotice = Scene::find(CONSOLE + "batteryCriticalOnMap");
    ASSERT_TRUE(mapNotice && mapNotice->isActive());
    tap("Drone view");
    EXPECT_FALSE(mapNotice->isActive()) << "the lens has its own";
    EXPECT_TRUE(shows("BATTERY CRITICAL - DOCK"));
    tap("Map view");

    SceneLinks::droneScript->batteryPercentage = 2;
    driver.until([] { return SceneLinks::droneScript->isDead; }, 12, "the drone to go down");
    // One more frame lets the map's mark follow the drone's new state before it is read.
    driver.runFrame();
    EXPECT_TRUE(isMarkedAs("DRONE DOWN"));
    EXPECT_FALSE(isMarkedAs("DRONE"));
    if (shots)
        driver.shot(std::filesystem::path(shots) / "map-drone-down.png");

    // With the map moved on until the drone lies under the top bar, its mark waits at the edge, its caption among the
    // labels there and no label over another, and the arrow that points to it is red like the mark.
    const Ref<SceneObject> offEdge = Scene::find("/Drone/MainCameraStarsSkyBox/underside/mapIcon/offEdge");
    ASSERT_TRUE(offEdge);
    SceneObject& mapCamera = *SceneLinks::gameControlMapCameraObjectSt;
    // Moves the map camera by 5 at a time, at most 40 times or 200 in all, and stops as soon as
    // the arrow shows. A frame runs after each move because the mark is brought up to date as the
    // game runs.
    for (int step = 0; step < 40 && !offEdge->isActive(); ++step) {
        mapCamera.setPosition(mapCamera.position() - Vec3(0, 0, 5));
        driver.runFrame();
    }
    ASSERT_TRUE(offEdge->isActive());
    EXPECT_EQ(offEdge->get<MeshRenderer>()->material.color, Paint::WARNING);
    EXPECT_TRUE(driver.worldLabelOverlaps().empty());
    if (shots)
        driver.shot(std::filesystem::path(shots) / "map-drone-down-off-edge.png");
}

// The second argument starts the campaign at wave 5. The repair has to come by itself within 90 s,
// and the drone then takes off without a command.
TEST_F(DronePlay, InWaveFiveTheDroneIsOutOfActionUntilItIsFixed) {
    begin(2000, 5);
    EXPECT_TRUE(SceneLinks::droneScript->isTemporarilyDead);
    EXPECT_TRUE(shows("NO SIGNAL"));
    driver.untilText("Drone is back in action!", 90);
    EXPECT_FALSE(SceneLinks::droneScript->isOutOfAction());
    driver.until([] { return Drone::isAirborn; }, 10, "the take-off");
    EXPECT_FALSE(driver.sees("NO SIGNAL"));
}

// The autopilot's list and the overview's parked camera belong to the wave's scene: the next wave opens neither.
TEST_F(DronePlay, TheNextWaveForgetsTheFlyToListAndTheParkedCamera) {
    begin(2000);
    openAutopilot();
    tap("Fly to");
    tap("Marines");
    tap("Overview");
    // Both pieces of state must really be set before the wave ends; otherwise the checks after it
    // would pass without anything having been forgotten.
    ASSERT_EQ(DroneConsole::droneMovementPanelMode, "droneFlyTo");
    ASSERT_TRUE(ControlModes::positionOfCameraBeforeAllMarinesProfile);

    RunState::buildPhaseCompleteButtonClicked();
    driver.wait(1);
    // The wave is brought to its end by hand: the miners it asks for are counted as arrived and
    // its time is used up.
    CreditsAndTallies::countMinersArrivedAtBase = WaveParameters::waveNumberOfMinersToRescue;
    RunState::waveElapsedTime = WaveParameters::waveDurationSeconds;
    driver.untilText("Next wave", 60);
    driver.tap("Next wave");
    driver.untilScene(SCENE_GAME, 60);
    awaitConsole();
    // Being in wave 3 proves that a new wave was begun, so the state below is what that wave
    // opened with.
    ASSERT_EQ(WaveParameters::waveNumber, 3);
    EXPECT_EQ(DroneConsole::droneMovementPanelMode, "normal");
    EXPECT_FALSE(ControlModes::positionOfCameraBeforeAllMarinesProfile);
    tap("Autopilot");
    EXPECT_TRUE(driver.canTap("Fly to")) << "the autopilot opened as the list";
}

TEST_F(DronePlay, AMissileKillsWhatItIsAimedAtAndLeavesACrater) {
    // The credits are the exact sum of both prices, so the two purchases use up the whole balance.
    begin(Prices::DRONE_WEAPONS_SYSTEM + Prices::MISSILE);
    // The shop page is found by the handler behind its Buy button, not by its label. The weapons
    // system is bought before the missile.
    for (const auto buyClicked : {&MenuOptionsControllerScript::buyDroneWeaponsSystemClicked,
                                  &MenuOptionsControllerScript::buyDroneMissile1Clicked}) {
        openPageOf(*std::ranges::find(SHOP_ITEMS, buyClicked, &ShopItem::buyClicked));
        tap("Buy");
    }
    closeShop();
    const int missiles = DroneState::missileCount;
    tap("Start wave");
    driver.until([] { return RunState::gamePhase == RunState::GAME_PHASE_COMBAT; }, 30, "the combat phase");

    const Vec3 target = site(120, 160);
    const Ref<AlienScriptNew> alien = letLoose(target);
    ASSERT_TRUE(alien);
    pin({alien});
    driver.wait(0.5f);
    // The ground is measured before the strike, as the crater is judged by the drop from this
    // height.
    const float ground = Terrain::groundHeight(alien->position());

    flyOver(alien->position());
    tap("Aim");
    tap("Fire");
    // The missile leaves the stock when it is fired, before it has struck.
    EXPECT_EQ(DroneState::missileCount, missiles - 1);
    driver.until([&] { return alien->isDead; }, 10, "the missile to strike");
    // More than half a unit of depth is asked for, so a small difference between the alien's place
    // and the target isn't taken for a crater.
    EXPECT_LT(Terrain::groundHeight(target), ground - 0.5f);
}

TEST_F(DronePlay, TheDronesEquipmentAndTheTrucksGunAreKeptAcrossASave) {
    begin(20000);
    // The gun is taken up as if to be placed on the ground, and the mounting button then puts it
    // on the truck instead of confirming the site.
    beginPlacing("sentryGun2", site(0, 105));
    tap("Mount on the truck");
    awaitPayment();
    closeShop();

    tap("Drone");
    buyGrade(EQUIPMENT + "armourPlating", false);
    // Buying a grade and fitting it are separate steps; this tap fits what was just paid for.
    tap(EQUIPMENT + "armourPlating/mediumAvailable");
    buyGrade(EQUIPMENT + "charger", true);
    tap(EQUIPMENT + "charger/heavyAvailable");
    // The offer stands while the credits go elsewhere.
    tap(EQUIPMENT + "battery/heavyBuy");
    // The balance falls after the offer was opened, so the confirmation itself has to look at the
    // credits again. It must refuse, leaving the 10 credits and the battery as they were.
    CreditsAndTallies::creditBalance = 10;
    DroneManagementViewScript::confirmPurchaseBatteryHeavy();
    EXPECT_EQ(CreditsAndTallies::creditBalance, 10);
    EXPECT_FALSE(SceneLinks::droneScript->hasBoughtBatteryHeavy);
    tap("Close");
    // The menu button answers again once the screen is closed.
    tap("Drone");
    EXPECT_TRUE(DroneManagementViewScript::theCanvas->isActive());
    tap("Close");

    saveAndLoad();
    // Fetched after the load, since the drone of the scene before it is no longer the one in play.
    const DroneScript& drone = *SceneLinks::droneScript;
    EXPECT_EQ(drone.armourLevel, Drone::ARMOUR_GRADE_MED);
    EXPECT_EQ(drone.armourHealthMedium, Drone::ARMOUR_MED_MAX_HEALTH);
    EXPECT_EQ(drone.chargerLevel, Drone::CHARGER_GRADE_HVY);
    // The rate follows from the charger's grade, so it must be right again after loading, not just
    // the grade itself.
    EXPECT_EQ(drone.batteryRechargeRate, Drone::RECHARGE_PERIODS[Drone::CHARGER_GRADE_HVY]);
    // The refused battery must not turn up as bought in the loaded game either.
    EXPECT_FALSE(drone.hasBoughtBatteryHeavy);
    EXPECT_EQ(ConsoleServices::fittedTruckSentryGun(), SceneLinks::truckSentryGunTwo);
}

} // namespace
} // namespace lw
