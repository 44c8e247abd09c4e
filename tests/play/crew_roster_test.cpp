/*
 * Drives the crew roster and its editor by taps, and checks what an edit does to the cards, to the
 * files in the test's data folder and to the squad of a campaign started afterwards. openRoster
 * comes first, an Edit button then opens the editor for one member, and pick answers the choice
 * that Choose photo leaves waiting. A chosen photo is only a preview in the editor until Save puts
 * it into the member's photo file. Members count from 1 in tags, card paths and file names, but
 * from 0 in SquadState and defaultSurnameMarine. The last test edits a marine in battle, where a
 * saved photo reaches the marine but no file.
 */
#include "engine/core/files.h"
#include "engine/core/picture.h"
#include "engine/device/screen.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/control/level_start_state_script.h"
#include "game/frontend/edit_crew_member_panel_script.h"
#include "game/frontend/edit_marine_panel_script.h"
#include "game/frontend/photo_picking.h"
#include "game/frontend/picture_gallery.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/team_members_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/settings_string.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <fstream>
#include <map>

namespace lw {
namespace {

using Crew = LevelStartStateScript;
using Editor = EditCrewMemberPanelScript;

const std::string CARDS = "/CanvasVDU/allMarineProfiles/";
const std::string EDITOR = "/CanvasVDU/editMarinePanel";

// Each column of the picture has a colour of its own, so that a crop shows where it was taken.
Picture columns(int width, int height) {
    Picture picture(width, height);
    // Red holds the low byte of x, green the next byte and blue the low byte of y, so column 300
    // has red 44 and green 1. Rows repeat after 256.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            picture.setPixel(x, y, {float(x % 256) / 255, float(x / 256) / 255, float(y % 256) / 255, 1});
    return picture;
}

class CrewRoster : public PlayTest {
protected:
    // Works from the start of the game, where it skips to the menu, and from the menu itself, as
    // after a test has loaded that scene.
    void openRoster() {
        if (Scene::currentIndex() != SCENE_GAME_MODE) {
            driver.until([&] { return driver.canTap("Skip"); }, 20, "a way into the menu");
            driver.tap("Skip");
            driver.untilScene(SCENE_GAME_MODE, 10);
        }
        driver.tap("Crew");
        driver.untilScene(SCENE_TEAM_MEMBERS, 10);
        driver.runFrame();
    }

    void addPicture(const std::string& name, const Picture& picture) const { Store::savePicture(name, picture); }
    // Writes the bytes as they are, with no translation of line ends. The stream is a temporary,
    // so the file is closed and complete when the statement ends.
    void addFile(const std::string& name, std::string_view bytes) const {
        std::ofstream(dataFolder.path() / name, std::ios::binary) << bytes;
    }
    // Needs the editor to be open. The tap opens the gallery, and driver.pick then answers in the
    // player's place.
    void pick(const std::string& name) {
        driver.tap("Choose photo");
        driver.pick(dataFolder.path() / name);
    }

    // The number counts from 1: card(3, "rank") is /CanvasVDU/allMarineProfiles/marine3/rank.
    static std::string card(int n, const std::string& part) { return fmt::format("{}marine{}/{}", CARDS, n, part); }
    // The element has to be in the scene, and the reference is to be used before the scene
    // changes.
    static const std::string& textAt(const std::string& path) { return Scene::find<Text>(path)->text(); }
    static bool isShown(const std::string& path) { return Scene::find(path)->isActive(); }
    static PicturePtr preview() { return Editor::marineProfilePhotoPreview->picture; }
    static std::string stored(std::string_view tag) {
        return Store::load<std::string>(SettingsString::stored(Crew::teamMembersFileName, tag));
    }
    bool hasPhotoFile(int n) const {
        return std::filesystem::exists(dataFolder.path() / Crew::customProfilePhotoFileName(n));
    }
};

TEST_F(CrewRoster, AFirstStartShowsTheBuiltInCrewWithStockPortraits) {
    openRoster();
    const char* ranks[] = {"Corporal", "Private", "Private", "Private", "Sergeant", "Private"};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(textAt(card(n, "surnameField")), Crew::defaultSurnameMarine[n - 1]);
        EXPECT_EQ(textAt(card(n, "rank")), ranks[n - 1]);
        EXPECT_EQ(textAt(card(n, "serialNumberField")), fmt::format("USCM/ARC-9/MAR.{}", n));
        // The stock portrait and the member's own photo are two objects on the card, of which one
        // at a time may be active.
        EXPECT_TRUE(isShown(card(n, "Image")));
        EXPECT_FALSE(isShown(card(n, "customProfileImage")));
    }
    EXPECT_FALSE(isShown(EDITOR));
    EXPECT_FALSE(isShown("/CanvasVDU/PhotoCroppingPanelCrewMembers"));
}

TEST_F(CrewRoster, SavedDetailsReachTheFileTheCardAndTheNextGameAsTheyStand) {
    openRoster();
    driver.tap("Edit 3");
    driver.tap("Surname");
    driver.type("");
    driver.tap("First name");
    // Four characters with the space, eight for the next word, the hyphen and three more make the
    // sixteen that are kept. In UTF-8 those are 20 bytes, so a limit in bytes would cut the name
    // sooner.
    driver.type("Zoë Ångström-Łukasiewicz");
    driver.tap("Serial number");
    driver.type("ΣΩ/7");
    driver.tap("Rank");
    driver.tap("Lieutenant");
    driver.tap("Save");

    // An emptied surname is a value of its own: it is stored as empty and does not bring the
    // built-in one back.
    EXPECT_EQ(stored("surnameMarine3"), "");
    // The field takes sixteen characters, not bytes.
    EXPECT_EQ(stored("firstNameMarine3"), "Zoë Ångström-Łuk");
    EXPECT_EQ(stored("serialNumberMarine3"), "ΣΩ/7");
    EXPECT_EQ(stored("rankMarine3"), "Lieutenant");
    // Saving member 3 writes no surname for member 2.
    EXPECT_FALSE(Store::exists(SettingsString::stored(Crew::teamMembersFileName, "surnameMarine2")));
    EXPECT_EQ(textAt(card(3, "surnameField")), "");
    EXPECT_EQ(textAt(card(3, "rank")), "Lieutenant");

    driver.startCampaign();
    const MarineScriptNew& marine = *SquadState::marineScripts[2];
    EXPECT_EQ(marine.surname, "");
    EXPECT_EQ(marine.firstName, "Zoë Ångström-Łuk");
    EXPECT_EQ(marine.serialNumber, "ΣΩ/7");
}

// Whatever the file holds, the game takes what the editor would have let the player type, and leaves the file as it
// is.
TEST_F(CrewRoster, TextsFromTheFileAreHeldToTheEditorsLimitsAndCharacters) {
    // Writes to the store directly, past the editor, whose fields would not let such texts in.
    const auto save = [](std::string_view tag, const std::string& text) {
        Store::save(SettingsString::stored(Crew::teamMembersFileName, tag), text);
    };
    save("surnameMarine1", std::string(3000, 'W'));
    save("firstNameMarine1", "Ann\tMarie\x7f \u00c5ngstr\u00f6m-\u0141ukasiewicz");
    save("serialNumberMarine1", std::string(3000, '7'));
    save("rankMarine1", "Lieutenant" + std::string(3000, '!'));
    save("surnameMarine2", "Lindqvist");
    // The literal is split before End because a hex escape takes in every hex digit that follows
    // it, and E is one.
    save("surnameMarine3", "\xff\xfe\xc3(Bad\xe2\x82\xed\xa0\x80\xf4\x90\x80\x80"
                           "End");
    const auto file = [this] { return readFile(dataFolder.path() / Crew::teamMembersFileName); };
    // Taken after the last save and compared at the very end, when both the roster and the
    // campaign have read the file.
    const auto before = file();

    openRoster();
    EXPECT_EQ(textAt(card(1, "surnameField")), std::string(16, 'W'));
    // The tab and the delete character go before the counting: eight letters, the space and seven
    // more make sixteen.
    EXPECT_EQ(textAt(card(1, "firstNameField")), "AnnMarie \u00c5ngstr\u00f6");
    // The serial number may have 20 characters, where the names and the rank have 16. Lieutenant
    // takes ten of those, which leaves six for the exclamation marks.
    EXPECT_EQ(textAt(card(1, "serialNumberField")), std::string(20, '7'));
    EXPECT_EQ(textAt(card(1, "rank")), "Lieutenant!!!!!!");
    EXPECT_EQ(textAt(card(2, "surnameField")), "Lindqvist");
    // Each malformed sequence is one replacement character, and sixteen characters are as many as the field takes.
    const auto replacements = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "\ufffd";
        return text;
    };
    // The bytes ff, fe and c3 without its second byte give three. After the four plain characters,
    // the cut-off e2 82 counts as one; ed cannot be followed by a0, nor f4 by 90, so each byte of
    // those two sequences counts by itself: 1 + 3 + 4 = 8. With 3 + 4 + 8 = 15 characters, there
    // is room for one letter of End.
    EXPECT_EQ(textAt(card(3, "surnameField")), replacements(3) + "(Bad" + replacements(8) + "E");

    driver.startCampaign();
    EXPECT_EQ(SquadState::marineScripts[0]->surname, std::string(16, 'W'));
    EXPECT_EQ(file(), before);
}

TEST_F(CrewRoster, ACroppedPhotoIsStoredShownAndTakenIntoTheGame) {
    const Picture picked = columns(300, 200);
    addPicture("wide.png", picked);
    openRoster();
    driver.tap("Edit 2");
    pick("wide.png");
    ASSERT_TRUE(isShown("/CanvasVDU/PhotoCroppingPanelCrewMembers"));
    // Picking is no change yet: a picture that needs cropping becomes the new photo only with the
    // tap on Crop.
    EXPECT_FALSE(Editor::photoChanged);
    driver.tap("Crop");
    EXPECT_TRUE(Editor::photoChanged);
    // For the pixel below: (225 - 150) / 2 is 37.5, rounded to 38. In whole numbers 38 * 300 / 225
    // is 50, and one more gives column 51 of the picked picture.
    ASSERT_TRUE(preview());
    // Brought down to 225 x 150 and cut from the middle, at x = 38 of the smaller picture.
    EXPECT_EQ(preview()->pixel(0, 0), picked.pixel(38 * 300 / 225 + 1, 0));
    // Until Save, the cropped photo is in memory only.
    EXPECT_FALSE(hasPhotoFile(2));
    driver.tap("Save");

    const PicturePtr file = Store::loadPicture(Crew::customProfilePhotoFileName(2));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->width(), 150);
    EXPECT_EQ(file->height(), 150);
    EXPECT_TRUE(isShown(card(2, "customProfileImage")));
    EXPECT_FALSE(isShown(card(2, "Image")));

    driver.startCampaign();
    const PicturePtr inGame = SquadState::marineScripts[1]->customProfilePhoto;
    ASSERT_TRUE(inGame);
    EXPECT_EQ(inGame->pixel(75, 75), file->pixel(75, 75));
    EXPECT_FALSE(SquadState::marineScripts[0]->customProfilePhoto);
}

TEST_F(CrewRoster, ThePhotoFileChangesOnlyWhenTheSaveFollowsAChange) {
    addPicture("square.png", columns(400, 400));
    openRoster();
    driver.tap("Edit 1");
    pick("square.png");
    // A square needs no cropping.
    EXPECT_FALSE(isShown("/CanvasVDU/PhotoCroppingPanelCrewMembers"));
    EXPECT_TRUE(preview());
    driver.tap("Cancel");
    EXPECT_FALSE(hasPhotoFile(1));
    EXPECT_FALSE(isShown(card(1, "customProfileImage")));

    driver.tap("Edit 1");
    // The cancelled photo has left nothing behind: the editor opens again with neither a preview
    // nor a pending change.
    EXPECT_FALSE(Editor::photoChanged);
    EXPECT_FALSE(preview());
    pick("square.png");
    driver.tap("Save");
    ASSERT_TRUE(hasPhotoFile(1));
    // The measure for the second save below, which follows no change and must leave the file's
    // time as it is.
    const auto written = std::filesystem::last_write_time(dataFolder.path() / Crew::customProfilePhotoFileName(1));

    // Another member's edit button is ignored while the editor is open.
    driver.tap("Edit 1");
    // Called directly, so that it is the editor that turns the call down, and not a panel lying
    // over the button.
    Editor::editMarine(4);
    EXPECT_EQ(Editor::marineBeingEdited, 1);
    ASSERT_TRUE(preview());
    // Compares pointers: the editor shows the very picture that the roster holds.
    EXPECT_EQ(preview(), TeamMembersScript::photoOf(1));
    driver.tap("Save");
    EXPECT_EQ(std::filesystem::last_write_time(dataFolder.path() / Crew::customProfilePhotoFileName(1)), written);

    driver.tap("Edit 1");
    driver.tap("Stock photo");
    // Stock photo too is only a pending change, and the file goes when Save is tapped.
    EXPECT_TRUE(hasPhotoFile(1));
    driver.tap("Save");
    EXPECT_FALSE(hasPhotoFile(1));
    EXPECT_TRUE(isShown(card(1, "Image")));
    driver.startCampaign();
    EXPECT_FALSE(SquadState::marineScripts[0]->customProfilePhoto);
}

TEST_F(CrewRoster, TheGalleryListsThePicturesOfTheFolderNewestFirst) {
    addPicture("old.png", columns(40, 40));
    addPicture("new.JPG", columns(40, 40));
    addFile("notes.txt", "nothing to see");
    // A folder with a picture's name must not be listed.
    std::filesystem::create_directory(dataFolder.path() / "album.png");
    // Two files written one right after the other may bear the same time, so the order is made
    // certain by setting one of them an hour back.
    std::filesystem::last_write_time(dataFolder.path() / "old.png",
                                     std::filesystem::last_write_time(dataFolder.path() / "new.JPG") -
                                         std::chrono::hours(1));
    openRoster();
    driver.tap("Edit 1");
    driver.tap("Choose photo");
    std::vector<std::string> listed;
    for (const SceneObject* tile : Scene::find("/CanvasVDU/PictureGallery/Body/pictures")->children())
        listed.push_back(tile->get<Button>()->accessibleName);
    EXPECT_EQ(listed, (std::vector<std::string>{"new.JPG", "old.png"}));
    driver.wait(0.2f);
    EXPECT_TRUE(Scene::find<RawImage>("/CanvasVDU/PictureGallery/Body/pictures/tile/thumbnail")->picture);
}

// A picture whose size cannot serve is known by its header, and is not decoded even for its thumbnail: a folder of
// pictures of millions of pixels would otherwise hold the gallery up for a second a picture.
TEST_F(CrewRoster, TheGalleryDecodesNoPictureThatItWouldRefuse) {
    addPicture("strip.png", columns(1000, 100));
    addPicture("tiny.png", columns(20, 20));
    addPicture("fine.png", columns(60, 40));
    openRoster();
    driver.tap("Edit 1");
    driver.tap("Choose photo");
    driver.wait(0.2f);
    std::map<std::string, bool> hasThumbnail;
    for (const SceneObject* tile : Scene::find("/CanvasVDU/PictureGallery/Body/pictures")->children())
        hasThumbnail[tile->get<Button>()->accessibleName] =
            bool(tile->findDescendant(ObjectName("thumbnail"))->get<RawImage>()->picture);
    // The thumbnail of fine.png shows that pictures are being loaded by now; without it, the
    // absence of the other two would say little.
    EXPECT_EQ(hasThumbnail,
              (std::map<std::string, bool>{{"fine.png", true}, {"strip.png", false}, {"tiny.png", false}}));
}

// A picture that cannot serve is refused in the gallery, which stays open, and the photo is as it was.
TEST_F(CrewRoster, PicturesThatCannotServeAreRefusedWithAMessage) {
    const std::vector<std::uint8_t> png = columns(300, 200).encodePng();
    // Half of the bytes leave the header whole, so the size can be read but the pixels end early.
    addFile("cut.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size() / 2));
    addFile("notes.jpg", "not a picture at all");
    // A header that claims 100 000 columns.
    std::vector<std::uint8_t> huge = png;
    // In a PNG the width follows the 8 bytes of signature and the 8 of the first chunk's length
    // and type, so it starts at byte 16. It is stored high byte first, and 0x000186a0 is 100 000.
    std::ranges::copy(std::array<std::uint8_t, 4>{0x00, 0x01, 0x86, 0xa0}, huge.begin() + 16);
    addFile("huge.png", std::string_view(reinterpret_cast<const char*>(huge.data()), huge.size()));
    addPicture("tiny.png", columns(20, 20));
    addPicture("strip.png", columns(1000, 100));
    openRoster();
    driver.tap("Edit 5");
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"cut.png", "damaged, too large, or not a PNG or JPEG"},
        {"notes.jpg", "damaged, too large, or not a PNG or JPEG"},
        {"huge.png", "damaged, too large, or not a PNG or JPEG"},
        {"tiny.png", "too small"},
        {"strip.png", "too long and narrow"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        pick(each.file);
        EXPECT_TRUE(PictureGallery::isOpen());
        EXPECT_TRUE(shows(each.message));
        // Cancels the choice that the refusal left open, so that the next case begins in the
        // editor again.
        driver.pick(std::nullopt);
        EXPECT_FALSE(Editor::photoChanged);
        EXPECT_FALSE(preview());
        EXPECT_TRUE(isShown(EDITOR + "/Body/photo/portrait5"));
    }
}

TEST_F(CrewRoster, ANearlySquarePictureIsCroppedWhole) {
    const Picture picked = columns(601, 600);
    addPicture("nearly.png", picked);
    openRoster();
    driver.tap("Edit 4");
    pick("nearly.png");
    driver.tap("Crop");
    ASSERT_TRUE(preview());
    // 600 rows come down to 150, and 601 columns to 150.25, of which 150 are kept, so nothing is
    // left to cut at the sides. The last pixel stands for columns 596 to 599 of the picture, and
    // 598 is the one taken.
    EXPECT_EQ(preview()->width(), 150);
    // The last column of the photo comes from the picture's right edge.
    EXPECT_EQ(preview()->pixel(149, 149), picked.pixel(598, 598));
    EXPECT_TRUE(Editor::photoChanged);
    EXPECT_FALSE(isShown(EDITOR + "/Body/photo/portrait4"));
}

TEST_F(CrewRoster, ACancelledPickTakesTheWorkingPromptAway) {
    openRoster();
    driver.tap("Edit 6");
    driver.tap("Choose photo");
    EXPECT_TRUE(isShown(EDITOR + "/workingPrompt"));
    driver.pick(std::nullopt);
    EXPECT_FALSE(isShown(EDITOR + "/workingPrompt"));
    EXPECT_TRUE(driver.canTap("Save"));
    // No choice is waiting any more, so a second answer is an error of the driver's; this shows
    // that the first one ended the pick.
    EXPECT_THROW(driver.pick(std::nullopt), DriveError);
}

TEST_F(CrewRoster, CroppingStillWorksAfterASceneWasLeftInMidCrop) {
    addPicture("tall.png", columns(200, 300));
    openRoster();
    driver.tap("Edit 2");
    pick("tall.png");
    // A static flag, which outlives the scene. The load below leaves without Crop or Cancel, and a
    // flag left standing could keep the panel from opening the next time.
    ASSERT_TRUE(PhotoCroppingPanel::isActive);
    driver.load(SCENE_GAME_MODE);
    openRoster();
    driver.tap("Edit 2");
    pick("tall.png");
    EXPECT_TRUE(isShown("/CanvasVDU/PhotoCroppingPanelCrewMembers"));
    driver.tap("Crop");
    ASSERT_TRUE(preview());
    // A tall picture is fitted by its width: 200 x 300 comes down to 150 x 225, and the height is
    // then cut to 150.
    EXPECT_EQ(preview()->height(), 150);
}

TEST_F(CrewRoster, ADamagedRosterFileGivesTheBuiltInCrewAndIsKeptAside) {
    addFile(Crew::teamMembersFileName, "\x01garbage that is no roster");
    addFile(Crew::customProfilePhotoFileName(3), "no picture either");
    addPicture("square.png", columns(200, 200));
    openRoster();
    EXPECT_EQ(textAt(card(1, "surnameField")), Crew::defaultSurnameMarine[0]);
    // A photo file that cannot be read counts as no photo, and the card falls back to the stock
    // portrait.
    EXPECT_TRUE(isShown(card(3, "Image")));
    driver.tap("Edit 1");
    driver.tap("Surname");
    driver.type("Halloran");
    driver.tap("Save");
    EXPECT_EQ(stored("surnameMarine1"), "Halloran");
    EXPECT_TRUE(std::filesystem::exists(dataFolder.path() / fmt::format("{}.damaged", Crew::teamMembersFileName)));

    // The damaged photo too is kept as a new one takes its place, and only that once.
    for (int time = 0; time < 2; ++time) {
        driver.tap("Edit 3");
        pick("square.png");
        driver.tap("Save");
    }
    const std::string photo = Crew::customProfilePhotoFileName(3);
    EXPECT_TRUE(Store::loadPicture(photo));
    const std::optional<std::vector<std::uint8_t>> kept = readFile(dataFolder.path() / (photo + ".damaged"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string(kept->begin(), kept->end()), "no picture either");
    // The second save replaced a good photo, of which no copy is kept.
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path() / (photo + ".damaged2")));
}

TEST_F(CrewRoster, InBattleAPhotoIsCroppedAt800x600AndChangesTheMarineOnly) {
    addPicture("wide.png", columns(300, 200));
    driver.startCampaign();
    driver.until([&] { return driver.canTap("Close"); }, 30, "the first tip");
    driver.wait(1.5f);
    // Closing one tip can bring up another, so this goes on until none is left to cover the
    // controls.
    while (driver.canTap("Close"))
        driver.tap("Close");
    driver.tap("Marines");
    driver.tap("Overview");
    driver.tap("/CanvasVDU/border/Panel/allMarineProfiles/marine2/records/edit");
    pick("wide.png");
    // Cropping has a resolution of its own, and the drag below is in its pixels. The screen must
    // be back at 1280 x 720 after Crop.
    EXPECT_EQ(Screen::size(), Vec2(800, 600));
    ASSERT_TRUE(isShown("/CanvasVDU/border/Panel/PhotoCroppingPanel"));

    // The photo follows the finger, so that its right side comes under the frame.
    driver.drag({400, 300}, {340, 300}, 0.5f);
    driver.tap("Crop");
    EXPECT_EQ(Screen::size(), Vec2(1280, 720));
    ASSERT_TRUE(EditMarinePanelScript::photoChanged);
    const PicturePtr cropped =
        Scene::find<RawImage>("/CanvasVDU/border/Panel/editMarinePanel/Body/photo/customProfileImage")->picture;
    ASSERT_TRUE(cropped);
    // Below column 256, red alone is the column's number. A crop from the middle would begin at
    // about column 50, so a value above 50 + 10 = 60 shows that the drag moved the cut to the
    // right.
    const int firstColumn = roundToInt(cropped->pixel(0, 0).r * 255);
    EXPECT_GT(firstColumn, 38 * 300 / 225 + 10);
    driver.tap("Save");

    // The marine gets the very picture that was cropped, and the roster's photo file is not
    // written, so the change stays out of the stored crew.
    EXPECT_EQ(SquadState::marineScripts[1]->customProfilePhoto, cropped);
    EXPECT_FALSE(hasPhotoFile(2));
}

} // namespace
} // namespace lw
