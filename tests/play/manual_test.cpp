/*
 * Walks through the operations manual and the benchmark from the launch scene, checking page
 * numbers, headings and buttons on screen. Every test calls goToTheMenu first; openTheManual needs
 * the menu that it leaves showing. The fixture's constructor arguments choose the display and
 * whether a scene is loaded at once, which is what the small-screen and damaged-file tests vary.
 * Progress through the pages is followed by the text that spread builds, so a test names the left
 * page only.
 */
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/frontend/performance.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/scene_selector_script.h"
#include "game/interface/advice_windows.h"
#include "game/saves/game_has_been_run_before.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <fstream>

// Reads the operations manual as a player would, and runs the benchmark from the menu.
namespace lw {
namespace {

// Each line of the contents, and the page that it opens at.
const std::pair<const char*, int> CONTENTS[]{
    {"Introduction", 4},     {"Control interface", 6}, {"Managing marines", 8}, {"Managing assets", 16},
    {"Iconography", 20},     {"Status bar", 26},       {"Menu bar", 28},        {"Console pages", 28},
    {"Head-up display", 32}, {"Move pad", 36},         {"Weapons system", 40},  {"Look pad", 42},
    {"Maintenance", 44},     {"Marines", 48},          {"Helmet cameras", 52},  {"Squad management", 56},
    {"Equip", 60},           {"Powered assets", 66},   {"Settings", 70},        {"Map view", 74},
    {"Drone", 78},
};

// For example, spread(80) gives "pp. 80-81 of 82". The total is fixed text, so a manual of another
// length needs it changed here.
std::string spread(int left) {
    return fmt::format("pp. {}-{} of 82", left, left + 1);
}

class ManualTest : public PlayTest {
protected:
    // Passing nullopt as the first scene lets a test prepare files and then load the scene itself.
    explicit ManualTest(Resolution display = {1280, 720}, std::optional<int> firstScene = SCENE_LAUNCH)
        : PlayTest({.display = display, .firstScene = firstScene}) {}

    void goToTheMenu() {
        driver.untilText("Skip", 30);
        driver.tap("Skip");
        driver.untilScene(SCENE_GAME_MODE, 10);
        driver.wait(0.5f);
    }

    void openTheManual() {
        driver.tap("Manual");
        driver.untilScene(SCENE_OPERATIONS_MANUAL, 10);
        driver.untilText(spread(0), 5);
    }

    // Scrolls the contents down a little at a time until the entry can be tapped.
    void tapContentsEntry(const char* title) {
        // Scrolls one way only, so a test that opens several entries must ask for them from top to
        // bottom. After 12 tries the tap is made regardless.
        for (int tries = 0; !driver.canTap(title) && tries < 12; ++tries) {
            const Box2 list = contentsBox();
            // Starts 40 above the lower edge of the visible entries and pulls up by 160, which
            // brings later entries into view. The box is measured anew each round because
            // scrolling changes what shows.
            const Vec2 low{list.centre().x, list.min.y + 40};
            driver.drag(low, low + Vec2(0, 160), 0.4f);
        }
        driver.tap(title);
    }

    // Where the entries that show lie.
    [[nodiscard]] Box2 contentsBox() const {
        // Grows to enclose every matching control: boxes spanning 100 to 140 and 150 to 190 give
        // 100 to 190. Starting from an empty optional lets the first box be taken as it is.
        std::optional<Box2> box;
        for (const Driver::SeenControl& control : driver.controls())
            if (control.path.starts_with("/Canvas/Page/Contents/Chapters/"))
                box =
                    box ? Box2{glm::min(box->min, control.box.min), glm::max(box->max, control.box.max)} : control.box;
        if (!box)
            ADD_FAILURE() << "the contents do not show";
        return box.value_or(Box2{});
    }

    [[nodiscard]] Box2 bookBox() const {
        for (const Driver::SeenControl& control : driver.controls())
            if (control.label == "Book")
                return control.box;
        ADD_FAILURE() << "the book does not show";
        return {};
    }

    // The heading of the left page, where a chapter begins.
    [[nodiscard]] std::string leftHeading() const {
        for (const Driver::SeenText& text : driver.texts())
            if (text.path.starts_with("/Canvas/Page/Desk/Book/Left/") && text.path.ends_with("/Heading"))
                return text.text;
        return {};
    }
};

TEST_F(ManualTest, TheContentsOpenEveryChapterAtItsFirstPage) {
    EXPECT_FALSE(GameHasBeenRunBefore::hasBeenRunBefore());
    goToTheMenu();
    EXPECT_TRUE(GameHasBeenRunBefore::hasBeenRunBefore());
    EXPECT_EQ(driver.objects("New").size(), 2u);
    openTheManual();
    // In page order, from the top.
    std::vector<std::string> listed;
    // Reads the scene tree and not the driver's list of shown texts, so that entries scrolled out
    // of view are covered too.
    for (const SceneObject* entry : Scene::find<UiRect>("/Canvas/Page/Contents/Chapters")->object().children())
        listed.push_back(Scene::find<Text>(entry->path() + "/PageNumber")->text());
    std::vector<std::string> expected;
    for (const auto& [title, page] : CONTENTS)
        expected.push_back(std::to_string(page));
    // Equal neighbours pass this check, which the two entries for page 28 need.
    EXPECT_TRUE(std::ranges::is_sorted(CONTENTS, {}, &std::pair<const char*, int>::second));
    EXPECT_EQ(listed, expected);
    for (const auto& [title, page] : CONTENTS) {
        tapContentsEntry(title);
        driver.wait(1);
        EXPECT_TRUE(shows(spread(page))) << title;
        const std::string heading = leftHeading();
        // Two entries open at page 28 but only one heading is read from the left page, so that
        // page is excused from the match.
        EXPECT_TRUE(heading == title || page == 28) << title << " opens at " << heading;
    }
    EXPECT_EQ(leftHeading(), "Drone");

    driver.tap("Back");
    driver.untilScene(SCENE_GAME_MODE, 5);
    driver.wait(0.5f);
    // The manual's mark of something new has gone; the tutorial's stays.
    EXPECT_EQ(driver.objects("New").size(), 1u);
}

// The left page goes through 0, 2, 4, 6, 4, 2, 0, 80 and back to 0, so each expected spread
// depends on the turn before it.
TEST_F(ManualTest, PagesTurnByButtonTapAndSwipe) {
    goToTheMenu();
    openTheManual();
    driver.tap("Next");
    driver.wait(1);
    EXPECT_TRUE(shows(spread(2)));
    EXPECT_TRUE(shows("Your watch"));

    const Box2 book = bookBox();
    const Vec2 middle = book.centre();
    // A quarter of the width from the middle is the centre of the right half, where a press turns
    // forward. The mirrored press further down turns back.
    driver.press(middle + Vec2(book.size().x / 4, 0), 0.05f);
    driver.wait(1);
    EXPECT_TRUE(shows(spread(4)));
    // Dragging from right to left turns forward, as with paper; the reverse drag turns back.
    driver.drag(middle + Vec2(150, 0), middle - Vec2(150, 0), 0.3f);
    driver.wait(1);
    EXPECT_TRUE(shows(spread(6)));
    driver.drag(middle - Vec2(150, 0), middle + Vec2(150, 0), 0.3f);
    driver.wait(1);
    EXPECT_TRUE(shows(spread(4)));
    driver.press(middle - Vec2(book.size().x / 4, 0), 0.05f);
    driver.wait(1);
    EXPECT_TRUE(shows(spread(2)));
    driver.tap("Previous");
    driver.wait(1);
    EXPECT_TRUE(shows(spread(0)));
    EXPECT_FALSE(driver.canTap("Previous"));
    EXPECT_FALSE(driver.canTap("First page"));
    EXPECT_TRUE(driver.canTap("Next"));

    driver.tap("Last page");
    driver.wait(3);
    EXPECT_TRUE(shows(spread(80)));
    EXPECT_TRUE(shows("The truck"));
    EXPECT_FALSE(driver.canTap("Next"));
    driver.tap("First page");
    driver.wait(3);
    EXPECT_TRUE(shows(spread(0)));
    driver.tap("Back");
    driver.untilScene(SCENE_GAME_MODE, 5);
}

TEST_F(ManualTest, TheBenchmarkRunsFromTheMenuAndShowsWhatItMeasured) {
    goToTheMenu();
    driver.tap("Benchmark");
    driver.untilScene(SCENE_GAME, 60);
    driver.untilText("BENCHMARK", 10);
    // The wave's end stores the count before the scene goes.
    driver.until([] { return benchmarkPerformanceScript::retrieveBenchmarkValue() > 0; }, 300);
    EXPECT_EQ(Scene::currentIndex(), SCENE_GAME);
    driver.untilScene(SCENE_GAME_MODE, 5);
    driver.untilText("Benchmark complete", 5);
    const int frames = benchmarkPerformanceScript::retrieveBenchmarkValue();
    // More than 3600 frames must have been counted, and the message must show the very number that
    // was stored.
    EXPECT_GT(frames, 60 * 60);
    EXPECT_TRUE(shows(fmt::format("{} frames in", frames)));
    driver.tap("Close");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("Benchmark complete"));
}

class DamagedFilesTest : public ManualTest {
protected:
    DamagedFilesTest() : ManualTest({1280, 720}, std::nullopt) {}
};

TEST_F(DamagedFilesTest, TheGameStartsWithItsDefaultsAndCalibratesAgain) {
    // Each temporary stream closes at the end of its statement, so the damaged contents are
    // written out before the launch scene loads.
    for (const char* file : {"systemSettings.txt", "ppppp.txt", "benchmark.txt"})
        std::ofstream(dataFolder.path() / file, std::ios::binary) << "\x7f\x03 not what was written";
    driver.load(SCENE_LAUNCH);
    goToTheMenu();
    EXPECT_TRUE(PrintScreenResolutionsScript::getHasEverCalibratedSettings());
    // Two marks again, the same count as on a first run with no files.
    EXPECT_EQ(driver.objects("New").size(), 2u);
    openTheManual();
    EXPECT_TRUE(AdviceWindows::restore_hasEverOpenedOperationsManual());
}

class SmallScreenManualTest : public ManualTest {
protected:
    SmallScreenManualTest() : ManualTest({800, 600}) {}
};

TEST_F(SmallScreenManualTest, TheLastChapterCanBeReachedOnA4To3Screen) {
    goToTheMenu();
    openTheManual();
    // This is the last entry, so it depends on the scrolling in tapContentsEntry whenever the
    // 600-high display leaves it out of reach.
    tapContentsEntry("Drone");
    driver.wait(1);
    EXPECT_TRUE(shows(spread(78)));
}

} // namespace
} // namespace lw
