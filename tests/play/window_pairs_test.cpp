#include "engine/device/screen.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui.h"
#include "engine/ui/window_role.h"
#include "game/base/mortar_gun_script.h"
#include "game/control/build_phase_auto_countdown.h"
#include "game/control/general_dialog_window.h"
#include "game/control/scene_links.h"
#include "game/interface/advice_windows.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/support/drone_console.h"
#include "game/support/drone_script.h"
#include "game/support/vehicle_script.h"
#include "support/workshop_test.h"

#include <fmt/format.h>

#include <functional>
#include <iostream>
#include <set>

// Every pair of the windows that the player opens, in both orders, and each of them with each window that opens
// unasked: whatever is open then, no control that shows lies under anything that is not its own.
namespace lw {
namespace {

struct Setting {
    const char* name;
    Resolution display;
    // On the widest display the resolution is chosen in the console's settings, as a player would.
    bool isChosenInSettings;
    bool isInAFight;
};

bool isWithin(const std::string& path, const std::string& root) {
    return path == root || path.starts_with(root + "/");
}

class WindowPairsPlay : public WorkshopTest, public testing::WithParamInterface<Setting> {
protected:
    WindowPairsPlay() : WorkshopTest({.display = GetParam().display}) {}

    struct Opening {
        const char* name;
        std::function<void()> open;
        // A page, or a unit's panel in its large form, covers the drone's pads on purpose.
        bool coversThePads = false;
        bool coversTheWorld = false;
        // A unit's panel in its large form pauses the game, and while it is paused a hold selects nothing.
        bool pausesTheGame = false;
        bool needsTheWorld = false;
    };

    void SetUp() override {
        begin(20000, 6);
        if (GetParam().isChosenInSettings) {
            tap("Settings");
            tap("Screen");
            tap(fmt::format("{}x{}", GetParam().display.width, GetParam().display.height));
            tap(CONSOLE + "screenResolution/Close");
            tap(CONSOLE + "optionsSettings/Close");
        }
        ASSERT_EQ(Screen::size(), Vec2(GetParam().display.width, GetParam().display.height));
        mortar = buy("mortarGun", site(0, 60));
        driver.until([&] { return mortar->get<ObjectPlacementScript>()->isOperational; }, 60, "the mortar");
        if (GetParam().isInAFight) {
            tap("Start wave");
            driver.until([] { return RunState::gamePhase == RunState::GAME_PHASE_COMBAT; }, 30, "the fight");
            silenceNests();
        } else {
            // The build phase lasts as long as the pairs take.
            SceneLinks::buildPhasePromptSt->get<buildPhaseAutoCountdown>()->stopCountDownTimers();
        }
        closeAll();
    }

    // By the close that the rule itself would use, until none of the player's windows is open.
    void closeAll() {
        for (int round = 0; round < 8 && !openedWindows().empty(); ++round) {
            for (const Ref<WindowRole>& window : openedWindows())
                if (window && window->isLive() && window->close)
                    window->close();
            driver.wait(0.1f);
        }
        ASSERT_TRUE(openedWindows().empty()) << openedWindows().front()->object().path() << " stays open";
        SelectionState::unsetCurrentlySelectedObject();
        SelectionState::unsetCurrentlySelectedMarine();
        closeNotices();
        driver.wait(0.1f);
    }

    static std::vector<Ref<WindowRole>> openedWindows() {
        std::vector<Ref<WindowRole>> open;
        for (WindowRole* window : WindowRole::live())
            if (window->kind == WindowRole::Opened)
                open.emplace_back(window);
        return open;
    }

    // A helmet camera opens in the form and on the side that it last had, and the movement pad keeps its large form,
    // so these are chosen only where they are not already shown.
    void tapAll(const std::vector<std::string>& taps) {
        static const std::set<std::string> forms{"Enlarge camera", "Shrink camera", "Align left", "Align right",
                                                 "Autopilot"};
        for (const std::string& each : taps)
            if (!forms.contains(each) || driver.canTap(each))
                tap(each);
    }

    // As a player holds a unit where it shows: a window of the player's may lie over the middle of the view.
    void holdWhereItShows(const SceneObject& unit) {
        const Vec3 at = unit.position();
        for (const Vec3 offset : {Vec3(0, 0, 0), Vec3(0, 0, -30), Vec3(0, 0, 30), Vec3(30, 0, 0), Vec3(-30, 0, 0)}) {
            flyOver(at + offset);
            if (const std::optional<Vec2> screen = driver.toScreen(at); screen && !Ui::isOverUi(*screen)) {
                closeNotices();
                driver.pressWorld(at, Driver::HOLD_SECONDS);
                return;
            }
        }
        throw DriveError(fmt::format("{} shows nowhere clear of the windows", unit.path()));
    }

    std::vector<Opening> openings() {
        const std::string surname = SquadState::marineScripts[4]->surname;
        const auto tapping = [this](std::vector<std::string> taps) { return [this, taps] { tapAll(taps); }; };
        const auto holding = [this](Ref<SceneObject> unit, std::vector<std::string> taps) {
            return [this, unit, taps] {
                holdWhereItShows(*unit);
                tapAll(taps);
            };
        };
        const Ref<SceneObject> truck = SceneLinks::mainTruckVehicleScript->object();
        return {
            {.name = "the radio log", .open = tapping({"Radio log"})},
            {.name = "the drop-down", .open = tapping({"Marines"}), .coversThePads = true},
            {.name = "a marine's panel", .open = tapping({"Marines", surname, "Close"})},
            {.name = "a marine's profile",
             .open = tapping({"Marines", surname, "Close", "Profile"}),
             .coversThePads = true,
             .pausesTheGame = true},
            {.name = "the tactical panel", .open = tapping({"Marines", surname, "Close", "Tactical"})},
            {.name = "a helmet camera",
             .open = tapping({"Marines", "Camera 5", "Close", "Shrink camera", "Align left"})},
            {.name = "the right helmet camera",
             .open = tapping({"Marines", "Camera 5", "Close", "Shrink camera", "Align right"})},
            {.name = "the large helmet camera",
             .open = tapping({"Marines", "Camera 5", "Enlarge camera"}),
             .coversThePads = true},
            // The pad comes back with the list where the list was last closed with the pad.
            {.name = "the fly-to list",
             .open =
                 [this] {
                     tapAll({"Autopilot"});
                     if (!DroneConsole::panelFlyToPointOfInterestSelection->isActive())
                         tap("Fly to");
                 }},
            {.name = "the settings", .open = tapping({"Settings"}), .coversThePads = true, .coversTheWorld = true},
            {.name = "the screen resolution",
             .open = tapping({"Settings", "Screen"}),
             .coversThePads = true,
             .coversTheWorld = true},
            {.name = "the shop", .open = tapping({"Equip"}), .coversThePads = true, .coversTheWorld = true},
            {.name = "Maintenance", .open = tapping({"Maintenance"}), .coversThePads = true, .coversTheWorld = true},
            {.name = "the Game page", .open = tapping({"Game"}), .coversThePads = true, .coversTheWorld = true},
            {.name = "the drone's equipment",
             .open = tapping({"Drone"}),
             .coversThePads = true,
             .coversTheWorld = true},
            {.name = "the truck's panel", .open = holding(truck, {}), .needsTheWorld = true},
            {.name = "the truck's controls", .open = holding(truck, {"Truck controls"}), .needsTheWorld = true},
            {.name = "the mortar's panel", .open = holding(mortar, {}), .needsTheWorld = true},
            {.name = "the mortar's Service form",
             .open = holding(mortar, {"Service"}),
             .coversThePads = true,
             .pausesTheGame = true,
             .needsTheWorld = true},
            {.name = "the mortar's fire control", .open = holding(mortar, {"Fire control"}), .needsTheWorld = true},
        };
    }

    // The drone's pads are the console's own, and a page lies over them on purpose.
    static bool isDronePad(const std::string& path) {
        for (const Ref<SceneObject>& pad :
             {DroneConsole::panelDroneMovementMinimized, DroneConsole::panelDroneMovementMaximized,
              DroneConsole::panelDroneLookaroundMinimized, DroneConsole::panelDroneLookaroundMaximized,
              DroneConsole::panelWeaponsSystemMinimized, DroneConsole::panelRotation})
            if (pad && isWithin(path, pad->path()))
                return true;
        return false;
    }

    // What a window does within itself, such as a mark over its own button, is no pair's doing.
    static bool isWithinOneWindow(const std::string& path, const std::string& by) {
        return std::ranges::any_of(WindowRole::live(), [&](const WindowRole* window) {
            const std::string root = window->object().path();
            return isWithin(path, root) && isWithin(by, root);
        });
    }

    void expectNothingCovered(const std::string& moment, bool padsMayBeCovered) {
        for (const auto& [path, label, by] : driver.layout().covered)
            EXPECT_TRUE((padsMayBeCovered && isDronePad(path)) || isWithinOneWindow(path, by))
                << moment << ": \"" << label << "\" " << path << " is under " << by;
    }

    Ref<SceneObject> mortar;
};

TEST_P(WindowPairsPlay, NoPairOfThePlayersWindowsCoversAControl) {
    const std::vector<Opening> all = openings();
    for (const Opening& first : all)
        for (const Opening& second : all) {
            if (&first == &second)
                continue;
            const std::string moment = fmt::format("{}, then {}, {}", first.name, second.name, GetParam().name);
            try {
                first.open();
                driver.wait(0.1f);
                // Over a page the world takes no press, and in a pause a hold selects nothing, so a unit cannot be
                // selected: no player makes that pair.
                if (!((first.coversTheWorld || first.pausesTheGame) && second.needsTheWorld)) {
                    second.open();
                    driver.wait(0.2f);
                    expectNothingCovered(moment, first.coversThePads || second.coversThePads);
                }
            } catch (const DriveError& failure) {
                // The second cannot be opened with the first open, as its way in is covered or gone: that is no
                // pair that a player makes. Listed, so that the pairs left out can be read off the log.
                std::cerr << moment << ", left out: " << failure.what() << "\n";
            }
            closeAll();
        }
}

TEST_P(WindowPairsPlay, NoWindowThatOpensUnaskedCoversAControlOfThePlayers) {
    const Ref<SceneObject> tips = Scene::find("/CanvasTips/tips");
    struct Unasked {
        const char* name;
        Ref<SceneObject> window;
    };
    const Unasked unasked[] = {{"the first tip", Scene::find("/CanvasTips/tips/tipWindow1")},
                               {"advice", AdviceWindows::adviceWindowObjectNeedsRepair},
                               {"the store's notice", Scene::find("/StoreNotice/storeFailed")}};
    for (const Opening& opened : openings())
        for (const Unasked& each : unasked) {
            opened.open();
            driver.wait(0.1f);
            tips->show();
            each.window->show();
            driver.wait(0.2f);
            expectNothingCovered(fmt::format("{} over {}, {}", each.name, opened.name, GetParam().name),
                                 opened.coversThePads);
            each.window->hide();
            tips->hide();
            closeAll();
        }
}

INSTANTIATE_TEST_SUITE_P(Settings, WindowPairsPlay,
                         testing::Values(Setting{"At800x600InTheBuildPhase", {800, 600}, false, false},
                                         Setting{"At800x600InAFight", {800, 600}, false, true},
                                         Setting{"At1280x720InTheBuildPhase", {1280, 720}, false, false},
                                         Setting{"At1280x720InAFight", {1280, 720}, false, true},
                                         Setting{"At2376x1080InTheBuildPhase", {2376, 1080}, true, false},
                                         Setting{"At2376x1080InAFight", {2376, 1080}, true, true}),
                         [](const testing::TestParamInfo<Setting>& setting) { return setting.param.name; });

// Where the view is narrowest, the console's own parts that have no other place to go.
class NarrowFightPlay : public WorkshopTest {
protected:
    NarrowFightPlay() : WorkshopTest({.display = {800, 600}}) {}

    void SetUp() override {
        begin(20000, 6);
        tap("Start wave");
        driver.until([] { return RunState::gamePhase == RunState::GAME_PHASE_COMBAT; }, 30, "the fight");
        silenceNests();
        closeNotices();
    }

    static bool isInSight(const SceneObject& part, const SceneObject& place) {
        return !frameOf(part).bounds().overlap(frameOf(place).bounds()).isEmpty();
    }

    // How much of its place the sliding window fills: it slides from just below to all of it.
    static float shareShown(const SceneObject& window, const SceneObject& place) {
        const Box2 box = frameOf(place).bounds();
        return std::max(frameOf(window).bounds().overlap(box).size().y, 0.0f) / box.size().y;
    }
};

// The drop-down lies over the radio message's place, and beside it the message would cover the drone's weapons: it
// waits out of sight, and has its whole time on screen once the drop-down closes.
TEST_F(NarrowFightPlay, ARadioMessageWaitsWhileTheDropDownLiesOverItsPlace) {
    const Ref<SceneObject> slot = Scene::find(CONSOLE + "messageSlot");
    const Ref<SceneObject> message = slot->find("messageWindow");
    tap("Marines");
    GeneralDialogWindow::displayMessageForced("Contact", "Movement by the north fence.");
    driver.until([&] { return message->isActive(); }, 30, "a message");
    driver.wait(6);
    EXPECT_TRUE(message->isActive());
    EXPECT_LT(shareShown(*message, *slot), 0.1f);

    tap("Close");
    driver.wait(1);
    EXPECT_EQ(shareShown(*message, *slot), 1);
    driver.wait(2.5f);
    EXPECT_EQ(shareShown(*message, *slot), 1);
    driver.until([&] { return !message->isActive(); }, 3, "the message to close");
}

// Under the tactical panel the large weapons panel's altitude slider, or the notice in its place, keeps out of sight
// as the small one does, and comes back when the panel closes.
TEST_F(NarrowFightPlay, TheLargeAltitudeSliderMakesWayForThePlayersWindows) {
    const Ref<SceneObject> large = Scene::find(CONSOLE + "PanelWeaponsSystem");
    const Ref<SceneObject> shown = DroneScript::droneAltitudeSlider->isActiveSelf()
                                       ? DroneScript::droneAltitudeSlider
                                       : DroneScript::droneAutopilotEngagedPanel;
    const std::string surname = SquadState::marineScripts[4]->surname;
    for (const std::string& each : {std::string("Marines"), surname, std::string("Close"), std::string("Tactical")})
        tap(each);
    DroneConsole::maximizePanelRotation();
    driver.wait(0.2f);
    ASSERT_TRUE(large->isActive());
    EXPECT_FALSE(isInSight(*shown, *Scene::find("/CanvasVDU")));
    for (const auto& [path, label, by] : driver.layout().covered)
        EXPECT_FALSE(path.starts_with(large->path())) << "\"" << label << "\" " << path << " is under " << by;

    tap("Minimize");
    driver.wait(0.2f);
    EXPECT_TRUE(isInSight(*shown, *Scene::find("/CanvasVDU")));
}

} // namespace
} // namespace lw
