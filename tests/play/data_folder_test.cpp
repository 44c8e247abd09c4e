#include "drive/driver.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/store/store.h"
#include "game/control/level_start_state_script.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/settings_menu.h"
#include "game/saves/data_files.h"
#include "game/saves/settings_string.h"
#include "game/saves/store_failure_notice.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace lw {
namespace {

namespace fs = std::filesystem;
using Crew = LevelStartStateScript;

// Starts the game on a data folder that the test has filled first, as a player's folder is filled when the game starts.
class DataFolderTest : public testing::Test {
protected:
    ~DataFolderTest() override {
        driver.reset();
        EXPECT_EQ(Log::errorCount(), errorsAtStart) << "errors logged";
    }

    void launch() {
        driver.reset();
        driver.emplace(Driver::Options{.dataFolder = folder.path()});
        // The launch scene measures the display and reads the settings in its first frame.
        driver->wait(0.1f);
    }
    void visit(int scene) {
        driver->load(scene);
        driver->wait(0.1f);
    }
    void write(const std::string& name, std::string_view bytes) const {
        std::ofstream(folder.path() / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    void writePhoto(int marineNumber, int width, int height) const {
        const std::vector<std::uint8_t> png = Picture(width, height, Color::hex(0x7f9fa6)).encodePng();
        write(Crew::customProfilePhotoFileName(marineNumber), {reinterpret_cast<const char*>(png.data()), png.size()});
    }
    [[nodiscard]] std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    TemporaryFolder folder;
    std::optional<Driver> driver;

private:
    int errorsAtStart = Log::errorCount();
};

// The temporary files that a kill leaves are named after the game's own files; a file of the player's that only looks
// like one stays.
TEST_F(DataFolderTest, StartUpRemovesTheGamesOwnTemporaryFilesAndNoOthers) {
    const std::vector<std::string> theirs{"holiday.20240101.tmp", "report.deadbeef.tmp", "zmznxbx.tmp",
                                          "zmznxbx.copy.deadbeef.tmp", "slotOne_saveGame.txt.DEADBEEF.tmp"};
    const std::vector<std::string> ours{"zmznxbx.0badf00d.tmp",
                                        "slotTwo_saveGame.txt.12345678.tmp",
                                        "retryWave_saveGame.txt.00000000.tmp",
                                        "Crew_CustomProfilePhoto_6.PNG.a1b2c3d4.tmp",
                                        "QualitySettings.ini.ffffffff.tmp",
                                        "ppppp.txt.01234567.tmp"};
    for (const std::string& name : theirs)
        write(name, "the player's own");
    for (const std::string& name : ours)
        write(name, "half written");
    launch();
    for (const std::string& name : theirs)
        EXPECT_TRUE(fs::exists(folder.path() / name)) << name;
    for (const std::string& name : ours)
        EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
    // What the game itself writes there is its own.
    driver->startCampaign();
    for (const std::string& name : namesInFolder())
        EXPECT_TRUE(isDataFileName(name) || name == ".lock" || std::ranges::find(theirs, name) != theirs.end()) << name;
}

// A photo that the game stores is 150 x 150. A larger one is brought down to that as it is read, and one so large that
// decoding it would hold up every start of the game scene is damage: refused from its header, unread.
TEST_F(DataFolderTest, AStoredPhotoIsHeldAtThePhotosSizeAndAFarLargerOneIsDamage) {
    writePhoto(1, 1025, 40);
    writePhoto(2, 600, 300);
    writePhoto(3, 150, 150);
    launch();
    visit(SCENE_TEAM_MEMBERS);
    EXPECT_FALSE(Crew::customProfilePhotoMarine[0]);
    for (const int marine : {2, 3}) {
        const PicturePtr& photo = Crew::customProfilePhotoMarine[marine - 1];
        ASSERT_TRUE(photo) << marine;
        EXPECT_EQ(std::pair(photo->width(), photo->height()), std::pair(150, 150)) << marine;
    }
    EXPECT_TRUE(driver->sees("Crew photos damaged."));
    EXPECT_TRUE(fs::exists(folder.path() / Crew::customProfilePhotoFileName(1)));
}

// A file of the game's that is damaged, the screen where the player is to hear of it, and what it says.
struct DamagedCase {
    std::string file;
    int scene;
    const char* told;
};

class ADamagedFile : public DataFolderTest, public testing::WithParamInterface<DamagedCase> {};

// As a damaged slot says "SAVE DAMAGED", each screen that reads a damaged file of the game's says so, in a scene
// without a line of its own on the next that has one, and the game goes on with the defaults.
TEST_P(ADamagedFile, IsToldOnTheScreenThatReadsIt) {
    write(GetParam().file, "not what the game writes");
    launch();
    visit(SCENE_GAME_MODE);
    if (GetParam().scene == SCENE_GAME)
        driver->startCampaign();
    else
        visit(GetParam().scene);
    EXPECT_TRUE(driver->sees(GetParam().told));
    driver->wait(StoreFailureNotice::SECONDS_SHOWN + 0.5f);
    EXPECT_FALSE(driver->sees(GetParam().told));
}

INSTANTIATE_TEST_SUITE_P(
    OfTheGame, ADamagedFile,
    testing::Values(
        DamagedCase{Crew::teamMembersFileName, SCENE_TEAM_MEMBERS, "Crew roster damaged.\nDefaults in use."},
        DamagedCase{Crew::teamMembersFileName, SCENE_GAME, "Crew roster damaged.\nDefaults in use."},
        DamagedCase{SettingsString::SYSTEM_SETTINGS_FILE, SCENE_SYSTEM_SETTINGS, "Settings damaged.\nDefaults in use."},
        DamagedCase{SettingsString::FLAGS_FILE, SCENE_OPERATIONS_MANUAL, "Advice flags damaged.\nDefaults in use."},
        DamagedCase{settingsMenu::INI_FILE, SCENE_SURVIVAL_NEW_OR_SAVED_GAME,
                    "Graphics settings damaged.\nDefaults in use."},
        DamagedCase{Crew::customProfilePhotoFileName(4), SCENE_TEAM_MEMBERS,
                    "Crew photos damaged.\nDefaults in use."}));

// However many are found at once, the words fit the line.
TEST(DamagedFileNotice, TellsOfSeveralAtOnce) {
    EXPECT_EQ(StoreFailureNotice::damagedText({"Settings", "Advice flags"}),
              "Settings and advice flags damaged.\nDefaults in use.");
    EXPECT_EQ(StoreFailureNotice::damagedText({"Settings", "Advice flags", "Crew roster", "Crew photos"}),
              "Settings and 3 other files damaged.\nDefaults in use.");
}

// A file can hold any size, and the game would draw at it.
// A file can hold any size, and the game would draw at it: as the game starts, and as the game scene reads the file
// again.
TEST_F(DataFolderTest, TheGameDrawsOnlyAtASizeThatTheDisplayOffers) {
    const auto storeAnAbsurdSize = [this] {
        Store::setDataFolder(folder.path());
        PrintScreenResolutionsScript::setResolutionFromString("16384x16384");
        PrintScreenResolutionsScript::setSetScreenResolutionToFile();
    };
    storeAnAbsurdSize();
    launch();
    visit(SCENE_GAME_MODE);
    EXPECT_EQ(Screen::size(), Vec2(1280, 720));
    storeAnAbsurdSize();
    driver->startCampaign();
    EXPECT_EQ(Screen::size(), Vec2(1280, 720));
}

} // namespace
} // namespace lw
