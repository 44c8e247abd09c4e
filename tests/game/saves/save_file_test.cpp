/*
 * Saves records through the fixture's save manager, loads them into a rebuilt scene and compares
 * what comes back. Tests either scramble the records made from the templates or set a few fields
 * by hand, and the file in slot one carries the values across the engine reset. Other tests make
 * the file missing, damaged, oversized or locked under another pass phrase, and check how loading,
 * the slot metadata and the load panel answer.
 */
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/control/run_state.h"
#include "game/control/wave_parameters.h"
#include "game/saves/drone_definition.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/marine_definition.h"
#include "game/saves/mortar_gun_definition.h"
#include "game/saves/obfuscated_save_tag_names.h"
#include "game/saves/settings_string.h"
#include "game/saves/slot_panels.h"
#include "game/saves/xenomorph_definition.h"
#include "support/save_test.h"

#include <limits>
#include <set>

namespace lw {
namespace {

// The tests also read this slot as number 1 through getGameSlotMetadata, so the file name and that
// number must keep naming the same slot.
const std::string SLOT_ONE = "slotOne_saveGame.txt";

using Values = std::map<std::string, Store::Value>;

// Gives every field a value that is neither its default nor, but for the switches, any other field's.
void scramble(SaveRecord& record, int& counter) {
    // The counter belongs to the caller and runs on from record to record, so a value that lands
    // in the wrong record shows up too.
    record.forEachField([&](std::string_view, SaveRecord::Field field) {
        std::visit(
            [&]<class T>(T* value) {
                // Switches can only be flipped. For numbers, a counter of 10001 gives 10001.1 in a
                // float field and 10001 in an integer one, so a float that lost its fraction on
                // the way would be noticed.
                if constexpr (std::is_same_v<T, bool>)
                    *value = !*value;
                else if constexpr (std::is_same_v<T, std::string>)
                    *value = std::to_string(++counter);
                else
                    *value = static_cast<T>(float(++counter) + 0.1f);
            },
            field);
    });
}

// The map holds copies, so it can still be compared after the record has been changed or its scene
// is gone.
Values valuesOf(SaveRecord& record) {
    Values values;
    record.forEachField([&](std::string_view tag, SaveRecord::Field field) {
        std::visit([&](auto* value) { values.emplace(tag, *value); }, field);
    });
    return values;
}

class SaveFileTest : public SaveTest {
protected:
    // With the game state that every save of the game holds.
    void saveAtWave(int waveNumber, const std::string& file = SLOT_ONE) {
        // A second save in the same test updates the record already in the scene instead of adding
        // another.
        const Ref<GameStateDefinition> state = Scene::find<GameStateDefinition>("/GameStateDefinition(Clone)");
        (state ? *state : createRecord<GameStateDefinition>("GameStateDefinition")).waveNumber = waveNumber;
        // The wave number lives both in the record and in this static, and the two are set
        // together so that they agree.
        WaveParameters::waveNumber = waveNumber;
        DroneDefinition drone;
        saves->Save(file, drone);
    }

    // The reset comes first, so that only the file can supply what is found afterwards. References
    // to records from before the call must not be used after it. Whatever Load throws passes
    // through to the caller.
    DroneDefinition& loadIntoNewScene() {
        Engine::reset(1);
        addSaveManager();
        return saves->Load(SLOT_ONE);
    }
};

// With digits allowed, the names "ab" and "ab1" could meet once indexes are added: "ab" with 12
// and "ab1" with 2 both give "ab12". Names without digits rule that out.
TEST(SaveTagTest, NoTwoTagsCanMeetWhateverTheirIndexes) {
    std::set<std::string> storedTags;
    for (const auto& [plain, stored] : ObfuscatedSaveTagNames::tagToObfuscatedNameMap()) {
        EXPECT_EQ(stored.find_first_of("0123456789"), std::string::npos) << plain;
        storedTags.insert(stored);
    }
    // The set drops duplicates, so two tags that share a stored name bring the count below the
    // number of tags. Adding a tag to the map means raising this number.
    EXPECT_EQ(storedTags.size(), 183u);
}

TEST_F(SaveFileTest, EveryFieldThatIsLoadedComesBackAsItWasSaved) {
    int counter = 10000;
    std::map<std::string, Values> expected;
    // One of each kind. The drone's record is saved apart from the rest, and a miner's and a missile's not at all.
    // Aliens' and pods' records are saved but never loaded: they come back as their template makes them.
    for (const std::string& name : recordTemplateNames()) {
        const Ref<SaveRecord> record = createRecordObject(name).get<SaveRecord>();
        if (!record || name == "DroneDefinition")
            continue;
        const bool isLoaded = name != "XenomorphDefinition" && name != "SupplyPodDefinition";
        if (!isLoaded)
            expected[name] = valuesOf(*record);
        // The expected values are taken on either side of this call: before it for records that
        // should come back as their template, after it for those that should come back as saved.
        scramble(*record, counter);
        if (isLoaded)
            expected[name] = valuesOf(*record);
    }
    // This field was scrambled and saved like the others, but a load is expected to start it at
    // zero.
    expected["GameStateDefinition"]["countActiveAliens"] = 0;
    Values droneValues;
    {
        DroneDefinition drone;
        scramble(drone, counter);
        droneValues = valuesOf(drone);
        saves->Save(SLOT_ONE, drone);
    }

    // Load returns the drone's record and puts the others into the scene, so it has to run before
    // the loop below looks for them.
    EXPECT_EQ(valuesOf(loadIntoNewScene()), droneValues);
    for (const auto& [name, values] : expected) {
        const Ref<SaveRecord> loaded = Scene::find<SaveRecord>("/" + name + "(Clone)");
        ASSERT_TRUE(loaded) << name;
        EXPECT_EQ(valuesOf(*loaded), values) << name;
    }
}

TEST_F(SaveFileTest, ALoadKeepsTheOrderSkipsTheDestroyedAndForgetsAnEarlierSave) {
    for (int number = 1; number <= 4; ++number)
        createRecord<MarineDefinition>("MarineDefinition").marineNumber = number;
    // The 30 differs from the 0 expected after the load, which shows that the saved health was not
    // read back.
    createRecord<XenomorphDefinition>("XenomorphDefinition").health = 30;
    saveAtWave(1);
    // Index 1 is marine number 2. The next save writes three marines over four, so a leftover
    // entry of the first save would appear as an extra number in the list.
    Scene::findAllTagged("MarineDefinition")[1]->destroyNow();
    saveAtWave(2);

    loadIntoNewScene();
    std::vector<int> numbers;
    for (const Ref<SceneObject>& record : Scene::findAllTagged("MarineDefinition"))
        numbers.push_back(record->get<MarineDefinition>()->marineNumber);
    EXPECT_EQ(numbers, (std::vector{1, 3, 4}));
    EXPECT_EQ(Scene::find<XenomorphDefinition>("/XenomorphDefinition(Clone)")->health, 0);
}

TEST_F(SaveFileTest, AFailedSaveLeavesTheOldOneWhole) {
    auto& state = createRecord<GameStateDefinition>("GameStateDefinition");
    state.creditBalance = 1250;
    saveAtWave(7);

    state.creditBalance = 5;
    {
        // The disk is full only within this block. By the time Save throws, the record in memory
        // already says wave 8 and 5 credits, so the 7 and 1250 checked below can come only from
        // the file.
        const FullDisk full;
        EXPECT_THROW(saveAtWave(8), Store::Error);
    }

    EXPECT_EQ(UniqueSaveManager::getGameSlotMetadata(1).waveNumber, 7);
    loadIntoNewScene();
    EXPECT_EQ(Scene::find<GameStateDefinition>("/GameStateDefinition(Clone)")->creditBalance, 1250);
}

TEST_F(SaveFileTest, AMissingOrDamagedFileDoesNotLoadAsAnEmptyOne) {
    EXPECT_THROW(saves->Load(SLOT_ONE), Store::Error);
    damage(SLOT_ONE);
    EXPECT_THROW(saves->Load(SLOT_ONE), Store::Error);
}

// A file crafted under the right pass phrase that claims billions of records is refused, not walked for minutes.
// At the edge of the cap and beyond it: the most that a save may claim is walked, one more is refused.
TEST_F(SaveFileTest, AFileThatClaimsMoreRecordsThanAnySaveHoldsIsDamaged) {
    for (const int claimed : {UniqueSaveManager::MOST_RECORDS + 1, std::numeric_limits<int>::max()}) {
        // Each round starts from a fresh save, and then only the record count in it is replaced,
        // so the count alone is the reason for refusal.
        saveAtWave(4);
        Store::save(SettingsString::stored(SLOT_ONE, "createdObjectCount"), claimed);
        EXPECT_THROW(loadIntoNewScene(), Store::DamagedFile) << claimed;
    }
    saveAtWave(4);
    Store::save(SettingsString::stored(SLOT_ONE, "createdObjectCount"), UniqueSaveManager::MOST_RECORDS);
    // The file holds far fewer records than it claims, so this also shows that absent ones are
    // passed over without an error.
    EXPECT_NO_THROW(loadIntoNewScene());
}

TEST_F(SaveFileTest, ThePassPhraseMayHoldAnyCharacters) {
    setenv("LONGWATCH_SAVE_PHRASE", "a?b&tag=c&password=d/£", 1);
    saveAtWave(3);
    EXPECT_EQ(UniqueSaveManager::getGameSlotMetadata(1).waveNumber, 3);
    // Both phrases begin with "a?b&tag=". If the phrase were cut at the question mark or the
    // ampersand, the two would be equal and this read would succeed.
    setenv("LONGWATCH_SAVE_PHRASE", "a?b&tag=other", 1);
    EXPECT_TRUE(UniqueSaveManager::getGameSlotMetadata(1).isDamaged);
    // The environment belongs to the whole process and would otherwise carry the phrase into later
    // tests.
    unsetenv("LONGWATCH_SAVE_PHRASE");
}

TEST_F(SaveFileTest, ASlotPanelShowsWhatTheFilesHold) {
    RunState::waveCompletionPercentage = 55;
    saveAtWave(12);
    damage("slotThree_saveGame.txt");

    // The page stays hidden until its rows are wired, so the panel is first shown with all its
    // parts in place.
    SceneObject& page = SceneObject::create("page").hide();
    auto& panel = page.add<OptionsLoadGameScript>();
    panel.gameLoadedSuccessfullyObject = page.addChild("loaded");
    for (SlotPanel::Row& row : panel.slot)
        row = {page.addChild("empty"), page.addChild("wave").add<Text>(), page.addChild("progress").add<Text>()};
    page.show();

    // Joins what a player would see in a row. A text that is not live adds nothing, so leftover
    // words in a hidden one do not count.
    const auto shownIn = [](const SlotPanel::Row& row) {
        std::string shown = row.emptyMessage->isActive() ? "empty" : "";
        for (const Ref<Text>& text : {row.waveNumberText, row.completionPercentageText})
            shown += text->isLive() ? text->text() : "";
        return shown;
    };
    EXPECT_EQ(shownIn(panel.slot[0]), "WAVE # [12]MISSION PROGRESS [55]");
    EXPECT_EQ(shownIn(panel.slot[1]), "empty");
    // Rows count from 0 and files from one, so this row belongs to slotThree. Slot two was never
    // written and stays empty.
    EXPECT_EQ(shownIn(panel.slot[2]), "SAVE DAMAGED");
}

} // namespace
} // namespace lw
