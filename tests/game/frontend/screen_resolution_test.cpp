/*
 * Checks which screen size each of the components that scenes carry sets when it starts. A launch
 * on a described display comes first, then a resolution is chosen, and each component runs for one
 * frame before the screen is read. The run type is static and decides whether the player's choice
 * or the tutorial's fixed size applies.
 */
#include "engine/device/screen.h"
#include "engine/store/store.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>

namespace lw {
namespace {
using Settings = PrintScreenResolutionsScript;

class ScreenResolutionTest : public EngineTest {
protected:
    ScreenResolutionTest() { Store::setDataFolder(folder.path()); }
    // Device and run type are static and outlive the test, so they are put back for the tests that
    // follow.
    ~ScreenResolutionTest() override {
        DisplaySettings::BUILD_DEVICE = "DESKTOP";
        SurvivalStartGameParameters::type = RunType::NEW_GAME;
    }

    // A fresh settings file on this display, measured as the launch does.
    static void launch(const char* device, Resolution display) {
        Store::remove("systemSettings.txt");
        DisplaySettings::BUILD_DEVICE = device;
        Screen::describeDisplay(display);
        start<StoreNativeScreenResolutionScript>();
        // The start may have stored its own first choice, so the file is removed once more.
        Store::remove("systemSettings.txt");
    }

    template <class T>
    static T& start() {
        T& component = SceneObject::create("component").add<T>();
        runFrames(1);
        return component;
    }

    static Resolution stored() {
        return {Settings::getScreenResolutionWidthFromFile(), Settings::getScreenResolutionHeightFromFile()};
    }
    static Resolution screen() { return {Screen::width(), Screen::height()}; }

    TemporaryFolder folder;
};

TEST_F(ScreenResolutionTest, ScenesApplyTheChosenResolutionWhenTheyStart) {
    launch("DESKTOP", {1920, 1080});
    Settings::setResolutionFromString("1366x768");
    start<setScreenResToUserSelected>();
    EXPECT_EQ(screen(), (Resolution{1366, 768}));

    SurvivalStartGameParameters::type = RunType::TUTORIAL;
    start<setTheScreenResAsUserSelected>();
    EXPECT_EQ(screen(), (Resolution{800, 600}));
    // Back in a normal run the chosen 1366x768 returns, so the tutorial's 800x600 did not replace
    // the choice.
    SurvivalStartGameParameters::type = RunType::NEW_GAME;
    start<setTheScreenResAsUserSelected>();
    EXPECT_EQ(screen(), (Resolution{1366, 768}));

    start<setScreenResToNative>();
    EXPECT_EQ(screen(), (Resolution{1920, 1080}));
    start<SetScreenResolution>();
    EXPECT_EQ(screen(), (Resolution{1024, 768}));
    // The flag must be set before the first frame, which is why start() is not used here. The
    // height of 1080 gives a width of 1080 * 4 / 3 = 1440.
    SceneObject::create("component").add<SetScreenResolution>().useHighest4by3ResAvailable = true;
    runFrames(1);
    EXPECT_EQ(screen(), (Resolution{1440, 1080}));
}

} // namespace
} // namespace lw
