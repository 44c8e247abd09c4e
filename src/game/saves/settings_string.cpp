/*
 * Joins file name, pass phrase and tag into one address for the store: indexed() extends stored(),
 * which translates the tag and hands it to plain().
 */
#include "game/saves/settings_string.h"

#include "game/saves/obfuscated_save_tag_names.h"

#include <cstdlib>
#include <stdexcept>

namespace lw::SettingsString {
namespace {

// The store takes the phrase up to the last "&tag=", so no character in it needs escaping.
std::string_view passPhrase() {
    const char* configured = std::getenv("LONGWATCH_SAVE_PHRASE");
    return configured ? configured : "Vomelquin";
}

} // namespace

std::string plain(std::string_view file, std::string_view tag) {
    std::string settings(file);
    settings += "?encrypt=true&encryptiontype=obfuscate&password=";
    settings += passPhrase();
    // The tag goes last, because indexed() appends its number to the finished string: index 12
    // turns a closing tag "abc" into "abc12".
    settings += "&tag=";
    settings += tag;
    return settings;
}

std::string stored(std::string_view file, std::string_view plainTag) {
    const auto& tags = ObfuscatedSaveTagNames::tagToObfuscatedNameMap();
    const auto entry = tags.find(plainTag);
    // A misspelt tag stops here instead of addressing a value of its own.
    if (entry == tags.end())
        throw std::out_of_range("no save tag is called " + std::string(plainTag));
    return plain(file, entry->second);
}

std::string indexed(std::string_view file, std::string_view plainTag, int index) {
    return stored(file, plainTag) + std::to_string(index);
}

} // namespace lw::SettingsString
