/*
 * Plays a campaign through a simulated driver that taps, drags and waits for text, then checks
 * what is shown against the game's static state. One fixture launches the program itself, twice
 * over a single data folder, so that a wave's start can be compared before and after a restart.
 * The other tests build on PlayTest and begin inside a campaign. Steps within a test depend on one
 * another, since each starts from the screen or position that the previous one left.
 */
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/base/obstacle_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/control/wave_parameters.h"
#include "game/frontend/scene_selector_script.h"
#include "game/support/drone_script.h"
#include "support/play_test.h"

#include <fmt/format.h>

namespace lw {
namespace {

// What a player sees of a wave's start: the credits on the bar and where everyone and everything stands.
struct WaveStart {
    std::string credits;
    std::string wave;
    std::vector<std::string> places;

    bool operator==(const WaveStart&) const = default;
};

// The first match in the driver's order wins. No match gives an empty string, which for the wave
// label fails the later comparison with "Wave # [2]".
std::string shownTextStartingWith(const Driver& driver, std::string_view start) {
    for (const Driver::SeenText& seen : driver.texts())
        if (seen.text.starts_with(start))
            return seen.text;
    return "";
}

WaveStart waveStartOf(const Driver& driver) {
    WaveStart seen{shownTextStartingWith(driver, "Cr Bal"), shownTextStartingWith(driver, "Wave #"), {}};
    for (const char* tag : {"Marine", "obstacle"})
        for (const Driver::SeenObject& object : driver.objects(tag)) {
            const Vec3 place = object.object->position();
            // One decimal absorbs small differences: 1.23 and 1.18 both print as 1.2.
            seen.places.push_back(
                fmt::format("{} {:.1f} {:.1f} {:.1f}", object.object->name().text(), place.x, place.y, place.z));
        }
    // Sorting makes the comparison independent of the order in which the driver lists objects,
    // which a reloaded scene need not repeat.
    std::ranges::sort(seen.places);
    return seen;
}

// The whole game from its first scene, by taps alone, with a restart of the program in the middle.
class MainRoadPlay : public testing::Test {
protected:
    MainRoadPlay() { launch(); }
    ~MainRoadPlay() override {
        // Ends the driver before counting, so that errors logged while it shuts down are included.
        driver.reset();
        EXPECT_EQ(Log::errorCount(), errorsAtStart) << "errors logged";
    }

    // A new program sees its class-wide state afresh: the credits must come from the save.
    void launch() {
        // The old driver goes before the balance is cleared; otherwise emplace would destroy it
        // afterwards, and its shutdown could still change the cleared value.
        driver.reset();
        CreditsAndTallies::creditBalance = 0;
        // Both launches of a test get the same folder, which is how a save outlives the driver
        // that wrote it.
        driver.emplace(Driver::Options{.dataFolder = folder.path()});
    }

    void tapWhenShown(std::string_view label, float limit) {
        driver->untilText(label, limit);
        driver->tap(label);
    }

    // From the first scene to the campaign's page.
    void openCampaign() {
        tapWhenShown("Skip", 60);
        tapWhenShown("Campaign", 10);
        driver->untilText("New game", 10);
    }

    // The first tip comes up at the start of every wave.
    void closeTheTips() {
        tapWhenShown("Close", 60);
        driver->untilText("Start wave", 10);
    }

    // The static count may already hold errors from earlier tests, so the destructor compares with
    // this figure and not with zero.
    int errorsAtStart = Log::errorCount();
    TemporaryFolder folder;
    std::optional<Driver> driver;
};

TEST_F(MainRoadPlay, AWaveIsPlayedSavedAndContinuedAfterARestart) {
    openCampaign();
    driver->tap("New game");
    closeTheTips();
    EXPECT_TRUE(driver->sees("Wave # [1]"));
    driver->tap("Start wave");
    driver->untilText("QUAKE IMMINENT", 400);
    // Taken at the warning, before the damage message. The later check has no tolerance: the
    // ground must end exactly where it was.
    const Vec3 groundAtRest = SceneLinks::mainTerrain->position();
    driver->untilText("Structures have been damaged by the quake.", 120);
    EXPECT_EQ(SceneLinks::mainTerrain->position(), groundAtRest);
    int barriers = 0;
    int damaged = 0;
    // A root can be null, hence the test before get. Objects below the roots are not counted.
    for (const Ref<SceneObject>& root : Scene::roots())
        if (const Ref<ObstacleScript> barrier = root ? root->get<ObstacleScript>() : nullptr) {
            ++barriers;
            damaged += barrier->health < barrier->maxHealth ? 1 : 0;
        }
    // Without a minimum, the next check would pass with no barriers at all, as 0 equals 0.
    EXPECT_GT(barriers, 20);
    EXPECT_EQ(damaged, barriers);
    tapWhenShown("Slot 1", 900);
    driver->untilText("FINISHED WAVE [1]", 5);
    driver->tap("Next wave");
    driver->untilScene(SCENE_GAME, 60);
    closeTheTips();
    // Both snapshots are taken right after the tips close, so they describe the same point of the
    // wave's start.
    const WaveStart next = waveStartOf(*driver);
    EXPECT_EQ(next.wave, "Wave # [2]");
    EXPECT_GT(next.places.size(), 20u);

    launch();
    openCampaign();
    EXPECT_TRUE(driver->sees("FINISHED WAVE [1]"));
    driver->tap("Slot 1");
    driver->untilScene(SCENE_GAME, 60);
    closeTheTips();
    EXPECT_EQ(waveStartOf(*driver), next);

    // The in-game slots are read from the files too, after the reset on the way here.
    driver->tap("Game");
    std::vector<std::string> slots;
    // Keeps the one summary line of a slot, be it a saved wave or EMPTY; after a single save, the
    // first of three is filled.
    for (const Driver::SeenText& seen : driver->texts())
        if (seen.path.find("/Load/slot") != std::string::npos &&
            (seen.path.ends_with("Summary/First") || seen.path.ends_with("Summary/Empty")))
            slots.push_back(seen.text);
    EXPECT_EQ(slots, (std::vector<std::string>{"WAVE # [1]", "EMPTY", "EMPTY"}));
}

class EndingPlay : public PlayTest, public testing::WithParamInterface<int> {};

// The wave's clock is shortened, no miner needs rescuing, and the blast door holds whatever comes.
TEST_P(EndingPlay, OnlyTheLastWaveLeadsToTheEnding) {
    const int wave = GetParam();
    driver.startCampaign(wave);
    ObstacleScript& door = *SceneLinks::baseEntrance->get<ObstacleScript>();
    door.health = door.maxHealth = 1e9f;
    WaveParameters::waveNumberOfMinersToRescue = 0;
    RunState::buildPhaseCompleteButtonClicked();
    WaveParameters::waveDurationSeconds = 30;
    driver.untilText("Wave complete", 200);
    // The two checks mirror each other: of these buttons, wave 29 must offer only Next wave, and
    // wave 30 only Meet the rescue.
    EXPECT_EQ(driver.canTap("Meet the rescue"), wave == 30);
    EXPECT_EQ(driver.canTap("Next wave"), wave != 30);
    if (wave == 30) {
        driver.tap("Meet the rescue");
        driver.untilScene(SCENE_RESCUE_PARTY_ARRIVAL, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Waves, EndingPlay, testing::Values(29, 30));

// The drone over a campaign's first build phase.
class DroneControlsPlay : public PlayTest {
protected:
    // Finishes only once the camera is within 1.5 of the hovering position, so that the flight
    // there is not mistaken for an answer to a test's stroke.
    DroneControlsPlay() {
        driver.startCampaign();
        driver.untilText("Close", 30);
        driver.tap("Close");
        driver.until([] { return distance(camera().position(), DroneScript::homeHoveringPosition) < 1.5f; }, 40,
                     "the drone over the base");
    }

    static SceneObject& camera() { return SceneLinks::getMainCamera()->object(); }

    // The path must match in full. A miss records a failure without stopping the test, which goes
    // on with a default box.
    [[nodiscard]] Box2 boxOf(std::string_view path) const {
        for (const Driver::SeenControl& control : driver.controls())
            if (control.path == path)
                return control.box;
        ADD_FAILURE() << path << " is not showing";
        return {};
    }

    // Drags a finger across a control, from its centre, by the given share of its size.
    void stroke(std::string_view path, Vec2 by) {
        // On a control 200 wide, a share of 0.3 ends the drag 60 to the right of the centre. A
        // share of 0.5 would reach the edge.
        const Box2 box = boxOf(path);
        driver.drag(box.centre(), box.centre() + box.size() * by, 0.5f);
    }

    static inline const std::string PANEL = "/CanvasVDU/border/Panel/";
};

TEST_F(DroneControlsPlay, TakesOffAndAnswersThePadsTheSliderTheWheelAndAPinch) {
    EXPECT_TRUE(DroneScript::isAirborn);
    // Serves both pads: the move pad must exceed 1, while the look pad may drift by up to 1 and
    // still count as staying put.
    const auto moved = [](Vec3 before) { return flatDistance(camera().position(), before) > 1; };

    Vec3 before = camera().position();
    stroke(PANEL + "PanelDroneMovementMinimized", {0.3f, 0});
    EXPECT_TRUE(moved(before));
    EXPECT_NEAR(camera().position().y, before.y, 0.01f);

    const float heading = camera().eulerAngles().y;
    before = camera().position();
    stroke(PANEL + "PanelDroneLookaroundMinimized", {0.3f, 0});
    EXPECT_GT(std::abs(camera().eulerAngles().y - heading), 5);
    EXPECT_FALSE(moved(before));

    const float height = camera().position().y;
    stroke(PANEL + "PanelWeaponsSystemMinimized/droneAltitudeSlider", {0, -0.45f});
    EXPECT_LT(camera().position().y, height - 10);

    const float lowered = camera().position().y;
    // The frame run after the wheel input lets the camera respond before its height is read.
    driver.wheel(-3);
    driver.runFrame();
    EXPECT_GT(camera().position().y, lowered);

    const float raised = camera().position().y;
    driver.pinch(120, 0.5f);
    EXPECT_LT(camera().position().y, raised);
}

TEST_F(DroneControlsPlay, TheMapViewShowsTheMapZoomsAndGivesWayToTheDroneAgain) {
    driver.tap("Map view");
    EXPECT_TRUE(RunState::isMapShown());
    const Camera& map = *SceneLinks::gameControlMapCameraSt;
    // Checked again in reverse after the switch back: of the map and main cameras, exactly one
    // must be live.
    EXPECT_TRUE(map.isLive());
    EXPECT_FALSE(SceneLinks::mainCamera->isLive());

    const float shown = map.orthographicSize;
    driver.wheel(3);
    driver.runFrame();
    EXPECT_NE(map.orthographicSize, shown);

    driver.tap("Drone view");
    EXPECT_FALSE(RunState::isMapShown());
    EXPECT_TRUE(SceneLinks::mainCamera->isLive());
    EXPECT_FALSE(map.isLive());
}

} // namespace
} // namespace lw
