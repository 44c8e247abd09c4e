#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/store/store.h"
#include "game/control/game_settings_script.h"
#include "game/frontend/performance.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

#include <fstream>

namespace lw {
namespace {

using Game = GameSettingsScript;
using Settings = PrintScreenResolutionsScript;

class DisplaySettingsTest : public EngineTest {
protected:
    DisplaySettingsTest() { Store::setDataFolder(folder.path()); }

    template <class T>
    static void startComponent() {
        SceneObject::create("settings").add<T>();
        runFrames(1);
    }

    static void launchFresh(const char* device, Resolution display) {
        Store::remove("systemSettings.txt");
        Game::BUILD_DEVICE = device;
        Screen::describeDisplay(display);
        startComponent<StoreNativeScreenResolutionScript>();
    }

    static Resolution chosen() { return {Game::screenResolutionWidth, Game::screenResolutionHeight}; }

    // Sizes of another aspect are starred.
    static std::string options() {
        std::string text;
        for (const ScreenResolution& option : Settings::getAvailableResolutions())
            text += (text.empty() ? "" : " ") + option.resolution + (option.matchesNativeAspcectRatio ? "" : "*");
        return text;
    }

    TemporaryFolder folder;
};

TEST_F(DisplaySettingsTest, FirstLaunchOffersAndChoosesByDisplayAndPlatform) {
    const struct {
        const char* device;
        Resolution display;
        const char* options;
        Resolution chosen;
        bool isStored;
    } cases[]{
        {"DESKTOP", {1920, 1080}, "1920x1080 1600x900 1366x768 1280x720", {1280, 720}, true},
        {"ANDROID", {1920, 1080}, "1920x1080 1600x900 1366x768 1280x720 800x600*", {800, 600}, true},
        {"DESKTOP", {2160, 1080}, "2160x1080", {2160, 1080}, false},
        {"ANDROID", {2160, 1080}, "2160x1080 800x600*", {800, 600}, true},
        {"ANDROID", {1280, 960}, "1280x960 1112x834 1024x768 800x600", {800, 600}, true},
        {"ANDROID", {640, 480}, "640x480", {640, 480}, true},
        {"DESKTOP", {2732, 2048}, "2732x2048 1366x1024", {2732, 2048}, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("{} {}", expected.device, expected.options));
        launchFresh(expected.device, expected.display);
        EXPECT_EQ(options(), expected.options);
        EXPECT_EQ(chosen(), expected.chosen);
        EXPECT_EQ(Settings::getScreenResolutionWidthFromFile(), expected.isStored ? expected.chosen.width : -1);
    }
}

TEST_F(DisplaySettingsTest, ALaterLaunchKeepsThePlayersResolution) {
    launchFresh("DESKTOP", {1920, 1080});
    Settings::setResolutionFromString("1600x900");
    Store::setDataFolder(folder.path());
    startComponent<StoreNativeScreenResolutionScript>();
    EXPECT_EQ(chosen(), (Resolution{1600, 900}));
}

TEST_F(DisplaySettingsTest, TheScreenCanReturnToItsNativeSize) {
    launchFresh("DESKTOP", {1920, 1080});
    SetScreenResolution::stChangeTo(800, 600);
    EXPECT_EQ(Screen::width(), 800);
    SetScreenResolution::stChangeTo(1920, 1080);
    EXPECT_EQ(Screen::width(), 1920);
}

TEST_F(DisplaySettingsTest, FirstRunQualityFollowsTheDeviceAndIsChosenOnce) {
    const struct {
        int megabytes;
        int megahertz;
        const char* level;
        int drawDistance;
    } cases[]{{2000, 2000, "MAX", 2}, {2000, 1999, "MED", 0}, {1100, 3000, "MED", 0}, {1099, 3000, "MIN", 0}};
    for (const auto& expected : cases) {
        Store::remove("systemSettings.txt");
        Device::provide({expected.megabytes, expected.megahertz, {}, {}});
        startComponent<SetSysSettingsBasedOnSysMemScript>();
        EXPECT_EQ(Settings::getMapEffectsFromFile(), expected.level) << expected.megabytes;
        EXPECT_EQ(Game::marineHeadcamEffects, expected.level);
        EXPECT_EQ(Settings::getTerrainTextureDrawDistanceFromFile(), expected.drawDistance);
    }
    Device::provide({});
    startComponent<SetSysSettingsBasedOnSysMemScript>();
    EXPECT_EQ(Settings::getMapEffectsFromFile(), "MIN");
}

TEST_F(DisplaySettingsTest, ADamagedFileGivesTheDefaultsAndCanBeWrittenAgain) {
    std::ofstream(folder.path() / "systemSettings.txt") << "not a settings file";
    EXPECT_EQ(Settings::getScreenResolutionWidthFromFile(), -1);
    EXPECT_EQ(Settings::getWeatherEffectsFromFile(), 1);
    EXPECT_EQ(Settings::getDroneCameraEffectsFromFile(), "MAX");
    Settings::storeWeatherEffectsEnabled(false);
    EXPECT_EQ(Settings::getWeatherEffectsFromFile(), 0);
}

} // namespace
} // namespace lw
