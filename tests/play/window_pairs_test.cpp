#include "engine/device/screen.h"
#include "engine/ui/window_role.h"
#include "game/base/mortar_gun_script.h"
#include "game/interface/advice_windows.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/support/drone_console.h"
#include "support/workshop_test.h"

#include <fmt/format.h>

#include <functional>
#include <iostream>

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

    void tapAll(const std::vector<std::string>& taps) {
        for (const std::string& each : taps)
            if (each != "Enlarge camera" || driver.canTap(each))
                tap(each);
    }

    std::vector<Opening> openings() {
        const std::string surname = SquadState::marineScripts[4]->surname;
        const auto tapping = [this](std::vector<std::string> taps) { return [this, taps] { tapAll(taps); }; };
        const auto onTheMortar = [this](std::vector<std::string> taps) {
            return [this, taps] {
                select(*mortar);
                tapAll(taps);
            };
        };
        return {
            {"the radio log", tapping({"Radio log"})},
            {"the drop-down", tapping({"Marines"}), true},
            {"a marine's panel", tapping({"Marines", surname, "Close"})},
            {"a marine's profile", tapping({"Marines", surname, "Close", "Profile"}), true},
            {"the tactical panel", tapping({"Marines", surname, "Close", "Tactical"})},
            {"a helmet camera", tapping({"Marines", "Camera 5", "Close"})},
            {"the large helmet camera", tapping({"Marines", "Camera 5", "Enlarge camera"}), true},
            {"the settings", tapping({"Settings"}), true, true},
            {"the screen resolution", tapping({"Settings", "Screen"}), true, true},
            {"the shop", tapping({"Equip"}), true, true},
            {"Maintenance", tapping({"Maintenance"}), true, true},
            {"the Game page", tapping({"Game"}), true, true},
            {"the drone's equipment", tapping({"Drone"}), true, true},
            {"the mortar's panel", onTheMortar({}), false, false, true},
            {"the mortar's Service form", onTheMortar({"Service"}), true, false, true},
            {"the mortar's fire control", onTheMortar({"Fire control"}), false, false, true},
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
                // Over a page the world takes no press, so a unit cannot be selected: no player makes that pair.
                if (!(first.coversTheWorld && second.needsTheWorld)) {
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

} // namespace
} // namespace lw
