#include "engine/core/log.h"
#include "engine/store/store.h"
#include "game/marines/squad_size.h"
#include "game/saves/drone_definition.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/marine_definition.h"
#include "game/saves/mortar_gun_definition.h"
#include "game/saves/record_templates.h"
#include "game/saves/settings_string.h"
#include "game/saves/supply_pod_definition.h"
#include "game/saves/unique_save_manager.h"
#include "game/saves/xenomorph_definition.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>

// Whether a save file holds only what the game itself can write. A file that decodes can still hold what no build of
// the game writes, and loading it would hang the game, or fail half way and leave the slot looking good.
namespace lw {
namespace {

using SettingsString::indexed;
using SettingsString::stored;

// The campaign goes on past its last row, a wave at a time; nobody plays ten thousand.
constexpr double MOST_WAVES = 9999;
constexpr double ANY_INT = std::numeric_limits<int>::max();

// The envelope of the campaign's wave table, the sandbox form, the tutorial, the benchmark and the record's own
// defaults. A wave beyond the last keeps the parameters of the wave before it, so a save of any wave holds these.
constexpr FieldBounds GAME_STATE_BOUNDS[] = {
    {"waveNumber", 1, MOST_WAVES},
    {"waveDurationSeconds", 0, 99999},
    {"wavePreparationSeconds", 0, 9999999},
    {"waveNumberConcurrentXenomorphs", 0, 50},
    {"waveNumberConcurrentBerserkers", 0, 30},
    {"waveBerserkerSpawnFrequency", 0, 30},
    {"waveNestCount", 0, 8},
    {"waveNestDestructionReward", 0, 25000},
    {"waveNestStartHealth", 0, 4000},
    {"waveCompletionReward", 0, 30000},
    {"waveQuakeOccurenceSeconds", 0, 1500},
    {"waveQuakeDamagePercentage", 0, 50},
    {"waveQuakeDuration", 0, 40},
    {"waveRecoverSupplyPodOccurenceSeconds", 0, 100},
    {"waveRecoverSupplyPodReward", 0, 20000},
    {"waveRecoverPodLocationNumber", 0, 6},
    {"waveNumberOfMinersToRescue", 0, 15},
    {"waveNumberOfMinersGenerated", 0, 15},
    {"waveRescueMinersOccurenceSeconds", 0, 70},
    // Seconds: the sandbox's longest breakdown, and the program's first.
    {"waveDroneOutOfActionDuration", 0, 3600},
    {"hudTransparencyValue", 0, 1},
    {"missileCount", 0, 4},
    {"truckGunTurretInstalled", 0, 2},
};
constexpr std::string_view TIMES_OF_DAY[] = {"dawn", "day", "dusk", "night"};

// Numbers that pick a grade, a weapon or a marine.
constexpr FieldBounds MARINE_BOUNDS[] = {
    {"marineNumber", 1, SQUAD_SIZE},
    {"primaryWeapon", 0, 1},
    {"armourLevel", 0, 2},
};
constexpr FieldBounds DRONE_BOUNDS[] = {
    {"droneArmourLevel", 0, 2},
    {"droneBatteryLevel", 0, 2},
    {"chargerLevel", 0, 2},
};

// Far more structures and nests than a base holds at the last wave (some hundreds), and few enough that the game builds
// them all and draws their bars within a second or two of a load. Thousands more took minutes.
constexpr int MOST_PLACED = 2000;
constexpr int MOST_OF_A_KIND_PLACED = 1000;
// Far more than a wave's pools and events make: 50 aliens, 160 queens, some miners and pods.
constexpr int MOST_OF_A_CROWD = 1000;

// Every slot file has these four, and each record its id and template name besides its fields.
constexpr std::size_t SLOT_TAGS = 4;
constexpr std::size_t IDENTITY_TAGS = 2;

struct RecordKind {
    std::string_view templateName;
    // Nothing for a record whose fields are not saved.
    std::unique_ptr<SaveRecord> (*make)();
    std::span<const FieldBounds> bounds;
    // The most records of the kind that a save holds. One game state, and a marine for each number.
    int most = MOST_OF_A_CROWD;
    bool isPlaced = false;
};

template <class Record>
std::unique_ptr<SaveRecord> makeRecord() {
    return std::make_unique<Record>();
}

std::unique_ptr<SaveRecord> makeNothing() {
    return nullptr;
}

// A template that is not listed is a placed object's or a nest's.
constexpr RecordKind KINDS[] = {
    {"GameStateDefinition", makeRecord<GameStateDefinition>, GAME_STATE_BOUNDS, 1},
    {"MarineDefinition", makeRecord<MarineDefinition>, MARINE_BOUNDS, SQUAD_SIZE},
    {"DroneDefinition", makeRecord<DroneDefinition>, DRONE_BOUNDS},
    {"MinerDefinition", makeNothing, {}},
    {"MissileDefinition", makeNothing, {}},
    {"XenomorphDefinition", makeRecord<XenomorphDefinition>, {}},
    {"SupplyPodDefinition", makeRecord<SupplyPodDefinition>, {}},
    {"mortarGunDefinition", makeRecord<MortarGunDefinition>, {}, MOST_OF_A_KIND_PLACED, true},
};
constexpr RecordKind PLACED{"", makeRecord<PlaceableObjectDefinition>, {}, MOST_OF_A_KIND_PLACED, true};

const RecordKind& kindOf(const std::string& templateName) {
    if (std::ranges::find(recordTemplateNames(), templateName) == recordTemplateNames().end())
        throw Store::DamagedFile(fmt::format("it holds a record of the unknown kind \"{}\"", templateName));
    const auto kind = std::ranges::find(KINDS, templateName, &RecordKind::templateName);
    return kind == std::end(KINDS) ? PLACED : *kind;
}

std::size_t fieldCountOf(SaveRecord& record) {
    std::size_t count = 0;
    record.forEachField([&](std::string_view, SaveRecord::Field) { ++count; });
    return count;
}

// The most tags that a record of any kind has.
std::size_t mostTagsOfARecord() {
    std::size_t most = 0;
    for (const RecordKind& kind : KINDS)
        if (const std::unique_ptr<SaveRecord> record = kind.make())
            most = std::max(most, fieldCountOf(*record));
    return IDENTITY_TAGS + std::max(most, fieldCountOf(*PLACED.make()));
}

template <class T>
T typed(const std::string& settings, std::string_view what) {
    const std::optional<Store::Value> value = Store::tryLoadValue(settings);
    if (!value)
        throw Store::DamagedFile(fmt::format("it has no {}", what));
    if (!std::holds_alternative<T>(*value))
        throw Store::DamagedFile(fmt::format("its {} is of another type", what));
    return std::get<T>(*value);
}

int number(const std::string& settings, std::string_view what, double least, double most) {
    const int value = typed<int>(settings, what);
    if (value < least || value > most)
        throw Store::DamagedFile(fmt::format("its {} is {}", what, value));
    return value;
}

void checkTimeOfDay(const std::string& file, int index) {
    const std::string settings = indexed(file, "waveTimeOfDay", index);
    if (!Store::exists(settings))
        return;
    const std::string time = typed<std::string>(settings, "waveTimeOfDay");
    if (std::ranges::find(TIMES_OF_DAY, time) == std::end(TIMES_OF_DAY))
        throw Store::DamagedFile(fmt::format("its wave is at the time of day \"{}\"", time));
}

void checkRecords(const std::string& file, std::size_t tagCount, int droneIndex, int mostRecords) {
    const int count = number(stored(file, "createdObjectCount"), "count of records", 0, mostRecords);
    number(stored(file, "waveNumber"), "wave number", 1, MOST_WAVES);
    number(stored(file, "waveCompletionPercentage"), "completion", -ANY_INT, 100);
    typed<std::string>(stored(file, "saveDate"), "date");
    DroneDefinition drone;
    if (tagCount > SLOT_TAGS + std::size_t(count) * mostTagsOfARecord() + fieldCountOf(drone))
        throw Store::DamagedFile(fmt::format("it holds {} tags, far more than its records have", tagCount));

    std::map<std::string, int, std::less<>> counts;
    std::set<int> marineNumbers;
    int placed = 0;
    for (int index = 0; index < count; ++index) {
        number(indexed(file, "uniqueID", index), fmt::format("record {}'s id", index), 1, ANY_INT);
        const auto templateName = typed<std::string>(indexed(file, "prefabName", index), "record's template name");
        const RecordKind& kind = kindOf(templateName);
        if (++counts[templateName] > kind.most)
            throw Store::DamagedFile(fmt::format("it holds more than {} records of {}", kind.most, templateName));
        if (kind.isPlaced && ++placed > MOST_PLACED)
            throw Store::DamagedFile(fmt::format("it holds more than {} structures and nests", MOST_PLACED));
        if (const std::unique_ptr<SaveRecord> record = kind.make())
            record->check(file, index, kind.bounds);
        if (templateName == "GameStateDefinition")
            checkTimeOfDay(file, index);
        // Every marine is found by a number of his own.
        const std::string_view numberTag = "marineNumber";
        if (templateName == "MarineDefinition" &&
            !marineNumbers.insert(typed<int>(indexed(file, numberTag, index), numberTag)).second)
            throw Store::DamagedFile("it holds two marines of one number");
    }
    if (counts["GameStateDefinition"] != 1)
        throw Store::DamagedFile("it holds no game state");
    drone.check(file, droneIndex, DRONE_BOUNDS);
}

} // namespace

void SaveRecord::check(std::string_view file, int index, std::span<const FieldBounds> bounds) {
    forEachField([&](std::string_view plainTag, Field field) {
        const std::optional<Store::Value> value =
            isLoaded(field) ? Store::tryLoadValue(SettingsString::indexed(file, plainTag, index)) : std::nullopt;
        if (!value)
            return;
        if (value->index() != field.index())
            throw Store::DamagedFile(fmt::format("its {}{} is of another type", plainTag, index));
        const auto bound = std::ranges::find(bounds, plainTag, &FieldBounds::plainTag);
        std::visit(
            [&]<class T>(const T& stored) {
                if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
                    const bool isOutside = bound != bounds.end() && (stored < bound->least || stored > bound->most);
                    if (!std::isfinite(double(stored)) || isOutside)
                        throw Store::DamagedFile(fmt::format("its {}{} is {}", plainTag, index, stored));
                }
            },
            *value);
    });
}

void UniqueSaveManager::checkFile(const std::string& fileName) {
    if (!Store::exists(fileName))
        throw Store::Error(fmt::format("there is no {}", fileName));
    const std::string anyTag = stored(fileName, "createdObjectCount");
    const std::size_t tagCount = Store::countTags(anyTag);
    try {
        checkRecords(fileName, tagCount, DRONE_INDEX, MOST_RECORDS);
    } catch (const Store::Error& failure) {
        Store::markDamaged(anyTag);
        const std::string why = fmt::format("{} cannot be loaded: {}", fileName, failure.what());
        Log::warning("{}", why);
        throw Store::DamagedFile(why);
    }
}

} // namespace lw
