/*
 * Checks how display and quality settings are chosen at a start, kept in systemSettings.txt and
 * read back, and how a benchmark run is counted and reported. Each test has a temporary data
 * folder; it describes a device or display, starts a component for one frame and compares the
 * values in memory with those in the file. Several tests write damaged, malformed or unshowable
 * values first and check which of them are replaced by defaults. Device, display and chosen
 * settings are static state, so the order of these steps matters.
 */
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/performance.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/screen_resolution.h"
#include "game/saves/settings_string.h"
#include "game/saves/store_failure_notice.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

#include <fstream>

namespace lw {
namespace {

using Settings = PrintScreenResolutionsScript;

class DisplaySettingsTest : public EngineTest {
protected:
    DisplaySettingsTest() { Store::setDataFolder(folder.path()); }

    template <class T>
    static void startComponent() {
        // Each call adds one more object; the frame after it gives the new component the chance to
        // do its work at the start.
        SceneObject::create("settings").add<T>();
        runFrames(1);
    }

    static void launchFresh(const char* device, Resolution display) {
        // The old file goes first, so that no stored resolution is found. Device and display must
        // be described before the component starts, since its choice depends on both.
        Store::remove("systemSettings.txt");
        DisplaySettings::BUILD_DEVICE = device;
        Screen::describeDisplay(display);
        startComponent<StoreNativeScreenResolutionScript>();
    }

    // What the menu's window tells of the last benchmark run; nothing when it stays hidden.
    static std::string benchmarkResult() {
        SceneObject& window = SceneObject::create("result");
        window.add<BenchmarkResultNotice>().text = window.add<Text>();
        // The notice decides in this frame whether its window stays open, so the window is looked
        // at only afterwards.
        runFrames(1);
        return window.isActiveSelf() ? std::string(window.get<Text>()->text()) : "";
    }

    // The size held in memory, which need not be in the file: a native size can be chosen without
    // being stored.
    static Resolution chosen() {
        return {DisplaySettings::screenResolutionWidth, DisplaySettings::screenResolutionHeight};
    }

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
    // With 1920x1080 the DESKTOP takes 1280x720, while the ANDROID takes 800x600 although its
    // aspect differs. At 1280x960 that size has the display's own 4:3 aspect and gets no star. A
    // 640x480 display is too small for it, so its native size is the one choice.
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
        // A width of -1 means that the file holds none. That is the DESKTOP case whose list lacks
        // 1280x720, such as 2160x1080: the native size is used but not written.
        EXPECT_EQ(Settings::getScreenResolutionWidthFromFile(), expected.isStored ? expected.chosen.width : -1);
    }
}

TEST_F(DisplaySettingsTest, ALaterLaunchKeepsThePlayersResolution) {
    launchFresh("DESKTOP", {1920, 1080});
    // The fresh launch chose 1280x720, so a later start that chose anew would be seen to go back
    // to it.
    Settings::setResolutionFromString("1600x900");
    Store::setDataFolder(folder.path());
    startComponent<StoreNativeScreenResolutionScript>();
    EXPECT_EQ(chosen(), (Resolution{1600, 900}));
}

// A file can hold any two numbers, and the game would draw at whatever size they make.
TEST_F(DisplaySettingsTest, OnlyAStoredResolutionThatTheDisplayCanShowIsTaken) {
    // The refused sizes fail in different ways: 2560x1440 has the right aspect but is too large,
    // 1920x1200 is too high alone, and 0x0 is what an empty choice would give.
    const struct {
        Resolution stored;
        Resolution chosen;
    } cases[]{
        {{16384, 16384}, {1280, 720}},
        {{2560, 1440}, {1280, 720}},
        {{1920, 1200}, {1280, 720}},
        {{0, 0}, {1280, 720}},
        {{1600, 900}, {1600, 900}},
        // Another device's size, which the display can show though it offers another list.
        {{1000, 700}, {1000, 700}},
        // One of the display's own modes, larger than its native size, which the graphics menu offers.
        {{2048, 1536}, {2048, 1536}},
    };
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", stored.width, stored.height));
        Store::remove("systemSettings.txt");
        Settings::setResolutionFromString(fmt::format("{}x{}", stored.width, stored.height));
        Settings::setSetScreenResolutionToFile();
        // The second argument lists the display's own modes. 2048x1536 is accepted because it
        // stands there, although it exceeds the native 1920x1080.
        Screen::describeDisplay({1920, 1080}, {{1024, 768}, {2048, 1536}});
        startComponent<StoreNativeScreenResolutionScript>();
        EXPECT_EQ(chosen(), expected);
        // The file must still hold the stored size exactly when that size was accepted, so a
        // refused one does not wait there for the next launch.
        EXPECT_EQ(storedResolution() == stored, stored == expected);
    }
}

TEST_F(DisplaySettingsTest, TheScreenCanReturnToItsNativeSize) {
    launchFresh("DESKTOP", {1920, 1080});
    SetScreenResolution::stChangeTo(800, 600);
    EXPECT_EQ(Screen::width(), 800);
    // This asks for more than the 800x600 now set, and would fail if the current size were taken
    // as the limit.
    SetScreenResolution::stChangeTo(1920, 1080);
    EXPECT_EQ(Screen::width(), 1920);
}

TEST_F(DisplaySettingsTest, FirstRunQualityFollowsTheDeviceAndIsChosenOnce) {
    // On ANDROID, MAX needs both 2000 MB and 2000 MHz; one short in either gives MED. Below 1100
    // MB it is MIN whatever the clock, as 1099 MB at 3000 MHz shows. IOS gets MAX even with 512 MB
    // and 800 MHz.
    const struct {
        const char* device;
        int megabytes;
        int megahertz;
        const char* level;
        // Base theming, weather, boulders and alien blood, which go together.
        int extras;
        int drawDistance;
    } cases[]{
        {"ANDROID", 2000, 2000, "MAX", 1, 2}, {"ANDROID", 1999, 3000, "MED", 0, 0},
        {"ANDROID", 2000, 1999, "MED", 0, 0}, {"ANDROID", 1100, 3000, "MED", 0, 0},
        {"ANDROID", 1099, 3000, "MIN", 0, 0}, {"IOS", 512, 800, "MAX", 1, 2},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("{} {} MB {} MHz", expected.device, expected.megabytes, expected.megahertz));
        // Calibration is done once for a file, so without this removal each later case would keep
        // the levels of the first.
        Store::remove("systemSettings.txt");
        DisplaySettings::BUILD_DEVICE = expected.device;
        Device::provide({expected.megabytes, expected.megahertz, {}, {}});
        startComponent<SetSysSettingsBasedOnSysMemScript>();
        EXPECT_EQ(Settings::getMapEffectsFromFile(), expected.level);
        EXPECT_EQ(Settings::getDroneCameraEffectsFromFile(), expected.level);
        EXPECT_EQ(DisplaySettings::marineHeadcamEffects, expected.level);
        for (const int extra :
             {Settings::getTerrainHasAdditionalBaseThemingFromFile(), Settings::getWeatherEffectsFromFile(),
              Settings::getTerrainHasBouldersFromFile(), Settings::getAlienBloodEffectsFromFile()})
            EXPECT_EQ(extra, expected.extras);
        EXPECT_EQ(DisplaySettings::terrainHasBoulders, expected.extras);
        EXPECT_EQ(Settings::getTerrainTextureDrawDistanceFromFile(), expected.drawDistance);
        // Deforming structures stays off at each level, MAX included.
        EXPECT_EQ(Settings::getStructuresDeformFromFile(), 0);
        EXPECT_TRUE(Settings::getHasEverCalibratedSettings());
    }
    Device::provide({});
    Settings::storeStructuresDeformEnabled(true);
    startComponent<SetSysSettingsBasedOnSysMemScript>();
    EXPECT_EQ(Settings::getMapEffectsFromFile(), "MAX");
    DisplaySettings::BUILD_DEVICE = "ANDROID";
    // A first calibration of this device would give MIN. MAX therefore shows that the stored
    // levels were left alone, and the deform switch that was turned on in the meantime keeps its 1
    // as well.
    Device::provide({1000, 1000, {}, {}});
    startComponent<SetSysSettingsBasedOnSysMemScript>();
    EXPECT_EQ(Settings::getMapEffectsFromFile(), "MAX");
    EXPECT_EQ(Settings::getStructuresDeformFromFile(), 1);
}

TEST_F(DisplaySettingsTest, ADamagedFileGivesTheDefaultsAndCanBeWrittenAgain) {
    std::ofstream(folder.path() / "systemSettings.txt") << "not a settings file";
    EXPECT_EQ(Settings::getScreenResolutionWidthFromFile(), -1);
    EXPECT_EQ(Settings::getWeatherEffectsFromFile(), 1);
    EXPECT_EQ(Settings::getDroneCameraEffectsFromFile(), "MAX");
    // Storing one value has to work although the contents already there cannot be read.
    Settings::storeWeatherEffectsEnabled(false);
    EXPECT_EQ(Settings::getWeatherEffectsFromFile(), 0);
}

TEST_F(DisplaySettingsTest, ADamagedFileIsCalibratedAgainOnTheNextStart) {
    // 1024 MB lies below the 1100 MB needed for MED, so calibration gives MIN, while an unreadable
    // file reads as MAX. The two outcomes can thus be told apart.
    Device::provide({1024, 1500, {}, {}});
    startComponent<SetSysSettingsBasedOnSysMemScript>();
    std::ofstream(folder.path() / "systemSettings.txt", std::ios::trunc) << "\x01\x02 half a file";
    // Setting the folder again makes the store take the damaged file from disk, not what it had
    // read or written before.
    Store::setDataFolder(folder.path());
    EXPECT_FALSE(Settings::getHasEverCalibratedSettings());
    EXPECT_EQ(Settings::getMapEffectsFromFile(), "MAX");

    startComponent<SetSysSettingsBasedOnSysMemScript>();
    // Again from disk, so the new calibration is shown to have been written and not just held in
    // memory.
    Store::setDataFolder(folder.path());
    EXPECT_TRUE(Settings::getHasEverCalibratedSettings());
    EXPECT_EQ(Settings::getMapEffectsFromFile(), "MIN");
    EXPECT_EQ(Settings::getTerrainTextureDrawDistanceFromFile(), 0);
}

// Values of the wrong kind, or out of range, as a hand-edited or older file might hold them.
TEST_F(DisplaySettingsTest, MalformedValuesReadAsTheDefaultsOrAsTheyStand) {
    const auto address = [](const char* tag) {
        return SettingsString::plain(SettingsString::SYSTEM_SETTINGS_FILE, tag);
    };
    // The first three entries have the wrong type and read as the defaults 1, "MAX" and 2. The
    // last two have the right type with an unexpected value, and that value is handed on
    // unchanged.
    Store::save(address("weatherEffects"), std::string("on"));
    Store::save(address("mapEffects"), 3);
    Store::save(address("terrainTextureDrawDistance"), true);
    Store::save(address("droneCameraEffectsLevel"), std::string("ULTRA"));
    Store::save(address("terrainHasBoulders"), 2);
    EXPECT_EQ(Settings::getWeatherEffectsFromFile(), 1);
    EXPECT_EQ(Settings::getMapEffectsFromFile(), "MAX");
    EXPECT_EQ(Settings::getTerrainTextureDrawDistanceFromFile(), 2);
    EXPECT_EQ(Settings::getDroneCameraEffectsFromFile(), "ULTRA");
    EXPECT_EQ(Settings::getTerrainHasBouldersFromFile(), 2);
}

TEST_F(DisplaySettingsTest, ExtraTerrainDetailNeedsASettingOfExactlyOne) {
    // Empty templates are enough, because the test looks just at the names of the objects made
    // from them.
    for (const char* detail : {"BouldersInTerrain", "AdditionalBaseTheming"})
        Scene::defineTemplate(detail, [](SceneObject&) {});
    const auto created = [](int boulders, int theming) {
        DisplaySettings::terrainHasBoulders = boulders;
        DisplaySettings::terrainAdditionalBaseTheming = theming;
        DisplaySettings::hideOrShowExtraDetail();
        std::string names;
        for (const char* detail : {"BouldersInTerrain(Clone)", "AdditionalBaseTheming(Clone)"})
            if (const Ref<SceneObject> made = Scene::findNamed(ObjectName(detail))) {
                names += fmt::format("{}{}", names.empty() ? "" : " ", detail);
                // Destroyed at once, so that the next call cannot find this call's object and
                // count it as its own.
                made->destroyNow();
            }
        return names;
    };
    EXPECT_EQ(created(1, 1), "BouldersInTerrain(Clone) AdditionalBaseTheming(Clone)");
    // The file's getter can hand on a 2 for the boulders, and here such a 2 creates nothing.
    EXPECT_EQ(created(2, 1), "AdditionalBaseTheming(Clone)");
    EXPECT_EQ(created(0, 2), "");
}

TEST_F(DisplaySettingsTest, TheBenchmarkCountsEveryFrameOfItsWaveAndTellsThePlayerOnce) {
    using Benchmark = benchmarkPerformanceScript;
    // -1 stands for no stored result.
    EXPECT_EQ(Benchmark::retrieveBenchmarkValue(), -1);
    SceneObject& panel = SceneObject::create("benchmark");
    Benchmark& benchmark = panel.add<Benchmark>();
    benchmark.benchMarkValue = panel.addChild("countdown").add<Text>();
    runSeconds(20);
    // The countdown runs from 60, so 20 s leave 40; after 90 s it is empty.
    EXPECT_EQ(benchmark.benchMarkValue->text(), "40");
    runSeconds(70);
    EXPECT_EQ(benchmark.benchMarkValue->text(), "") << "past its minute";
    Benchmark::saveBenchmarkValue();
    EXPECT_EQ(Benchmark::retrieveBenchmarkValue(), Benchmark::numberOfFramesProcessed);
    // Counting goes on after the countdown has ended: 90 s at 0.02 s a frame are 4500 frames, not
    // the 3000 of one minute.
    EXPECT_NEAR(Benchmark::numberOfFramesProcessed, 90 / 0.02f, 2);

    EXPECT_EQ(benchmarkResult(), "4500 frames in 90 s of play: 50.0 a second.");
    // The first window has used the result up, so a second one stays hidden.
    EXPECT_EQ(benchmarkResult(), "");

    std::ofstream(folder.path() / "benchmark.txt", std::ios::trunc) << "garbage";
    Store::setDataFolder(folder.path());
    EXPECT_EQ(Benchmark::retrieveBenchmarkValue(), -1);
}

TEST_F(DisplaySettingsTest, ABenchmarkResultThatCannotBeStoredIsStillThisRunsAndSaysSo) {
    using Benchmark = benchmarkPerformanceScript;
    // An earlier result of 10 frames, to tell what the file holds from what this run counted.
    Store::save(SettingsString::plain("benchmark.txt", "XZX"), 10);
    SceneObject::create("benchmark").add<Benchmark>();
    runSeconds(20);
    {
        // The disk is full just within this block; the save inside it must log one error.
        const FullDisk full;
        expectErrors(1);
        Benchmark::saveBenchmarkValue();
    }
    // The failed save leaves the old 10 in the file, while the window reports this run's 20 / 0.02
    // = 1000 frames and adds the notice of the failure.
    EXPECT_EQ(Benchmark::retrieveBenchmarkValue(), 10);
    EXPECT_EQ(benchmarkResult(),
              fmt::format("1000 frames in 20 s of play: 50.0 a second.\n{}", StoreFailureNotice::TEXT));
}

// The drone's rain is shown or left alone on the same reading that the scene keeps it by.
TEST_F(DisplaySettingsTest, TheWeatherSwitchReadsAnyOtherNumberAsOff) {
    // Unlike the boulders' getter, which returns a stored 2 as it stands, this one turns 7 and -1
    // into 0.
    for (const auto& [stored, read] : {std::pair{1, 1}, {0, 0}, {7, 0}, {-1, 0}}) {
        Store::save(SettingsString::plain(SettingsString::SYSTEM_SETTINGS_FILE, "weatherEffects"), stored);
        EXPECT_EQ(Settings::getWeatherEffectsFromFile(), read) << stored;
    }
}

} // namespace
} // namespace lw
