/*
 * Plays the game's settings through a Driver: the settings screen, the graphics menu, the
 * console's resolution panel and the files they leave behind. Most tests call launch, which ends
 * the running game and starts another on the same temporary folder, so a second launch within a
 * test stands for a restart. Taps go in by label or scene path, and results are read from the
 * scene, from statics such as DisplaySettings and Quality::current(), and from the stored files.
 * Those statics outlive a Driver, so tests that change the quality put it back themselves.
 */
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/graphics/quality.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/control/tip_windows_script.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/settings_menu.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace lw {
namespace {
using Settings = PrintScreenResolutionsScript;

// Both prefixes end in a slash, so a test adds the row's path directly. PAGE leads into the
// settings screen, MENU into the graphics menu.
const std::string PAGE = "/Canvas/Page/Columns/";
const std::string MENU = "/QualityMenu/Menu/Window/Body/Settings/";

// Launches the game as a player would, as often as the test likes, on one data folder.
class SettingsTest : public testing::Test {
protected:
    // The game ends first, so that errors logged while it shuts down are counted too, and while
    // the folder still exists. BUILD_DEVICE is static: left at ANDROID, it would change the
    // resolutions that the next test is offered.
    ~SettingsTest() override {
        driver.reset();
        DisplaySettings::BUILD_DEVICE = "DESKTOP";
        EXPECT_EQ(Log::errorCount(), errorsAtStart) << "errors logged";
    }

    // The old game ends before BUILD_DEVICE changes, so it does not run on under another device's
    // name, and before the new one opens the same folder.
    void launch(Resolution display = {1280, 720}, const char* device = "DESKTOP") {
        driver.reset();
        DisplaySettings::BUILD_DEVICE = device;
        driver.emplace(Driver::Options{.dataFolder = folder.path(), .display = display});
        // The launch scene measures the display in its first frame.
        driver->wait(0.1f);
    }
    void openSettings() {
        driver->load(SCENE_SYSTEM_SETTINGS);
        driver->wait(0.1f);
    }

    // The result of find is used unchecked, so the path must name an object in the scene. A hidden
    // object is found as well and gives false.
    [[nodiscard]] static bool isShowing(const std::string& path) { return Scene::find(path)->isActive(); }
    // Reads the eight slots in order into one string, such as "1920x1080 1280x720* ". A slot that
    // shows neither marker nor button adds nothing. The label comes from the button's text even
    // while the marker hides the button, and each label ends in a space, so expected strings do
    // too.
    [[nodiscard]] static std::string resolutionButtons() {
        std::string labels;
        for (int k = 1; k <= 8; ++k) {
            const std::string button = fmt::format("{}Display/Rows/Resolutions/Resolution{}/", PAGE, k);
            // The marker stands in for the button that it marks.
            const bool isMarked = isShowing(button + "Selected");
            if (isMarked || isShowing(button + "Button"))
                labels += Scene::find<Text>(button + "Button/Text")->text() + (isMarked ? "* " : " ");
        }
        return labels;
    }
    // As the menu's counter reads, to the nearest ten.
    [[nodiscard]] static int framesPerSecond() {
        // A reading of 58.7 becomes 5.87, rounds to 6 and gives 60, so small swings in speed do
        // not fail a test. Without a reading the result is -1, which cannot be mistaken for the
        // expected 60.
        const std::string& reading = Scene::find<Text>("/QualityMenu/FPS")->text();
        return reading.starts_with("FPS:") ? roundToInt(std::stof(reading.substr(4)) / 10) * 10 : -1;
    }
    // Asks for the stored size and not for Screen's, so that a test can tell a choice that is
    // stored from one that is already applied.
    [[nodiscard]] static Resolution stored() {
        return {Settings::getScreenResolutionWidthFromFile(), Settings::getScreenResolutionHeightFromFile()};
    }

    // Declared before the driver, and so destroyed after it. All launches of one test share this
    // folder, which is what carries settings over a restart.
    TemporaryFolder folder;
    std::optional<Driver> driver;

private:
    // Taken as the fixture is built. The destructor compares against it, so errors logged by
    // earlier tests in the same process do not count here.
    int errorsAtStart = Log::errorCount();
};

// Starred: the chosen one.
TEST_F(SettingsTest, TheScreenOffersTheDisplaysResolutionsAndMarksTheChosenOne) {
    // In the third case the stored 1024x768 is not among the sizes offered, so no button is
    // starred. The last case stores 800x600, which has no button of its own there, and so shows no
    // star either.
    const struct {
        const char* device;
        Resolution display;
        const char* stored;
        const char* buttons;
    } cases[]{
        {"DESKTOP", {1920, 1080}, "1280x720", "1920x1080 1600x900 1366x768 1280x720* "},
        {"ANDROID", {1920, 1080}, "1280x720", "1920x1080 1600x900 1366x768 1280x720* 800x600 "},
        {"DESKTOP", {1920, 1080}, "1024x768", "1920x1080 1600x900 1366x768 1280x720 "},
        // Nine entries: the first eight are offered.
        {"ANDROID",
         {2400, 1800},
         "800x600",
         "2400x1800 2224x1668 2048x1536 1920x1440 1440x1080 1280x960 1112x834 1024x768 "},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("{} {}", expected.device, expected.buttons));
        launch(expected.display, expected.device);
        // Replaces the choice that the case before left in the shared folder. It has to come
        // before the settings scene loads, as the star is checked without any tap.
        Settings::setResolutionFromString(expected.stored);
        openSettings();
        EXPECT_EQ(resolutionButtons(), expected.buttons);
    }
}

TEST_F(SettingsTest, AChosenResolutionIsStoredAndAppliedByTheNextScene) {
    launch({2400, 1800}, "ANDROID");
    openSettings();
    driver->tap("1024x768");
    EXPECT_EQ(stored(), (Resolution{1024, 768}));
    EXPECT_EQ(resolutionButtons(), "2400x1800 2224x1668 2048x1536 1920x1440 1440x1080 1280x960 1112x834 1024x768* ");
    // The tap stores the choice and moves the star, but the picture keeps its width of 800. The
    // width becomes 1024 once the next scene has loaded.
    EXPECT_EQ(Screen::width(), 800);
    driver->tap("Back");
    driver->untilScene(SCENE_GAME_MODE, 5);
    EXPECT_EQ(Screen::width(), 1024);

    // A fresh start on the same folder takes the stored size without the settings being opened.
    launch({2400, 1800}, "ANDROID");
    EXPECT_EQ(Screen::width(), 1024);
}

TEST_F(SettingsTest, ChoicesAreStoredAtOnceAndSurviveARestart) {
    launch();
    openSettings();
    // Each level has two objects, Selected and Button. The chosen level shows the first and hides
    // the second, and the other levels do the reverse, which is what the checks after the restart
    // rely on.
    const std::string mapLevels = PAGE + "Effects/Rows/Map levels/";
    driver->tap(mapLevels + "MED/Button");
    EXPECT_EQ(DisplaySettings::mapEffects, "MED");
    driver->tap(PAGE + "Display/Rows/DrawDistance/SHORT/Button");
    driver->tap("Dents in walls");
    driver->tap("Hints and tips");
    EXPECT_EQ(DisplaySettings::structuresDeform, 1);
    EXPECT_FALSE(TipWindowsScript::areTipWindowsEnabled());

    launch();
    openSettings();
    EXPECT_TRUE(isShowing(mapLevels + "MED/Selected"));
    EXPECT_FALSE(isShowing(mapLevels + "MED/Button"));
    EXPECT_TRUE(isShowing(mapLevels + "MIN/Button"));
    EXPECT_FALSE(isShowing(mapLevels + "MAX/Selected"));
    EXPECT_TRUE(isShowing(PAGE + "Display/Rows/DrawDistance/SHORT/Selected"));
    EXPECT_TRUE(Scene::find<Toggle>(PAGE + "Detail/Rows/Dents in walls")->isOn());
    EXPECT_FALSE(Scene::find<Toggle>(PAGE + "Detail/Rows/Hints and tips")->isOn());
    // Both games run in one process, where a static could keep its value over the restart. The
    // getters for the file show that the choice was really written.
    EXPECT_EQ(Settings::getMapEffectsFromFile(), "MED");
    // The map level is kept as its word, the draw distance as a number: the SHORT tapped above
    // reads back as 1.
    EXPECT_EQ(Settings::getTerrainTextureDrawDistanceFromFile(), 1);

    // The switch was found on after the restart, so this tap turns it off, and the stored value
    // goes from 1 to 0 without leaving the screen.
    driver->tap("Dents in walls");
    EXPECT_EQ(Settings::getStructuresDeformFromFile(), 0);
}

TEST_F(SettingsTest, TheGraphicsMenuChangesThePictureAtOnceAndKeepsItsChoices) {
    launch();
    driver->load(SCENE_GAME_MODE);
    driver->pressEscape();
    driver->wait(0.1f);
    // The open menu stops the game's time, and closing it sets the scale back to 1, as checked
    // further down.
    EXPECT_EQ(Time::scale(), 0);
    ASSERT_TRUE(driver->canTap("Frame counter"));

    // The left end of a slider is its least.
    const auto pressLeftEnd = [this](const std::string& row) {
        const Box2 box = Scene::find<UiRect>(MENU + row + "/Slider")->screenBox();
        // Two units inside the left edge, so that the press still lands on the slider, and halfway
        // up its box.
        driver->press({box.min.x + 2, box.centre().y}, Driver::TAP_SECONDS);
    };
    pressLeftEnd("Quality level");
    pressLeftEnd("Texture detail");
    EXPECT_FALSE(Quality::current().shadows);
    EXPECT_EQ(Scene::find<Text>(MENU + "Texture detail/Value")->text(), "Eighth Res");
    driver->tap("Frame counter");
    // A tap flips the switch, so it is tapped only if it is off. Either way the test goes on with
    // vertical sync on, as the stored file must say.
    if (!Scene::find<Toggle>(MENU + "Toggles/VSync")->isOn())
        driver->tap("Vertical sync");
    driver->tap("Close");
    EXPECT_EQ(Time::scale(), 1);
    // The label changed at once, but the new texture limit is not yet in force right after
    // closing. It goes from 0 to 3 within the following 0.3 seconds.
    EXPECT_EQ(Quality::current().textureLimit, 0);
    driver->wait(0.3f);
    EXPECT_EQ(Quality::current().textureLimit, 3);
    EXPECT_EQ(framesPerSecond(), 60);
    // Although every scene's frame-rate cap turns it off.
    driver->load(SCENE_SYSTEM_SETTINGS);
    driver->wait(0.1f);
    EXPECT_TRUE(Screen::hasVerticalSync());

    launch();
    driver->wait(0.3f);
    EXPECT_EQ(Quality::current().level, 0);
    EXPECT_EQ(Quality::current().textureLimit, 3);
    EXPECT_EQ(framesPerSecond(), 60);
    const std::optional<std::string> file = Store::loadText(settingsMenu::INI_FILE);
    ASSERT_TRUE(file);
    // Compared as a whole, so the order of the keys, their spelling and the last line break are
    // all held fast. Texture Quality is the slider's own position, 0 at its left end, whereas the
    // limit for that same position is 3.
    EXPECT_EQ(*file, "Quality level=0\nAnti Alias level=1\nAnisotropic Mode=1\nAnisotropic Level=4\nShow FPS=1\n"
                     "Windowed Mode=1\nV Sync=1\nResolution(widthxheight)=1280x720\nShadow Resolution=1\n"
                     "Texture Quality=0\n");
    // The fixture does not reset the quality, so without this the next test would begin with level
    // 0 and the low texture limit.
    Quality::current() = Quality();
}

TEST_F(SettingsTest, TheMenuCanKeepItsChoicesInThePreferenceStoreInstead) {
    launch();
    settingsMenu& menu = *Scene::find<settingsMenu>("/QualityMenu");
    Slider& quality = *Scene::find<Slider>(MENU + "Quality level/Slider");
    // Set before saving, since saving, loading and deleting below are all meant to go to the
    // preference store and not to the file.
    menu.saveAs = saveFormat::preferenceStore;
    quality.setValue(3);
    menu.SavePreferences();
    // Moves the slider away from the saved 3, so that finding 3 again can only be the work of
    // loading.
    quality.setValue(1);
    menu.LoadPreferences();
    EXPECT_EQ(quality.value(), 3);

    // With the saved values deleted, loading must not bring the 3 back.
    menu.DeletePreferences();
    quality.setValue(1);
    menu.LoadPreferences();
    EXPECT_EQ(quality.value(), 1);
    EXPECT_EQ(Scene::find<Text>(MENU + "Resolution/Current")->text(), "1280x720");
}

TEST_F(SettingsTest, TheMenuOffersOneButtonForEachWidthAndHeight) {
    // Starts without a scene, because launch would load one before the test could describe the
    // display. The sizes have to be known before scene 0 brings in the menu.
    driver.emplace(Driver::Options{.dataFolder = folder.path(), .display = {1920, 1080}, .firstScene = {}});
    Screen::describeDisplay({1920, 1080}, {{1280, 720}, {1280, 1024}});
    driver->load(0);
    driver->wait(0.1f);
    std::vector<std::string> labels;
    for (const SceneObject* button : Scene::find("/QualityMenu/Menu/Window/Body/Resolutions/List/Buttons")->children())
        labels.push_back(button->find("Button/Text")->get<Text>()->text());
    // The display's own 1920x1080 is offered although the described list lacks it. 1280x1024 gets
    // no button, as 1280x720 already has that width.
    EXPECT_EQ(labels, (std::vector<std::string>{"1280x720", "1920x1080"}));
}

// Choose opens the list and closes it again; picking a size closes it, and so does closing the menu, however it is
// closed. While it is open, its own Choose and Quit game stay in reach.
TEST_F(SettingsTest, TheGraphicsMenusResolutionListClosesOnAPick) {
    driver.emplace(Driver::Options{.dataFolder = folder.path(), .display = {1920, 1080}, .firstScene = {}});
    Screen::describeDisplay({1920, 1080}, {{1280, 720}, {1600, 900}, {1920, 1080}});
    driver->load(0);
    driver->wait(0.1f);
    // Tells an open list by one of its sizes. After the pick the row's Current text reads 1600x900
    // as well, but that cannot be tapped, so it does not pass for an open list.
    const auto isListOpen = [this] { return driver->canTap("1600x900"); };
    // Expects the menu to be open and the list closed, since Choose works as a switch. A failed
    // ASSERT in here leaves only the lambda, and the test itself goes on.
    const auto openList = [&](const std::string& moment) {
        driver->tap("Choose");
        ASSERT_TRUE(isListOpen()) << moment;
        const Driver::LayoutReport layout = driver->layout();
        for (const auto& [path, label, by] : layout.covered)
            EXPECT_TRUE(label != "Choose" && label != "Quit game") << moment << ": " << label << " is under " << by;
    };
    driver->pressEscape();
    driver->wait(0.1f);
    ASSERT_FALSE(isListOpen());

    openList("the first time");
    driver->tap("1600x900");
    EXPECT_FALSE(isListOpen()) << "after a pick";
    // Here the pick changes the picture at once, unlike on the settings screen, where it waits for
    // the next scene.
    EXPECT_EQ(Screen::size(), Vec2(1600, 900));
    EXPECT_EQ(Scene::find<Text>(MENU + "Resolution/Current")->text(), "1600x900");

    openList("again");
    driver->tap("Choose");
    EXPECT_FALSE(isListOpen()) << "after Choose again";

    for (const char* closing : {"Close", "Escape"}) {
        openList(fmt::format("before {}", closing));
        // Wrapped in a string_view because comparing a plain char pointer with a literal would
        // compare addresses and not letters.
        if (std::string_view(closing) == "Close")
            driver->tap("Close");
        else
            driver->pressEscape();
        driver->wait(0.1f);
        driver->pressEscape();
        driver->wait(0.1f);
        // Shows that the second Escape has opened the menu again. Without it, a list that is
        // hidden only because the whole menu is closed would pass the next check.
        ASSERT_TRUE(driver->canTap("Quit game"));
        EXPECT_FALSE(isListOpen()) << "reopened after " << closing;
    }
}

TEST_F(SettingsTest, DamagedSettingsGiveTheDefaultsAndTheGameStillStarts) {
    // Both files are written before the first launch, so the game has to start on them. Their
    // first line is well formed and only the second is not.
    for (const char* file : {"systemSettings.txt", settingsMenu::INI_FILE})
        std::ofstream(folder.path() / file) << "Quality level=2\nnot what was written\n";
    launch();
    EXPECT_EQ(Quality::current().level, Quality::DEFAULT_LEVEL);
    openSettings();
    EXPECT_TRUE(isShowing(PAGE + "Effects/Rows/Map levels/MAX/Selected"));
    // With no readable choice, the only size offered on this 1280x720 display is its own, and it
    // is starred.
    EXPECT_EQ(resolutionButtons(), "1280x720* ");
    driver->startCampaign();
    EXPECT_TRUE(driver->sees("Cr Bal [200]"));
}

TEST_F(SettingsTest, AGraphicsFileThatIsDamagedOrAbsurdIsKeptAsideAndTheMenuStartsAfresh) {
    const std::string written = "Quality level=1\nAnti Alias level=1\nAnisotropic Mode=1\nAnisotropic Level=4\n"
                                "Show FPS=0\nWindowed Mode=1\nV Sync=1\nResolution(widthxheight)=1280x720\n"
                                "Shadow Resolution=1\nTexture Quality=3\n";
    // Swaps one value and leaves the rest alone. For "Show FPS" and "3", start lies nine
    // characters past the key's beginning, just after the equals sign, and the text goes on from
    // the next line break. The key must occur in the text, as the result of find is not checked.
    const auto with = [&written](const std::string& key, std::string_view value) {
        const std::size_t start = written.find(key + "=") + key.size() + 1;
        return written.substr(0, start) + std::string(value) + written.substr(written.find('\n', start));
    };
    const struct {
        const char* what;
        std::string file;
        bool isKeptAside;
    } cases[]{
        {"as the menu writes it", written, false},
        {"damaged", "Quality level=2\nnot what was written\n", true},
        {"a quality level beyond the slider's", with("Quality level", "99"), true},
        {"a filter level below the slider's", with("Anisotropic Level", "0"), true},
        {"a switch of 3", with("Show FPS", "3"), true},
        {"an absurd resolution", with("Resolution(widthxheight)", "99999x5"), true},
    };
    const std::filesystem::path file = folder.path() / settingsMenu::INI_FILE;
    // Added to the full name, so the file keeps its own extension in front of the new ending.
    const std::filesystem::path keptAside = file.string() + ".damaged";
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        // Clears what the case before set aside, so that a file found there after the launch
        // belongs to this case.
        std::filesystem::remove(keptAside);
        std::ofstream(file) << tried.file;
        launch();
        EXPECT_EQ(Quality::current().level, tried.isKeptAside ? Quality::DEFAULT_LEVEL : 1);
        const std::optional<std::vector<std::uint8_t>> kept = readFile(keptAside);
        EXPECT_EQ(kept.has_value(), tried.isKeptAside);
        if (kept) {
            EXPECT_EQ(std::string(kept->begin(), kept->end()), tried.file);
        }
        const std::optional<std::string> now = Store::loadText(settingsMenu::INI_FILE);
        // An accepted file must stay exactly as it was, while a refused one must no longer be
        // there under its own name. A missing file counts as different too.
        EXPECT_EQ(now == tried.file, !tried.isKeptAside);
        Quality::current() = Quality();
    }
}

// Something at the file's name that cannot be read is set aside as it stands, as a damaged store file is, without the
// menu waiting on it or reading it.
TEST_F(SettingsTest, AGraphicsFileThatCannotBeReadIsKeptAsideAndTheMenuStartsAfresh) {
    const std::filesystem::path file = folder.path() / settingsMenu::INI_FILE;
    const std::filesystem::path keptAside = file.string() + ".damaged";
    const auto writeOne = [&file] { std::ofstream(file) << "Quality level=1\n"; };
    const struct {
        const char* what;
        std::function<void()> make;
        // The type expected at the set-aside name, which shows that the thing itself was moved and
        // not a copy of its contents.
        std::filesystem::file_type kept;
        // Whether a program run by root could read it all the same.
        bool isReadByRoot = false;
    } cases[]{
        {"a named pipe", [&file] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, std::filesystem::file_type::fifo},
        {"over 64 MiB",
         [&] {
             writeOne();
             // 65 shifted by 20 bits is 65 MiB, one more than the limit. The file is stretched
             // without writing that much, and its first line stays well formed, so its size alone
             // is at fault.
             std::filesystem::resize_file(file, std::uintmax_t(65) << 20);
         },
         std::filesystem::file_type::regular},
        {"a folder", [&file] { std::filesystem::create_directory(file); }, std::filesystem::file_type::directory},
        {"a link to nowhere", [&] { std::filesystem::create_symlink(folder.path() / "nowhere", file); },
         std::filesystem::file_type::symlink},
        {"a link to itself", [&file] { std::filesystem::create_symlink(file.filename(), file); },
         std::filesystem::file_type::symlink},
        {"no right to read it",
         [&] {
             writeOne();
             std::filesystem::permissions(file, std::filesystem::perms::none);
         },
         std::filesystem::file_type::regular, true},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        // Root reads files whatever their permission bits say, so this case could not come about.
        if (tried.isReadByRoot && geteuid() == 0)
            continue;
        // Both names must be free, since mkfifo and create_symlink fail on an existing one.
        // remove_all also takes folders, and removes a link without following it.
        std::filesystem::remove_all(keptAside);
        std::filesystem::remove_all(file);
        tried.make();
        launch();
        EXPECT_EQ(Quality::current().level, Quality::DEFAULT_LEVEL);
        // symlink_status looks at the link itself. Following it would report the link to nowhere
        // as not found.
        EXPECT_EQ(std::filesystem::symlink_status(keptAside).type(), tried.kept);
        const std::optional<std::string> now = Store::loadText(settingsMenu::INI_FILE);
        ASSERT_TRUE(now);
        EXPECT_TRUE(now->starts_with("Quality level=")) << *now;
        Quality::current() = Quality();
    }
}

TEST_F(SettingsTest, TheFooterOpensThePrivacyPageAndTheGraphicsMenu) {
    launch();
    openSettings();
    std::string opened;
    // Without a browser it says so, and says where the page is.
    driver->tap("Privacy");
    EXPECT_TRUE(driver->sees("No browser could open the privacy page. It is at /"));
    EXPECT_TRUE(driver->sees("privacy.html"));

    // A desktop's opener says only that it has started, and then the page may never show.
    Device::provide({.openUrl = [](const std::string&) { return Device::PageOpening::Unconfirmed; }});
    driver->tap("Privacy");
    EXPECT_TRUE(driver->sees("If no browser shows the privacy page, it is at /"));
    EXPECT_TRUE(driver->sees("privacy.html"));
    // Saves a picture of the message when the variable names a file, and is skipped otherwise.
    if (const char* shot = std::getenv("PRIVACY_SHOT"))
        driver->shot(shot);

    // This opener reports the page as shown and notes the address, so the test can read the very
    // page that a browser would get.
    Device::provide({.openUrl = [&opened](const std::string& url) {
        opened = url;
        return Device::PageOpening::Shown;
    }});
    driver->tap("Privacy");
    // Once the page is known to be shown, no message is needed, and the one from the tap before is
    // gone as well.
    EXPECT_FALSE(driver->sees("privacy page"));
    ASSERT_TRUE(opened.starts_with("file://"));
    const std::optional<std::vector<std::uint8_t>> page = readFile(opened.substr(7));
    ASSERT_TRUE(page);
    EXPECT_NE(std::string(page->begin(), page->end()).find("nothing that you do in the game leaves this device"),
              std::string::npos);

    driver->tap("Graphics (Esc)");
    EXPECT_TRUE(driver->canTap("Quit game"));
    driver->tap("Close");
    EXPECT_TRUE(driver->canTap("Privacy"));
}

TEST_F(SettingsTest, TheConsolesResolutionPanelSwitchesAtOnce) {
    launch({1920, 1080});
    driver->startCampaign();
    // Something with a Close button comes up after the campaign starts. It is waited for and
    // closed before the console is used.
    driver->until([&] { return driver->canTap("Close"); }, 30);
    driver->tap("Close");
    driver->tap("Settings");
    driver->tap("Screen");
    EXPECT_EQ(Screen::width(), 1280);
    driver->tap("1366x768");
    EXPECT_EQ(Screen::width(), 1366);
    // The display's own size too.
    driver->tap("1920x1080");
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(stored(), (Resolution{1920, 1080}));
}

} // namespace
} // namespace lw
