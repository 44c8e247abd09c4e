/*
 * A depth-first walk over the controls of the battle screen, run once for each pairing of a
 * starting point with a resolution. The paths on the resting screen go into `known` first, and
 * from then on a control is tapped only where its path is new to that set, which is what brings
 * the recursion to an end. A place is remembered as the route of taps that leads to it: when a tap
 * has changed the screen, the walk goes back to rest, makes its start again and replays the route.
 * So startAtRest has to come before follow, and follow before explore.
 */
#include "content/map.h"
#include "engine/device/screen.h"
#include "engine/ui/ui_element.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/build_phase_auto_countdown.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/console_services.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/selection_state.h"
#include "game/marines/squad_state.h"
#include "game/support/vehicle_script.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <set>

// Opens every page and panel of the battle screen, taps every control that it comes across and finds the way back.
namespace lw {
namespace {

using Shop = MenuOptionsControllerScript;
using Paths = std::vector<std::string>;

// The balance is put back to this on every follow, so that what earlier taps bought does not leave
// later ones short.
constexpr int RICH = 90000;
// Bounds findWayBack, which would otherwise go on for good if a way back stayed on the screen
// after its tap.
constexpr int MOST_TAPS_BACK = 8;
// In the order in which a player would try them.
constexpr const char* WAYS_BACK[] = {"Cancel",   "Back",         "Close",          "Close list",         "Minimize",
                                     "Deselect", "Close camera", "Hide autopilot", "Hide camera sliders"};
// These leave the scene, or its build phase.
const std::set<std::string> NOT_TOURED{"Start wave", "Retry wave", "Main menu"};

// Where a tour begins: with a button of the resting screen, or with something selected.
struct Tour {
    const char* name;
    // Each entry of TOURS sets either this or select; follow taps the button only where select is
    // null.
    const char* button = nullptr;
    void (*select)(Driver&) = nullptr;
};

// A damaged structure of that kind, bought if there is none.
template <void (Shop::*buy)()>
void selectStructure(Driver& driver) {
    // One for each kind, kept between calls: follow selects again for every replay, and a
    // structure that still stands is used again instead of bought again. Being static, it also
    // needs no capture in the lambda below.
    static Ref<SceneObject> structure;
    if (!structure) {
        Shop& shop = *SceneLinks::menuOptionsControllerScript;
        (shop.*buy)();
        structure = shop.objectPlaced;
        structure->setPosition(withY(Map::BUNKER + Vec3(0, 0, 60), structure->position().y));
        driver.wait(0.5f);
        driver.tap("Confirm");
        driver.until(
            [] { return structure->get<ObjectPlacementScript>()->state == ObjectPlacementScript::STATE_BUILT; }, 120);
        if (driver.canTap("Close"))
            driver.tap("Close");
    }
    // Set on each call, since a tap of the tour may have restored the health in the meantime.
    structure->get<ObstacleScript>()->health = 1;
    SelectionState::setCurrentlySelectedObject(structure);
}

void selectMarine(Driver&) {
    SelectionState::setCurrentlySelectedMarine(SquadState::marine[1]);
}

void selectArmedTruck(Driver&) {
    ConsoleServices::equipTruckSentryGunOne();
    SelectionState::setCurrentlySelectedVehicle(SceneLinks::mainTruckVehicleScript->object());
}

void selectWreckedTruck(Driver&) {
    SceneLinks::mainTruckVehicleScript->vehicleIsWrecked();
    SelectionState::setCurrentlySelectedVehicle(SceneLinks::mainTruckVehicleScript->object());
}

const Tour TOURS[] = {
    {"Settings", "Settings"},
    {"Equip", "Equip"},
    {"Marines", "Marines"},
    {"Maintenance", "Maintenance"},
    {"Game", "Game"},
    {"Drone", "Drone"},
    {"Autopilot", "Autopilot"},
    {"CameraSliders", "Camera sliders"},
    {"RadioLog", "Radio log"},
    {.name = "Marine", .select = selectMarine},
    {.name = "Wall", .select = selectStructure<&Shop::buyWall1Clicked>},
    {.name = "SentryGun", .select = selectStructure<&Shop::buySentry1Clicked>},
    {.name = "Mortar", .select = selectStructure<&Shop::buyMortarGunClicked>},
    {.name = "WreckedTruck", .select = selectWreckedTruck},
    {.name = "ArmedTruck", .select = selectArmedTruck},
};

class ConsoleTour : public PlayTest, public testing::WithParamInterface<std::tuple<Tour, Resolution>> {
protected:
    ConsoleTour() : PlayTest({.display = std::get<Resolution>(GetParam())}) {}

    void startAtRest() {
        driver.startCampaign(8, RICH);
        Screen::setResolution(Screen::nativeResolution().width, Screen::nativeResolution().height);
        // The condition acts as well as tests: each evaluation taps one way back, if there is one,
        // and then looks for the button, so whatever opens at the start is closed in turn.
        driver.until([this] { return tapWayBack(), driver.canTap("Start wave"); }, 60);
        // NOT_TOURED keeps the tour from starting the wave, and the stopped countdown keeps the
        // wave from starting by itself in a long tour.
        SceneLinks::buildPhasePromptSt->get<buildPhaseAutoCountdown>()->stopCountDownTimers();
        findWayBack();
        for (const std::string& path : reachable())
            known.insert(path);
    }

    // Taps each control that is new on the screen at the end of the route, and explores wherever that leads.
    void explore(const Paths& route) {
        // The list of paths stands for the place: when it differs later, a tap has changed the
        // screen and the route must be replayed.
        const Paths here = reachable();
        Paths fresh;
        // All new paths are marked as known before the first is tapped, so a deeper explore leaves
        // them to this level. Those in NOT_TOURED are marked too, but not tapped.
        for (const Driver::SeenControl& control : driver.controls())
            if (known.insert(control.path).second && !NOT_TOURED.contains(control.label))
                fresh.push_back(control.path);
        if (!fresh.empty())
            inspect();

        for (const std::string& path : fresh) {
            if (reachable() != here)
                follow(route);
            // An earlier tap may have taken it away, as one purchase does the next. It can turn up again elsewhere.
            if (!driver.canTap(path)) {
                known.erase(path);
                continue;
            }
            // The traces nest with the recursion, so a failure is reported with the whole route
            // that led to it.
            SCOPED_TRACE(path);
            tap(path);
            ++tapped;
            Paths onward = route;
            onward.push_back(path);
            explore(onward);
        }
    }

    // A step that cannot be tapped is passed over, so the replay may end somewhere else than
    // before; explore therefore asks canTap again before its own tap.
    void follow(const Paths& route) {
        findWayBack();
        CreditsAndTallies::creditBalance = RICH;
        if (tour.select)
            tour.select(driver);
        else
            driver.tap(tour.button);
        driver.wait(0.4f);
        for (const std::string& path : route)
            if (driver.canTap(path))
                tap(path);
    }

    void findWayBack() {
        for (int taps = 0; taps < MOST_TAPS_BACK && tapWayBack();)
            ++taps;
        EXPECT_FALSE(RunState::isPausedOrPlacing());
        EXPECT_FALSE(Ui::isOverUi(Screen::size() * 0.5f));
        for (const char* always : {"Settings", "Drone", "Start wave", "Radio log"})
            ASSERT_TRUE(driver.canTap(always))
                << always << " is out of reach, among " << testing::PrintToString(reachable());
    }

    const Tour& tour = std::get<Tour>(GetParam());
    int tapped = 0;

private:
    [[nodiscard]] Paths reachable() const {
        Paths paths;
        for (const Driver::SeenControl& control : driver.controls())
            paths.push_back(control.path);
        return paths;
    }

    // Returns once the shop has dealt with a confirmed placement, so that the next look at the
    // controls does not fall in the middle of one.
    void tap(const std::string& path) {
        driver.tap(path);
        driver.wait(0.1f);
        driver.until([] { return !Shop::processingObjectPlacementConfirmClicked; }, 10);
    }

    // The order of WAYS_BACK decides first: a Cancel anywhere goes before a Close. Among controls
    // of one label the last in the list is taken.
    bool tapWayBack() {
        const std::vector<Driver::SeenControl> controls = driver.controls();
        for (const char* label : WAYS_BACK) {
            const auto topmost =
                std::ranges::find(controls.rbegin(), controls.rend(), label, &Driver::SeenControl::label);
            if (topmost != controls.rend()) {
                tap(topmost->path);
                return true;
            }
        }
        return false;
    }

    // With LONGWATCH_SHOTS naming a folder, it also leaves a screenshot there.
    void inspect() {
        // Grown by one pixel on each side, so that a control flush with the edge does not fail by
        // a rounding error.
        const Box2 screen = Box2{{0, 0}, Screen::size()}.inset(-1);
        for (const Driver::SeenControl& control : driver.controls()) {
            EXPECT_EQ(control.box.overlap(screen), control.box) << control.path << " is cut off";
            EXPECT_GE(control.box.size().y / Ui::pixelsPerUnit(), 43) << control.path << " is too small for a finger";
        }
        if (const char* folder = std::getenv("LONGWATCH_SHOTS"))
            driver.shot(fmt::format("{}/{}-{}-{:02}.png", folder, Screen::size().x, tour.name, ++shots));
    }

    std::set<std::string> known;
    int shots = 0;
};

TEST_P(ConsoleTour, EveryControlCanBeTappedAndThereIsAWayBack) {
    startAtRest();
    follow({});
    explore({});
    findWayBack();
    // A start that brings up nothing new would otherwise pass without a single control having been
    // tried.
    EXPECT_GT(tapped, 0);
}

INSTANTIATE_TEST_SUITE_P(BattleScreen, ConsoleTour,
                         testing::Combine(testing::ValuesIn(TOURS),
                                          testing::Values(Resolution{800, 600}, Resolution{1280, 720},
                                                          Resolution{1624, 750})),
                         [](const auto& test) {
                             // Gives names such as Wall1280. Only the width goes in, so no two
                             // resolutions may share one, and a tour's name must be letters and
                             // digits, without the spaces that its button's label may have.
                             return fmt::format("{}{}", std::get<Tour>(test.param).name,
                                                std::get<Resolution>(test.param).width);
                         });

} // namespace
} // namespace lw
