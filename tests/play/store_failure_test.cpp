/*
 * Taps controls while the disk is full and checks that the player is told and that the screen
 * still agrees with what is stored. A helper fills the disk for the length of one tap, so loading,
 * waiting and reading happen with room again. The notice stays up for a set time, so a test that
 * goes on to another failing tap waits it out first; otherwise the old notice would satisfy the
 * new check.
 */
#include "engine/device/screen.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/control/level_start_state_script.h"
#include "game/control/tip_windows_script.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/scene_selector_script.h"
#include "game/saves/settings_string.h"
#include "game/saves/store_failure_notice.h"
#include "support/full_disk.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <functional>

namespace lw {
namespace {

const std::string PAGE = "/Canvas/Page/Columns/";
// Serves only the checks that the notice is gone, while its presence is checked with
// StoreFailureNotice::TEXT. Keep the two in step, as a check for absence also passes on wording
// that is no longer used.
constexpr std::string_view NOTICE = "Change not stored.";

[[nodiscard]] bool isShowing(const std::string& path) {
    return Scene::find(path)->isActive();
}

[[nodiscard]] bool isOn(const std::string& toggle) {
    return Scene::find<Toggle>(PAGE + "Detail/Rows/" + toggle)->isOn();
}

// With the disk full, each control that stores a setting, a flag or the roster says so where the player acted, and
// shows what is stored, not what was asked for.
class StoreFailure : public PlayTest {
protected:
    explicit StoreFailure(Resolution display = {1280, 720}) : PlayTest({.display = display}) {
        // The launch scene measures the display in its first frame.
        driver.wait(0.1f);
    }

    void tapOnAFullDisk(const std::string& control) {
        const FullDisk full;
        expectErrors(1);
        driver.tap(control);
    }
    // Until the notice has gone again.
    void waitOutTheNotice() {
        driver.wait(StoreFailureNotice::SECONDS_SHOWN + 0.5f);
        EXPECT_FALSE(driver.sees(NOTICE));
    }
};

class StoreFailureOnAWideDisplay : public StoreFailure {
protected:
    // The 1366x768 asked for in battle would not fit the default display of 1280x720.
    StoreFailureOnAWideDisplay() : StoreFailure({1920, 1080}) {}
};

TEST_F(StoreFailure, TheSettingsScreenSaysSoAndGoesOnShowingWhatIsStored) {
    driver.load(SCENE_SYSTEM_SETTINGS);
    driver.wait(0.1f);
    // Each tap asks for another value than the one in force, and each check reads both the control
    // and the setting behind it. A failed tap changes nothing, so the cases do not depend on their
    // order.
    const struct {
        std::string control;
        std::function<bool()> showsWhatIsStored;
    } cases[]{
        {"Hints and tips", [] { return isOn("Hints and tips") && TipWindowsScript::areTipWindowsEnabled(); }},
        {"Dents in walls", [] { return !isOn("Dents in walls") && DisplaySettings::structuresDeform == 0; }},
        {"Rain and storms", [] { return isOn("Rain and storms") && DisplaySettings::weatherEffects == 1; }},
        {PAGE + "Effects/Rows/Map levels/MED/Button",
         [] {
             // The level in force shows its Selected mark and one that can be chosen its Button,
             // so MED must still offer its button after the tap.
             return isShowing(PAGE + "Effects/Rows/Map levels/MAX/Selected") &&
                    isShowing(PAGE + "Effects/Rows/Map levels/MED/Button") && DisplaySettings::mapEffects == "MAX";
         }},
        {PAGE + "Display/Rows/DrawDistance/SHORT/Button",
         [] {
             return isShowing(PAGE + "Display/Rows/DrawDistance/MEDIUM/Selected") &&
                    DisplaySettings::terrainTextureDrawDistance == 2;
         }},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.control);
        tapOnAFullDisk(tried.control);
        EXPECT_TRUE(shows(StoreFailureNotice::TEXT));
        EXPECT_TRUE(tried.showsWhatIsStored());
        waitOutTheNotice();
    }

    // With room on the disk again, the same control stores.
    driver.tap("Hints and tips");
    EXPECT_FALSE(driver.sees(NOTICE));
    EXPECT_FALSE(TipWindowsScript::areTipWindowsEnabled());
}

TEST_F(StoreFailure, ARosterEditThatCannotBeStoredLeavesTheCardAsTheFileIs) {
    driver.load(SCENE_TEAM_MEMBERS);
    driver.wait(0.1f);
    driver.tap("Edit 2");
    driver.tap("Surname");
    driver.type("Halloran");
    tapOnAFullDisk("Save");
    EXPECT_TRUE(shows(StoreFailureNotice::TEXT));
    // Marines are numbered from 1 on screen and in the keys but from 0 in the defaults, so marine
    // 2 has the default at index 1.
    EXPECT_EQ(Scene::find<Text>("/CanvasVDU/allMarineProfiles/marine2/surnameField")->text(),
              LevelStartStateScript::defaultSurnameMarine[1]);
    // No surname was stored before, so the failed save must leave the key absent altogether.
    EXPECT_FALSE(Store::exists(SettingsString::stored(LevelStartStateScript::teamMembersFileName, "surnameMarine2")));
}

TEST_F(StoreFailure, TheGraphicsMenuGoesBackToWhatIsStored) {
    driver.load(SCENE_SYSTEM_SETTINGS);
    driver.wait(0.1f);
    driver.tap("Graphics (Esc)");
    driver.tap("Frame counter");
    // The toggle was tapped with room on the disk; storing waits for Close, so only that tap has
    // to fail.
    tapOnAFullDisk("Close");
    EXPECT_TRUE(shows(StoreFailureNotice::TEXT));
    driver.tap("Graphics (Esc)");
    EXPECT_FALSE(Scene::find<Toggle>("/QualityMenu/Menu/Window/Body/Settings/Toggles/FPS")->isOn());
}

// The tutorial's flag is stored as the menu leaves for the tutorial, which tells of its failure.
TEST_F(StoreFailure, AFailureWhereTheScreenHasNoLineIsToldOnTheNextThatHasOne) {
    driver.load(SCENE_GAME_MODE);
    driver.wait(0.1f);
    tapOnAFullDisk("Tutorial");
    driver.untilScene(SCENE_GAME, 20);
    EXPECT_TRUE(shows(StoreFailureNotice::TEXT));
}

TEST_F(StoreFailureOnAWideDisplay, InBattleTheNoticeOpensAtTheTopOfTheView) {
    driver.startCampaign();
    driver.until([&] { return driver.canTap("Turn tips off"); }, 30, "the first tip");
    tapOnAFullDisk("Turn tips off");
    EXPECT_TRUE(shows(StoreFailureNotice::TEXT));
    EXPECT_FALSE(driver.sees("Tips are off"));
    EXPECT_TRUE(TipWindowsScript::areTipWindowsEnabled());
    EXPECT_TRUE(driver.layout().covered.empty());
    waitOutTheNotice();

    // The console's resolution panel, which switches at once, switches back.
    driver.tap("Settings");
    driver.tap("Screen");
    tapOnAFullDisk("1366x768");
    EXPECT_TRUE(shows(StoreFailureNotice::TEXT));
    // The display is 1920 wide but the game runs at 1280, so a return to 1280 cannot be mistaken
    // for a fall back to the display's own size.
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(DisplaySettings::screenResolutionWidth, 1280);
    EXPECT_TRUE(driver.canTap("/CanvasVDU/border/Panel/screenResolution/Body/Resolutions/Resolution3/Button"));
    EXPECT_TRUE(isShowing("/CanvasVDU/border/Panel/screenResolution/Body/Resolutions/Resolution4/Selected"));
}

} // namespace
} // namespace lw
