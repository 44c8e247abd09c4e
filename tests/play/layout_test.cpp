#include "content/map.h"
#include "content/models/ground.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/generator_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/schematic_camera_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/scene_selector_script.h"
#include "game/interface/advice_windows.h"
#include "game/interface/display_state.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/scene_paths.h"
#include "game/support/drone_console.h"
#include "game/support/drone_script.h"
#include "game/support/vehicle_script.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <cstdlib>
#include <functional>

namespace lw {
namespace {

const std::string CONSOLE = "/CanvasVDU/border/Panel/";

struct Exception {
    std::string a;
    std::string b;
    const char* reason;
};

// Overlaps that are meant, each once, with the reason. None is met at these moments: a label over its own bar, or
// any text on its own panel, lies within that panel, which the check already counts as the text's own.
const std::vector<Exception> MEANT;

// Still to mend: what the layout gets wrong today, each with what is wrong, until it is mended. Nothing is
// left at these moments.
const std::vector<Exception> STILL_TO_MEND;

// The labels in the world, names over units and their bars, are not the console's layout.
bool isInWorld(const std::string& path) {
    const Ref<SceneObject> object = Scene::find(path);
    return object && object->get<TextMesh>();
}

bool isExcepted(const std::string& a, const std::string& b) {
    const auto matches = [&](const Exception& exception) { return exception.a == a && exception.b == b; };
    return std::ranges::any_of(MEANT, matches) || std::ranges::any_of(STILL_TO_MEND, matches);
}

bool isWithin(const std::string& path, const std::string& root) {
    return path == root || path.starts_with(root + "/");
}

struct Size {
    const char* name;
    // The display; on the widest the resolution is then chosen in the console's settings, as a player would.
    Resolution display;
    bool isChosenInSettings;
};

class LayoutPlayTest : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    LayoutPlayTest() : PlayTest({.display = GetParam().display}) {}

    void startAt(int wave) {
        driver.startCampaign(wave);
        if (GetParam().isChosenInSettings) {
            driver.tap("Settings");
            driver.tap("Screen");
            driver.tap(fmt::format("{}x{}", GetParam().display.width, GetParam().display.height));
            driver.tap(CONSOLE + "screenResolution/Close");
            driver.tap(CONSOLE + "optionsSettings/Close");
        }
        ASSERT_EQ(Screen::size(), Vec2(GetParam().display.width, GetParam().display.height));
    }

    // Nothing overlaps or is covered but what the lists above allow.
    void expectClean(const std::string& moment) {
        const Driver::LayoutReport layout = driver.layout();
        for (const auto& [a, b] : layout.overlaps)
            EXPECT_TRUE(isInWorld(a) || isExcepted(a, b)) << moment << ": " << a << " overlaps " << b;
        for (const auto& [path, label, by] : layout.covered)
            EXPECT_TRUE(isExcepted(by, path)) << moment << ": \"" << label << "\" " << path << " is under " << by;
    }

    // A helmet camera opens in the form last chosen, which may be the one that the tap would choose.
    void tapToOpen(const std::string& tap) {
        if ((tap != "Enlarge camera" && tap != "Align right") || driver.canTap(tap))
            driver.tap(tap);
    }

    void expectCleanInCombat(float seconds, float every = 15) {
        for (float waited = every; waited <= seconds; waited += every) {
            driver.wait(every);
            expectClean(fmt::format("{:.0f} s into the fight", waited));
        }
    }
};

// Left alone, the squad stands at the base while the advice comes up, and nobody closes any of it.
TEST_P(LayoutPlayTest, AnIdleWaveSix) {
    startAt(6);
    driver.until([&] { return driver.canTap("Close"); }, 30, "the first tip");
    expectClean("the first tip");
    driver.tap("Close");
    driver.until([&] { return driver.canTap("Start wave"); }, 10, "the Start wave button");
    expectClean("the build phase");
    driver.tap("Start wave");
    expectCleanInCombat(180);
    driver.tap("Map view");
    expectClean("the map view");
    driver.tap("Drone view");
    expectCleanInCombat(60);
}

// The first tip is still open when a marine asks about a nest, and advice about the squad comes on top.
TEST_P(LayoutPlayTest, AQuestionInWaveOneWithTipsOn) {
    startAt(1);
    driver.until([&] { return driver.canTap("Close"); }, 30, "the first tip");
    expectClean("the first tip");

    RunState::buildPhaseCompleteButtonClicked();
    const Ref<SceneObject> nest = Scene::findAllTagged("AlienNest").at(0);
    nest->get<AlienNestScript>()->alienGenerator->get<GeneratorScript>()->generationCap = 0;
    SquadState::marineScripts[0]->object().setPosition(onGround(moveTowards(nest->position(), Map::BUNKER, 45)));
    driver.until([&] { return driver.sees("Grant"); }, 40, "the question");
    expectClean("a question under the tip");
    AdviceWindows::displayAdviceMarineLowHealth();
    driver.wait(1);
    AdviceWindows::displayAdviceMarineKilled();
    driver.wait(1);
    expectClean("a question with advice");
    for (const char* answer : {"Grant", "Delay", "Deny"})
        EXPECT_TRUE(driver.canTap(answer)) << answer;
    expectCleanInCombat(30, 10);
    // What had to wait is still open, and comes into view once the question is answered.
    EXPECT_TRUE(AdviceWindows::adviceWindowMarineKilled->isActive());
    EXPECT_TRUE(driver.sees("more waiting"));
    driver.tap("Grant");
    EXPECT_TRUE(driver.sees("Marine down"));
    expectCleanInCombat(60);
}

bool isWithinAny(const std::string& path, const std::vector<std::string>& roots) {
    return std::ranges::any_of(roots, [&](const std::string& root) { return isWithin(path, root); });
}

// A console page is opened over each window that the player can have open as the hand goes to the menu bar: the radio
// log, the marines drop-down, a helmet camera small and large, and a unit's panel. Whatever was open makes way: it
// closes, or stays beside the page with its controls in reach (Maintenance alone fills the view, on purpose over all
// of it); and no control of the page lies under anything that is not the page's own.
TEST_P(LayoutPlayTest, EveryPageOpensOverEveryWindow) {
    startAt(6);
    driver.until([&] { return driver.canTap("Close"); }, 30, "the first tip");
    driver.tap("Close");
    driver.until([&] { return driver.canTap("Start wave"); }, 10, "the Start wave button");
    const std::string log = CONSOLE + "messageHistory/Page";
    const std::string dropDown = CONSOLE + "marinesDropDown";
    const std::string screen = CONSOLE + "screenResolution";
    struct Window {
        const char* name;
        std::vector<std::string> parts;
        std::vector<std::string> taps;
    };
    const std::string surname = SquadState::marineScripts[4]->surname;
    // The camera's last form is kept, so the small one comes first.
    const Window windows[] = {
        {"the radio log", {log}, {"Radio log"}},
        {"the drop-down", {dropDown}, {"Marines"}},
        {"a helmet camera", {dropDown, CONSOLE + "helmetCameraLeft"}, {"Marines", "Camera 5"}},
        {"a large helmet camera", {dropDown, CONSOLE + "helmetCameraLarge"}, {"Marines", "Camera 5", "Enlarge camera"}},
        {"a unit's panel", {CONSOLE + "marineProfileMinimized"}, {"Marines", surname, "Close"}},
    };
    struct Page {
        const char* name;
        std::vector<std::string> taps;
        std::vector<std::string> parts;
        std::vector<std::string> closes;
    };
    const Page pages[] = {
        {"Settings", {"Settings"}, {CONSOLE + "optionsSettings"}, {"Close"}},
        {"Screen", {"Settings", "Screen"}, {screen}, {screen + "/Close", "Close"}},
        {"Equip",
         {"Equip"},
         {CONSOLE + "optionsInventory", CONSOLE + "inventoryStructures", CONSOLE + "inventoryDefences",
          CONSOLE + "inventoryMiscellaneous"},
         {"Close"}},
        {"Marines", {"Marines"}, {dropDown}, {"Close"}},
        {"Maintenance", {"Maintenance"}, {CONSOLE + "allObjectProfiles"}, {"Close"}},
        {"Game", {"Game"}, {CONSOLE + "optionsRestart"}, {"Close"}},
        {"Drone", {"Drone"}, {"/DroneManagementView"}, {"Close"}},
    };
    for (const Window& window : windows)
        for (const Page& page : pages) {
            // A tap on the open menu's own button does nothing.
            if (std::ranges::find(window.taps, page.taps.front()) != window.taps.end())
                continue;
            const std::string moment = fmt::format("{} over {}", page.name, window.name);
            for (const std::string& tap : window.taps)
                tapToOpen(tap);
            driver.wait(0.1f);
            ASSERT_TRUE(Scene::find(window.parts.back())->isActive()) << moment;
            for (const std::string& tap : page.taps)
                driver.tap(tap);
            driver.wait(0.1f);

            const bool mayCover = page.name == std::string_view("Maintenance");
            const auto isLeftOver = [&](const std::string& path) {
                return !isWithinAny(path, page.parts) && isWithinAny(path, window.parts);
            };
            const Driver::LayoutReport layout = driver.layout();
            for (const auto& [a, b] : layout.overlaps)
                EXPECT_FALSE(!mayCover && ((isLeftOver(a) && isWithinAny(b, page.parts)) ||
                                           (isLeftOver(b) && isWithinAny(a, page.parts))))
                    << moment << ": " << a << " overlaps " << b;
            for (const auto& [path, label, by] : layout.covered) {
                EXPECT_FALSE(isWithinAny(path, page.parts) && !isWithinAny(by, page.parts))
                    << moment << ": \"" << label << "\" " << path << " is under " << by;
                EXPECT_FALSE(!mayCover && isLeftOver(path) && isWithinAny(by, page.parts))
                    << moment << ": \"" << label << "\" " << path << " is under " << by;
            }
            for (const std::string& tap : page.closes)
                driver.tap(tap);
            // Whatever the page left open is closed before the next.
            if (driver.canTap("Close camera"))
                driver.tap("Close camera");
            if (Scene::find(log)->isActive())
                driver.tap(log + "/Window/Close");
            driver.wait(0.1f);
        }
}

// A light mine is bought and placed from each view, as the first defence often is. The map keeps the drone's pads and
// sliders as it has them all the while, and the placement controls lie over no control or text of anything else.
TEST_P(LayoutPlayTest, ALightMineIsPlacedFromEitherView) {
    const std::string placement = CONSOLE + "objectPlacementControls";
    const auto droneControlsShown = [] {
        std::vector<bool> shown;
        for (const Ref<SceneObject>& panel :
             {DroneConsole::panelRotation, DroneConsole::panelWeaponsSystemMinimized,
              DroneConsole::panelDroneLookaroundMaximized, DroneConsole::panelDroneLookaroundMinimized,
              DroneConsole::panelDroneMovementMaximized, DroneConsole::panelDroneMovementMinimized,
              DroneConsole::panelFlyToPointOfInterestSelection})
            shown.push_back(panel->isActiveSelf());
        return shown;
    };
    const auto expectPlacementControlsClear = [&](const std::string& moment) {
        const Driver::LayoutReport layout = driver.layout();
        for (const auto& [a, b] : layout.overlaps)
            EXPECT_EQ(isWithin(a, placement), isWithin(b, placement)) << moment << ": " << a << " overlaps " << b;
        for (const auto& [path, label, by] : layout.covered)
            EXPECT_FALSE(isWithin(by, placement)) << moment << ": \"" << label << "\" " << path << " is under " << by;
    };
    startAt(6);
    driver.until([&] { return driver.canTap("Close"); }, 30, "the first tip");
    driver.tap("Close");
    driver.until([&] { return driver.canTap("Start wave"); }, 10, "the Start wave button");
    // The altitude slider stands where the autopilot's notice stood once the drone is at its place.
    driver.until([] { return !DroneScript::isReturningToHomeHoveringPosition; }, 30, "the drone at its place");

    for (const std::string view : {"Drone view", "Map view"}) {
        driver.tap(view);
        const bool isTheMap = view == "Map view";
        const std::vector<bool> asTheMapHasThem = droneControlsShown();
        const auto expectAsTheMapHasThem = [&](const std::string& moment) {
            if (isTheMap) {
                EXPECT_EQ(droneControlsShown(), asTheMapHasThem) << moment << ", on the map";
            }
        };
        for (const char* step : {"Equip", "Defences", "Light mine", "Buy"}) {
            driver.tap(step);
            expectAsTheMapHasThem(fmt::format("after {}", step));
        }
        driver.wait(0.2f);
        expectPlacementControlsClear("placing, in the " + view);
        const Ref<SceneObject> mine = SceneLinks::menuOptionsControllerScript->objectPlaced;
        ASSERT_TRUE(mine);
        mine->setPosition(onGround(Map::BUNKER + Vec3(isTheMap ? -60.0f : 60.0f, 0, -60)));
        driver.wait(0.2f);
        expectPlacementControlsClear("placing further out, in the " + view);
        driver.tap("Confirm");
        driver.until([] { return !RunState::isObjectPlacementMode; }, 5, "the payment");
        expectAsTheMapHasThem("after Confirm");
        driver.tap(CONSOLE + "optionsInventory/Close");
        expectAsTheMapHasThem("after the shop closed");
    }
}

// The windows that open unasked, advice, a tip and the store's notice, keep off each panel that the player has open,
// in the build phase and in a fight; and while the radio log is open, Start wave and its countdown stay in reach.
TEST_P(LayoutPlayTest, UnaskedWindowsKeepOffWhatThePlayerOpened) {
    startAt(1);
    driver.until([&] { return driver.canTap("Close"); }, 30, "the first tip");
    driver.tap("Close");
    driver.until([&] { return driver.canTap("Start wave"); }, 10, "the Start wave button");
    const std::string log = CONSOLE + "messageHistory/Page/Window";
    const std::string surname = SquadState::marineScripts[4]->surname;
    struct Opened {
        const char* name;
        std::string panel;
        std::function<void()> open;
        std::vector<std::string> closes;
    };
    const auto tapping = [&](std::vector<std::string> taps) {
        return [&, taps] {
            for (const std::string& tap : taps)
                tapToOpen(tap);
        };
    };
    const auto holdAContainer = [&] {
        Ref<SceneObject> nearest;
        float nearestDistance = 0;
        for (const Ref<SceneObject>& object : Scene::allObjects()) {
            if (!Scene::isCopyOf(object->name(), "containerBarrierWhite") || !object->isActive())
                continue;
            const Vec3 screen = Camera::main()->worldToScreenPoint(object->position());
            const float distance = length(Vec2(screen) - Vec2(Screen::size()) / 2.0f);
            if (screen.z > 0 && (!nearest || distance < nearestDistance)) {
                nearest = object;
                nearestDistance = distance;
            }
        }
        ASSERT_TRUE(nearest);
        driver.pressWorld(nearest->position(), Driver::HOLD_SECONDS);
    };
    const Opened opened[] = {
        {"the radio log", log, tapping({"Radio log"}), {log + "/Close"}},
        {"a marine's panel", CONSOLE + "marineProfileMinimized", tapping({"Marines", surname, "Close"}), {"Deselect"}},
        {"a marine's profile",
         CONSOLE + "marineProfile",
         tapping({"Marines", surname, "Close", "Profile"}),
         {"Minimize", "Deselect"}},
        {"a container's panel", CONSOLE + "objectProfileMinimized", holdAContainer, {"Deselect"}},
        {"a container's service panel",
         CONSOLE + "objectProfile",
         [&] {
             holdAContainer();
             driver.tap("Service");
         },
         {CONSOLE + "objectProfile/heading/Close", "Deselect"}},
        {"a helmet camera on the right",
         CONSOLE + "helmetCameraRight",
         tapping({"Marines", "Camera 5", "Align right", "Close"}),
         {"Close camera"}},
        {"the screen resolution",
         CONSOLE + "screenResolution",
         tapping({"Settings", "Screen"}),
         {CONSOLE + "screenResolution/Close", "Close"}},
    };
    const std::vector<Ref<SceneObject>> unasked = {
        Scene::find("/StoreNotice/storeFailed"), AdviceWindows::adviceWindowObjectNeedsRepair,
        AdviceWindows::adviceWindowMarineLowHealth, Scene::find("/CanvasTips/tips/tipWindow1")};
    std::vector<std::string> unaskedPaths;
    for (const Ref<SceneObject>& window : unasked)
        unaskedPaths.push_back(window->path());
    const Ref<SceneObject> tips = Scene::find("/CanvasTips/tips");

    for (const char* phase : {"the build phase", "a fight"}) {
        for (const Opened& each : opened) {
            const std::string moment = fmt::format("{}, in {}", each.name, phase);
            each.open();
            tips->show();
            for (const Ref<SceneObject>& window : unasked)
                window->show();
            driver.wait(0.2f);
            ASSERT_TRUE(Scene::find(each.panel)->isActive()) << moment;
            // The first of the column, which has room somewhere clear of every panel.
            EXPECT_TRUE(driver.sees("Change not stored.")) << moment;

            const Driver::LayoutReport layout = driver.layout();
            for (const auto& [a, b] : layout.overlaps)
                EXPECT_FALSE((isWithin(a, each.panel) && isWithinAny(b, unaskedPaths)) ||
                             (isWithin(b, each.panel) && isWithinAny(a, unaskedPaths)))
                    << moment << ": " << a << " overlaps " << b;
            for (const auto& [path, label, by] : layout.covered)
                EXPECT_FALSE((isWithin(path, each.panel) && isWithinAny(by, unaskedPaths)) ||
                             (isWithinAny(path, unaskedPaths) && isWithin(by, each.panel)))
                    << moment << ": \"" << label << "\" " << path << " is under " << by;
            if (each.panel == log && RunState::gamePhase == RunState::GAME_PHASE_BUILD) {
                EXPECT_TRUE(driver.canTap("Start wave")) << moment;
                const std::string prompt = SceneLinks::buildPhasePromptSt->path();
                for (const auto& [a, b] : layout.overlaps)
                    EXPECT_FALSE((isWithin(a, prompt) && isWithin(b, log)) || (isWithin(b, prompt) && isWithin(a, log)))
                        << moment << ": " << a << " overlaps " << b;
            }

            for (const Ref<SceneObject>& window : unasked)
                window->hide();
            tips->hide();
            for (const std::string& tap : each.closes)
                driver.tap(tap);
            driver.wait(0.1f);
        }
        if (RunState::gamePhase == RunState::GAME_PHASE_BUILD) {
            driver.tap("Start wave");
            driver.wait(5);
        }
    }
}

// A marine's camera is chosen from the drop-down and enlarged there: the two stand side by side, and another marine
// can be chosen with the large window open.
TEST_P(LayoutPlayTest, TheLargeHelmetCameraStandsBesideTheDropDown) {
    startAt(6);
    driver.until([&] { return driver.canTap("Close"); }, 30, "the first tip");
    driver.tap("Close");
    driver.until([&] { return driver.canTap("Start wave"); }, 10, "the Start wave button");
    driver.tap("Marines");
    driver.tap("Camera 2");
    driver.tap("Enlarge camera");
    driver.wait(0.2f);
    ASSERT_TRUE(Scene::find(CONSOLE + "helmetCameraLarge")->isActive());
    const auto involves = [](const std::string& path) {
        return path.starts_with(CONSOLE + "marinesDropDown") || path.starts_with(CONSOLE + "helmetCameraLarge");
    };
    const auto check = [&](const std::string& moment) {
        const Driver::LayoutReport layout = driver.layout();
        for (const auto& [a, b] : layout.overlaps)
            EXPECT_FALSE(involves(a) && involves(b)) << moment << ": " << a << " overlaps " << b;
        for (const auto& [path, label, by] : layout.covered)
            EXPECT_FALSE(involves(path) && involves(by))
                << moment << ": \"" << label << "\" " << path << " is under " << by;
    };
    check("marine 2 enlarged");
    driver.tap("Camera 5");
    driver.wait(0.2f);
    EXPECT_TRUE(Scene::find(CONSOLE + "helmetCameraLarge")->isActive());
    check("marine 5 enlarged");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutPlayTest,
                         testing::Values(Size{"At800x600", {800, 600}, false}, Size{"At1280x720", {1280, 720}, false},
                                         Size{"At2376x1080", {2376, 1080}, true}),
                         [](const testing::TestParamInfo<Size>& size) { return size.param.name; });

// The front end's settings screen, with each resolution of the list marked in turn.
class SettingsScreenLayout : public PlayTest, public testing::WithParamInterface<Resolution> {
protected:
    SettingsScreenLayout() : PlayTest({.display = GetParam()}) {}
};

TEST_P(SettingsScreenLayout, NothingIsCoveredWhicheverResolutionIsMarked) {
    driver.wait(0.1f);
    driver.load(SCENE_SYSTEM_SETTINGS);
    driver.wait(0.1f);
    const auto& options = PrintScreenResolutionsScript::listOptions;
    ASSERT_FALSE(options.empty());
    for (std::size_t k = 0; k <= std::min<std::size_t>(options.size(), ResolutionButtons::COUNT); ++k) {
        // First as the screen opens, then after a tap on each button.
        if (k > 0)
            driver.tap(options[k - 1].resolution);
        const std::string moment = k > 0 ? options[k - 1].resolution + " chosen" : "the screen opened";
        const Driver::LayoutReport layout = driver.layout();
        for (const auto& [a, b] : layout.overlaps)
            EXPECT_TRUE(isInWorld(a)) << moment << ": " << a << " overlaps " << b;
        for (const auto& [path, label, by] : layout.covered)
            ADD_FAILURE() << moment << ": \"" << label << "\" " << path << " is under " << by;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsScreenLayout,
                         testing::Values(Resolution{800, 600}, Resolution{1280, 720}, Resolution{1920, 1080},
                                         Resolution{2376, 1080}),
                         [](const testing::TestParamInfo<Resolution>& size) {
                             return fmt::format("At{}x{}", size.param.width, size.param.height);
                         });

} // namespace
} // namespace lw

namespace lw {
namespace {

// A marine's name and bars read whole: no other label in the world, another marine's or a structure's, prints over
// them, wherever the marine stands.
class MarineLabelsPlayTest : public LayoutPlayTest {
protected:
    static MarineScriptNew& marine(int index) { return *SquadState::marineScripts[std::size_t(index)]; }

    // The squad index of the marine whose label this is.
    static std::optional<int> ownerOf(EntityId label) {
        for (int index = 0; index < SQUAD_SIZE; ++index) {
            const MarineScriptNew& each = marine(index);
            for (const Ref<TextMesh>& own :
                 {each.nameLabelAliveTextMesh, each.nameLabelAliveSelectedTextMesh, each.miniNameLabelAliveTextMesh,
                  each.nameLabelDeadTextMesh, each.nameLabelAliveMapViewTextMesh, each.healthBarLabelTextMesh,
                  each.armourHealthBarLabelTextMesh})
                if (own && own->object().id() == label)
                    return index;
        }
        return std::nullopt;
    }

    static std::string ownerName(std::optional<int> owner) { return owner ? marine(*owner).surname : "no marine"; }

    static std::string describe(EntityId label) {
        for (const Ref<SceneObject>& object : Scene::allObjects())
            if (object->id() == label)
                return fmt::format("{} \"{}\"", object->path(), object->get<TextMesh>()->text());
        return "a label";
    }

    void expectMarinesReadWhole(const std::string& moment) {
        for (const auto& [a, b] : driver.worldLabelOverlaps()) {
            const std::optional<int> ownerOfA = ownerOf(a), ownerOfB = ownerOf(b);
            EXPECT_FALSE(ownerOfA || ownerOfB) << moment << ": " << describe(a) << " of " << ownerName(ownerOfA)
                                               << " overlaps " << describe(b) << " of " << ownerName(ownerOfB);
        }
    }

    // No label in the world prints over another, and no mark on the map lies under a label: not a marine's, his own
    // ones too, and not one of the map's own, the truck's, a wreck's or a downed drone's.
    void expectReadAlone(const std::string& moment) {
        for (const auto& [a, b] : driver.worldLabelOverlaps())
            ADD_FAILURE() << moment << ": " << describe(a) << " overlaps " << describe(b);
        for (int index = 0; index < SQUAD_SIZE; ++index)
            for (const EntityId label : driver.worldLabelsUnder(*marine(index).mapSymbol))
                ADD_FAILURE() << moment << ": the mark of " << marine(index).surname << " lies under "
                              << describe(label);
        for (const Ref<SceneObject>& mark : Scene::allObjects())
            if (mark->isActive() && mark->name() == ObjectName("diamond") && mark->parent() &&
                mark->parent()->name() == ObjectName("mapMark"))
                for (const EntityId label : driver.worldLabelsUnder(*mark->get<MeshRenderer>()))
                    ADD_FAILURE() << moment << ": the mark " << mark->path() << " lies under " << describe(label);
    }

    static Camera& viewer() { return RunState::isMapShown() ? *SceneLinks::gameControlMapCameraSt : *Camera::main(); }

    // Along the ground, towards the bottom of the picture.
    static Vec3 towardsViewer() { return -normalized(withY(viewer().object().up(), 0)); }

    // The structures' bars nearest the middle of the picture, the nearest first.
    static std::vector<Vec3> barriersInView(std::size_t count) {
        std::vector<std::pair<float, Vec3>> seen;
        for (const Ref<SceneObject>& bar :
             DisplayState::registeredObjectsAffectedByHealthbarVisibility["healthBarStructural"]) {
            if (!bar || !bar->isActive())
                continue;
            const Vec3 screen = viewer().worldToScreenPoint(bar->position());
            if (screen.z > 0)
                seen.emplace_back(length(Vec2(screen) - Vec2(Screen::size()) / 2.0f), bar->position());
        }
        std::ranges::sort(seen, {}, &std::pair<float, Vec3>::first);
        std::vector<Vec3> nearest;
        for (std::size_t i = 0; i < std::min(count, seen.size()); ++i)
            nearest.push_back(seen[i].second);
        return nearest;
    }

    static std::vector<float> barsRests() {
        std::vector<float> rests;
        for (const Ref<SceneObject>& bar :
             DisplayState::registeredObjectsAffectedByHealthbarVisibility["healthBarStructural"])
            rests.push_back(bar->get<TextMesh>()->offset.y);
        return rests;
    }

    // With no marine by them, the bars rest in their places again. In ems: they also stand clear of one another, so
    // they follow the drone's slight drift as it hovers.
    static void expectBarsRestAsBefore(const std::vector<float>& before, const std::string& view) {
        const std::vector<float> now = barsRests();
        ASSERT_EQ(now.size(), before.size());
        for (std::size_t bar = 0; bar < now.size(); ++bar)
            EXPECT_NEAR(now[bar], before[bar], 0.1f) << "bar " << bar << ", " << view;
    }

    // Out of the picture, but for the one on the truck.
    void sendAway() {
        for (int index : {0, 1, 2, 3, 5})
            marine(index).object().setPosition(onGround(Map::BUNKER + Vec3(400 + 10.0f * float(index), 0, 0)));
        driver.wait(0.1f);
    }

    // Marines walk round three barriers, the door and the truck, near and further out, while another rides in the
    // truck. Those who stand at their posts walk back to them, so each is brought back a moment before each look.
    void lookRound(const std::string& view) {
        struct Round {
            int marine;
            Vec3 centre;
            // From the centre to where the structure ends, about.
            float reach;
        };
        const std::vector<Vec3> barriers = barriersInView(3);
        ASSERT_EQ(barriers.size(), 3u);
        const Round rounds[] = {{0, barriers[0], 0},
                                {1, barriers[1], 0},
                                {5, barriers[2], 0},
                                {2, SceneLinks::baseEntrance->position(), Map::BUNKER_RADIUS},
                                {3, SceneLinks::mainTruckVehicleScript->position(), 0}};
        for (const float out : {3.0f, 8.0f})
            for (int bearing = 0; bearing < 360; bearing += 30) {
                const Vec3 away = rotationAbout(WORLD_UP, float(bearing)) * towardsViewer();
                for (const Round& round : rounds)
                    marine(round.marine)
                        .object()
                        .setPosition(onGround(withY(round.centre, 0) + away * (round.reach + out)));
                driver.wait(0.1f);
                expectMarinesReadWhole(fmt::format("marines {:.0f} out at {} degrees, {}", out, bearing, view));
            }
    }
};

// By barriers, by the door, by the truck and in it, in the drone's view and on the map; then in a fight.
TEST_P(MarineLabelsPlayTest, NothingPrintsOverAMarine) {
    startAt(6);
    driver.until([&] { return driver.canTap("Close"); }, 30, "the first tip");
    driver.tap("Close");
    driver.until([&] { return driver.canTap("Start wave"); }, 10, "the Start wave button");
    // The bars also stand clear of one another, as the drone sees them: it first comes to its place.
    driver.until([] { return !DroneScript::isReturningToHomeHoveringPosition; }, 30, "the drone at its place");
    sendAway();
    const std::vector<float> rests = barsRests();
    VehicleScript& truck = *SceneLinks::mainTruckVehicleScript;
    truck.doorsOpen = true;
    marine(4).object().setPosition(truck.position());
    marine(4).boardTruck();
    ASSERT_TRUE(marine(4).isRidingOnTruck);

    lookRound("in the drone's view");
    sendAway();
    expectBarsRestAsBefore(rests, "in the drone's view");
    driver.tap("Map view");
    sendAway();
    const std::vector<float> restsOnTheMap = barsRests();
    lookRound("on the map");
    sendAway();
    expectBarsRestAsBefore(restsOnTheMap, "on the map");
    driver.tap("Drone view");

    driver.tap("Start wave");
    for (int look = 1; look <= 6; ++look) {
        driver.wait(10);
        expectMarinesReadWhole(fmt::format("{} s into the fight", look * 10));
    }
    driver.tap("Map view");
    for (int look = 1; look <= 3; ++look) {
        driver.wait(10);
        expectMarinesReadWhole(fmt::format("{} s into the fight, on the map", 60 + look * 10));
    }
}

// Whatever the view and the phase, no label in the world prints over another, no marine's mark on the map over a
// label of anyone else, and a structure's bar stays by its structure, so that the player can tell which wall is hurt.
TEST_P(MarineLabelsPlayTest, EveryLabelReadsAlone) {
    // In ems of a bar, which rests at its structure's point: it may stand above the bar of one neighbour.
    constexpr float FURTHEST_RISE = 2;
    // With no marine about, only the bars' neighbours move them.
    const auto expectBarsByTheirStructures = [&](const std::string& moment) {
        for (const float rise : barsRests())
            EXPECT_LE(rise, FURTHEST_RISE) << moment << ": a structure's bar stands far from its structure";
    };
    const auto lookInEachView = [&](const std::string& phase) {
        expectReadAlone(phase + ", in the drone's view");
        driver.tap("Map view");
        driver.wait(0.2f);
        expectReadAlone(phase + ", on the map");
        driver.tap("Drone view");
    };
    startAt(6);
    driver.until([&] { return driver.canTap("Close"); }, 30, "the first tip");
    driver.tap("Close");
    driver.until([&] { return driver.canTap("Start wave"); }, 10, "the Start wave button");
    lookInEachView("the build phase");

    std::vector<Vec3> posts;
    for (int index = 0; index < SQUAD_SIZE; ++index)
        posts.push_back(marine(index).object().position());
    // Out of the picture with the others.
    marine(4).object().setPosition(onGround(Map::BUNKER + Vec3(460, 0, 0)));
    sendAway();
    expectBarsByTheirStructures("the build phase, in the drone's view");
    driver.tap("Map view");
    driver.wait(0.2f);
    expectBarsByTheirStructures("the build phase, on the map");
    driver.tap("Drone view");
    for (int index = 0; index < SQUAD_SIZE; ++index)
        marine(index).object().setPosition(posts[std::size_t(index)]);

    driver.tap("Start wave");
    for (int look = 1; look <= 6; ++look) {
        driver.wait(10);
        lookInEachView(fmt::format("{} s into the fight", look * 10));
    }
}

// The map zoomed fully out packs the base into a few hundred pixels: a sentry and a mortar beside three containers,
// the truck by the ring of barriers and the drone down by the base, their marks and captions among the bars, still
// read apart, in the build phase and in the fight.
TEST_P(MarineLabelsPlayTest, LabelsByTheBaseReadApartOnTheMapZoomedOut) {
    startAt(6);
    driver.until([&] { return driver.canTap("Close"); }, 30, "the first tip");
    driver.tap("Close");
    driver.until([&] { return driver.canTap("Start wave"); }, 10, "the Start wave button");
    MenuOptionsControllerScript& shop = *SceneLinks::menuOptionsControllerScript;
    CreditsAndTallies::creditBalance = 5000;
    const auto build = [&](void (MenuOptionsControllerScript::*buy)(), Vec3 where) {
        (shop.*buy)();
        const Ref<SceneObject> structure = shop.objectPlaced;
        structure->setPosition(withY(where, structure->position().y));
        driver.wait(0.5f);
        driver.tap("Confirm");
        driver.until(
            [&] { return structure->get<ObjectPlacementScript>()->state == ObjectPlacementScript::STATE_BUILT; }, 120,
            "the structure built");
        // The shop opens again.
        driver.wait(1);
        if (driver.canTap("Close"))
            driver.tap("Close");
    };
    build(&MenuOptionsControllerScript::buySentry1Clicked, {538, 0, 763});
    build(&MenuOptionsControllerScript::buyMortarGunClicked, {547, 0, 761});
    SceneLinks::mainTruckVehicleScript->object().setPosition(onGround({470, 0, 776}));
    driver.until([] { return !DroneScript::isReturningToHomeHoveringPosition; }, 30, "the drone at its place");
    SceneLinks::droneScript->batteryPercentage = 2;
    driver.until([] { return SceneLinks::droneScript->isDead; }, 30, "the drone to go down");
    driver.tap("Map view");
    driver.wheel(40);
    driver.wait(0.2f);
    ASSERT_EQ(SceneLinks::gameControlMapCameraSt->orthographicSize,
              SceneLinks::gameControlMapCameraObjectSt->get<SchematicCameraScript>()->maxCameraHeight);
    ASSERT_TRUE(driver.sees("DRONE DOWN") && driver.sees("TRUCK"));
    expectReadAlone("the build phase");
    if (const char* shots = std::getenv("LABEL_SHOTS"))
        driver.shot(fmt::format("{}/zoomed-out-{}.png", shots, GetParam().name));

    driver.tap("Start wave");
    for (int look = 1; look <= 4; ++look) {
        driver.wait(10);
        expectReadAlone(fmt::format("{} s into the fight", look * 10));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MarineLabelsPlayTest,
                         testing::Values(Size{"At800x600", {800, 600}, false}, Size{"At1280x720", {1280, 720}, false},
                                         Size{"At2376x1080", {2376, 1080}, true}),
                         [](const testing::TestParamInfo<Size>& size) { return size.param.name; });

} // namespace
} // namespace lw
