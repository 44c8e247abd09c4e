#include "content/map.h"
#include "content/tuning/structures.h"
#include "engine/core/files.h"
#include "engine/store/file_format.h"
#include "engine/terrain/terrain.h"
#include "game/base/obstacle_script.h"
#include "game/control/save_links.h"
#include "game/control/wave_table.h"
#include "game/frontend/scene_selector_script.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/interface/first_time_flag.h"
#include "game/saves/obfuscated_save_tag_names.h"
#include "game/saves/record_templates.h"
#include "game/saves/settings_string.h"
#include "game/saves/unique_save_manager.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <functional>

namespace lw {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PHRASE = "Vomelquin";
// Structures and nests together, and of one kind.
constexpr int MOST_PLACED = 2000;
constexpr int MOST_OF_A_KIND = 1000;

std::string storedTag(std::string_view plainTag) {
    return ObfuscatedSaveTagNames::tagToObfuscatedNameMap().find(plainTag)->second;
}

std::string indexedTag(std::string_view plainTag, int index) {
    return storedTag(plainTag) + std::to_string(index);
}

Store::Tags readTags(const fs::path& file) {
    return Store::decodeFile(readFile(file).value(), PHRASE).value();
}

void writeTags(const fs::path& file, const Store::Tags& tags) {
    replaceFile(file, Store::encodeFile(tags, PHRASE));
}

// A slot save's tags, read and changed by plain tag and record index.
struct Slot {
    Store::Tags tags;

    [[nodiscard]] int count() const { return std::get<int>(tags.at(storedTag("createdObjectCount"))); }
    // The index of the first record made from that template.
    [[nodiscard]] int indexOf(std::string_view templateName) const {
        for (int index = 0; index < count(); ++index) {
            const auto name = tags.find(indexedTag("prefabName", index));
            if (name != tags.end() && std::get<std::string>(name->second) == templateName)
                return index;
        }
        throw std::runtime_error(fmt::format("the slot holds no {}", templateName));
    }
    [[nodiscard]] int countOf(std::string_view templateName) const {
        int found = 0;
        for (int index = 0; index < count(); ++index) {
            const auto name = tags.find(indexedTag("prefabName", index));
            found += name != tags.end() && std::get<std::string>(name->second) == templateName ? 1 : 0;
        }
        return found;
    }
    // Copies of a container barrier made into that kind, 2 m apart, so that the kind has `total` records.
    void addStructures(const std::string& templateName, int total) {
        const int first = count();
        addCopies(indexOf("containerBarrierBlueDefinition"), total - countOf(templateName), 2);
        for (int index = first; index < count(); ++index)
            tags[indexedTag("prefabName", index)] = templateName;
    }
    // As many structures as a save may hold: floodlights, each with a label that gives way to those below it, and
    // pallets.
    void fillTheBase() {
        addStructures("LightingModule1Definition", MOST_OF_A_KIND);
        const int pallets = countOf("palletBarrierL1Definition");
        addStructures("palletBarrierL1Definition", pallets + MOST_PLACED - placedCount());
    }
    // Structures and nests.
    [[nodiscard]] int placedCount() const {
        const auto isPlaced = [](const std::string& name) {
            return name == "alienNestDefinition" || std::ranges::any_of(PLACED_KINDS, [&](const PlacedKind& kind) {
                       return recordTemplateOf(kind.objectTemplate) == name;
                   });
        };
        int placed = 0;
        for (int index = 0; index < count(); ++index) {
            const auto name = tags.find(indexedTag("prefabName", index));
            placed += name != tags.end() && isPlaced(std::get<std::string>(name->second)) ? 1 : 0;
        }
        return placed;
    }
    void set(std::string_view plainTag, Store::Value value) { tags[storedTag(plainTag)] = std::move(value); }
    void set(std::string_view templateName, std::string_view plainTag, Store::Value value) {
        tags[indexedTag(plainTag, indexOf(templateName))] = std::move(value);
    }
    // Both wave numbers: the slot's own and its game state's.
    void setWave(int waveNumber) {
        set("waveNumber", waveNumber);
        set("GameStateDefinition", "waveNumber", waveNumber);
    }
    // Copies of the record at `index`, at the end of the list, each `step` metres further along x.
    void addCopies(int index, int copies, float step) {
        const std::string suffix = std::to_string(index);
        std::vector<std::pair<std::string, Store::Value>> fields;
        for (const auto& [tag, value] : tags)
            if (tag.ends_with(suffix) && tag.find_first_of("0123456789") == tag.size() - suffix.size())
                fields.emplace_back(tag.substr(0, tag.size() - suffix.size()), value);
        const int first = count();
        for (int copy = 0; copy < copies; ++copy)
            for (const auto& [plain, value] : fields) {
                Store::Value copied = value;
                if (plain == storedTag("positionX"))
                    copied = std::get<float>(value) + step * float(copy + 1);
                if (plain == storedTag("uniqueID"))
                    copied = first + copy + 1000;
                tags[plain + std::to_string(first + copy)] = copied;
            }
        set("createdObjectCount", first + copies);
    }
};

// Saves that the game's own checksum vouches for, holding what no build of the game writes, and one beside them that
// a build does write. Each of the others is said to be damaged on its slot, cannot be loaded, and is set aside whole
// before a save takes its place.
class CraftedSaves : public PlayTest {
protected:
    CraftedSaves() {
        driver.startCampaign();
        SaveLinks::saveGame(UniqueSaveManager::slotSaveName(1));
        original = Slot{readTags(slotFile())};
    }

    [[nodiscard]] fs::path slotFile() const {
        return dataFolder.path() / UniqueSaveManager::fileNameOf(UniqueSaveManager::slotSaveName(1));
    }

    void expectRefused(const std::string& name) {
        SCOPED_TRACE(name);
        const std::optional<std::vector<std::uint8_t>> crafted = readFile(slotFile());
        driver.load(SCENE_SURVIVAL_NEW_OR_SAVED_GAME);
        driver.wait(0.5f);
        EXPECT_TRUE(shows(UniqueSaveManager::DAMAGED_SLOT_TEXT));
        EXPECT_FALSE(driver.canTap("Slot 1"));

        // As after a restart: the game has not looked at the slot before it saves over it.
        driver.startCampaign();
        Store::setDataFolder(dataFolder.path());
        SaveLinks::saveGame(UniqueSaveManager::slotSaveName(1));
        const fs::path keepsake = fs::path(slotFile()).concat(".damaged");
        EXPECT_EQ(readFile(keepsake), crafted);
        fs::remove(keepsake);
    }

    // As a player would, from the campaign's page, until the wave's number shows.
    void loadSlot(const std::string& waveText) {
        driver.load(SCENE_SURVIVAL_NEW_OR_SAVED_GAME);
        driver.wait(0.5f);
        EXPECT_FALSE(driver.sees(UniqueSaveManager::DAMAGED_SLOT_TEXT));
        driver.tap("Slot 1");
        driver.untilScene(SCENE_GAME, 60);
        driver.untilText(waveText, 10);
    }

    Slot original;
};

TEST_F(CraftedSaves, WhatNoBuildWritesIsDamage) {
    const struct {
        std::string name;
        std::function<void(Slot&)> edit;
    } refused[]{
        {"wave 30 with a million aliens at once",
         [](Slot& slot) {
             slot.setWave(30);
             slot.set("GameStateDefinition", "waveNumberConcurrentXenomorphs", 1'000'000);
         }},
        {"wave 0", [](Slot& slot) { slot.setWave(0); }},
        {"wave -5", [](Slot& slot) { slot.setWave(-5); }},
        {"the slot's own wave number below 1", [](Slot& slot) { slot.set("waveNumber", -5); }},
        {"a record of a kind that does not exist",
         [](Slot& slot) { slot.set("MarineDefinition", "prefabName", std::string("noSuchThingDefinition")); }},
        {"no records", [](Slot& slot) { slot.set("createdObjectCount", 0); }},
        {"a float stored as an int", [](Slot& slot) { slot.set("GameStateDefinition", "waveDurationSeconds", 180); }},
        {"a string stored as a float", [](Slot& slot) { slot.set("GameStateDefinition", "waveTimeOfDay", 1.5f); }},
        {"a position that is not a number",
         [](Slot& slot) { slot.set("MarineDefinition", "positionX", std::numeric_limits<float>::quiet_NaN()); }},
        {"a count of one record more than the file holds",
         [](Slot& slot) { slot.set("createdObjectCount", slot.count() + 1); }},
        {"a record without its template name",
         [](Slot& slot) { slot.tags.erase(indexedTag("prefabName", slot.indexOf("MarineDefinition"))); }},
        {"a seventh marine", [](Slot& slot) { slot.addCopies(slot.indexOf("MarineDefinition"), 1, 0); }},
        {"two marines of one number",
         [](Slot& slot) {
             const int first =
                 std::get<int>(slot.tags.at(indexedTag("marineNumber", slot.indexOf("MarineDefinition"))));
             slot.set("MarineDefinition", "marineNumber", first % 6 + 1);
         }},
        {"two game states", [](Slot& slot) { slot.addCopies(slot.indexOf("GameStateDefinition"), 1, 0); }},
        {"more structures of a kind than any base holds",
         [](Slot& slot) { slot.addStructures("LightingModule1Definition", MOST_OF_A_KIND + 1); }},
        {"more structures than any base holds",
         [](Slot& slot) {
             slot.fillTheBase();
             slot.addStructures("sentryGun1Definition", slot.countOf("sentryGun1Definition") + 1);
         }},
        {"300,000 keys that the game never writes",
         [](Slot& slot) {
             for (int key = 0; key < 300'000; ++key)
                 slot.tags.emplace(fmt::format("extra{}", key), key);
         }},
    };
    for (const auto& [name, edit] : refused) {
        Slot crafted = original;
        edit(crafted);
        writeTags(slotFile(), crafted.tags);
        expectRefused(name);
    }
}

// Each of these the game can write, however far it is from the saves that a campaign usually makes.
TEST_F(CraftedSaves, WhatTheGameCanWriteLoads) {
    const struct {
        std::string name;
        std::function<void(Slot&)> edit;
        std::string waveText;
    } loaded[]{
        {"a finished wave 30, with wave 30's parameters",
         [](Slot& slot) {
             slot.setWave(30);
             for (const auto& [tag, value] :
                  std::initializer_list<std::pair<const char*, int>>{{"waveNumberConcurrentXenomorphs", 50},
                                                                     {"waveNumberConcurrentBerserkers", 30},
                                                                     {"waveNestCount", 8},
                                                                     {"waveNestStartHealth", 4000},
                                                                     {"waveCompletionReward", 30000},
                                                                     {"waveQuakeOccurenceSeconds", 1500},
                                                                     {"waveQuakeDamagePercentage", 20}})
                 slot.set("GameStateDefinition", tag, value);
             slot.set("GameStateDefinition", "waveDurationSeconds", 1000.0f);
         },
         "Wave # [31]"},
        {"as many structures as a save may hold", [](Slot& slot) { slot.fillTheBase(); }, "Wave # [2]"},
    };
    for (const auto& [name, edit, waveText] : loaded) {
        SCOPED_TRACE(name);
        Slot crafted = original;
        edit(crafted);
        writeTags(slotFile(), crafted.tags);
        loadSlot(waveText);
    }
    EXPECT_EQ(driver.objects("LightingModule1(Clone)").size(), std::size_t(MOST_OF_A_KIND));
}

// The shop sells no dumpster, but a save that holds one loads, and the dumpster stands where its record puts it, a
// barrier among the base's structures.
TEST_F(CraftedSaves, ADumpsterThatASaveHoldsIsRebuiltWhereItStood) {
    const Vec3 place = Terrain::onGround(Map::BUNKER + Vec3(-25, 0, 40));
    Slot crafted = original;
    crafted.addStructures("dumpsterBarrierDefinition", 1);
    crafted.set("dumpsterBarrierDefinition", "positionX", place.x);
    crafted.set("dumpsterBarrierDefinition", "positionY", place.y);
    crafted.set("dumpsterBarrierDefinition", "positionZ", place.z);
    crafted.set("dumpsterBarrierDefinition", "health", 150);
    writeTags(slotFile(), crafted.tags);

    loadSlot("Wave # [2]");

    const std::vector<Driver::SeenObject> dumpsters = driver.objects("dumpsterBarrier(Clone)");
    ASSERT_EQ(dumpsters.size(), 1u);
    const Ref<SceneObject> dumpster = dumpsters.front().object;
    EXPECT_LT(distance(dumpster->position(), place), 0.01f);
    EXPECT_FALSE(dumpster->parent());
    EXPECT_EQ(AllInteractableObjectsPanelScript::getRegisteredObjectsForType(dumpster->name()).size(), 1u);
    const Ref<ObstacleScript> obstacle = dumpster->get<ObstacleScript>();
    ASSERT_TRUE(obstacle);
    EXPECT_EQ(obstacle->health, 150);
    EXPECT_EQ(obstacle->maxHealth, Tuning::structure("dumpsterBarrier").health);
}

// A save of each wave of the campaign, as the game writes it at the wave's start, is one that the game can load.
TEST_F(CraftedSaves, ASaveOfEveryWaveIsWhole) {
    for (int wave = 1; wave <= WaveTable::LAST_WAVE; ++wave) {
        driver.startCampaign(wave);
        SaveLinks::saveGame(UniqueSaveManager::slotSaveName(1));
        EXPECT_NO_THROW(UniqueSaveManager::checkFile(UniqueSaveManager::fileNameOf(UniqueSaveManager::slotSaveName(1))))
            << "wave " << wave;
    }
}

// The flags file keeps only the flags, and one with far more tags than there are flags is damaged.
TEST_F(CraftedSaves, TheFlagsFileKeepsOnlyTheFlags) {
    const fs::path flags = dataFolder.path() / SettingsString::FLAGS_FILE;
    FirstTimeFlag& flag = *firstTimeFlags().front();
    flag.update(true);
    Store::Tags tags = readTags(flags);
    tags.emplace("unknown", 7);
    writeTags(flags, tags);
    flag.update(false);
    EXPECT_FALSE(readTags(flags).contains("unknown"));

    for (int key = 0; key < 300'000; ++key)
        tags.emplace(fmt::format("extra{}", key), key);
    writeTags(flags, tags);
    const std::optional<std::vector<std::uint8_t>> crafted = readFile(flags);
    flag.update(true);
    EXPECT_EQ(readFile(fs::path(flags).concat(".damaged")), crafted);
    EXPECT_LE(readTags(flags).size(), flagsFileTags().size());
}

} // namespace
} // namespace lw
