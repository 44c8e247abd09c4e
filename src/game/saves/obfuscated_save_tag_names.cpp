/*
 * Builds, on first use and only once, the map from plain tags to stored ones. Names come from the
 * fixed lists here, from the flags file and from visiting default-built records, so a field newly
 * visited in a listed record gets its entry unasked.
 */
#include "game/saves/obfuscated_save_tag_names.h"

#include "game/interface/first_time_flag.h"
#include "game/saves/drone_definition.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/marine_definition.h"
#include "game/saves/mortar_gun_definition.h"
#include "game/saves/supply_pod_definition.h"
#include "game/saves/xenomorph_definition.h"

namespace lw::ObfuscatedSaveTagNames {
namespace {

using TagMap = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view SAVE_FILE_TAGS[] = {"createdObjectCount", "waveNumber", "waveCompletionPercentage",
                                               "saveDate",           "uniqueID",   "prefabName"};

// Each is followed by a marine's number.
constexpr std::string_view CREW_TAGS[] = {"firstNameMarine", "surnameMarine", "rankMarine", "serialNumberMarine"};

// Six letters from the tag's FNV-1a hash. Every existing file depends on this staying as it is.
std::string storedTagOf(std::string_view plainTag) {
    std::uint32_t hash = 2166136261u;
    // The cast keeps a negative `char` from being sign-extended, which would change the hash.
    for (const char c : plainTag)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    std::string stored(6, 'a');
    // Takes base-26 digits, lowest first: a hash of 28 gives 2, then 1, then zeros, so "cbaaaa".
    for (char& letter : stored) {
        letter = static_cast<char>('a' + hash % 26);
        hash /= 26;
    }
    return stored;
}

// A tag shared by several records, such as `health`, keeps its first entry, which equals any later
// one.
void addTag(TagMap& tags, std::string_view plainTag) {
    tags.emplace(plainTag, storedTagOf(plainTag));
}

template <class... Records>
void addTagsOfRecords(TagMap& tags) {
    (Records().forEachField([&](std::string_view plainTag, SaveRecord::Field) { addTag(tags, plainTag); }), ...);
}

TagMap collectTags() {
    TagMap tags;
    for (const std::string_view tag : SAVE_FILE_TAGS)
        addTag(tags, tag);
    for (const std::string_view tag : flagsFileTags())
        addTag(tags, tag);
    for (const std::string_view tag : CREW_TAGS)
        for (const char marineNumber : std::string_view("123456"))
            addTag(tags, std::string(tag) + marineNumber);
    // `PlaceableObjectDefinition` needs no place here, as `MortarGunDefinition` visits its fields
    // too.
    addTagsOfRecords<GameStateDefinition, MarineDefinition, DroneDefinition, MortarGunDefinition, XenomorphDefinition,
                     SupplyPodDefinition>(tags);
    return tags;
}

} // namespace

const TagMap& tagToObfuscatedNameMap() {
    static const TagMap tags = collectTags();
    return tags;
}

} // namespace lw::ObfuscatedSaveTagNames
