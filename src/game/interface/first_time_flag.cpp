/*
 * Holds one-off flags in memory and mirrors them in the flags file. A flag is read when first
 * asked for and then answered from memory; an update changes the memory first and then has the
 * whole file rewritten.
 */
#include "game/interface/first_time_flag.h"

#include "engine/store/store.h"
#include "game/saves/settings_string.h"
#include "game/saves/store_failure_notice.h"

#include <fmt/format.h>

namespace lw {

bool FirstTimeFlag::restore() {
    // The fallback is the value already held, so a failed read doesn't undo an earlier update.
    value = Store::loadOr(SettingsString::stored(SettingsString::FLAGS_FILE, plainTag), value);
    hasRead = true;
    return value;
}

void FirstTimeFlag::update(bool newValue) {
    value = newValue;
    hasRead = true;
    StoreFailureNotice::tryToStore(fmt::format("The flag {}", plainTag), [this] { storeInFlagsFile(plainTag, value); });
}

void storeInFlagsFile(std::string_view plainTag, const Store::Value& value) {
    // All values are gathered before the transaction begins, because it replaces the file and
    // would lose whatever isn't in this list.
    std::vector<std::pair<std::string, Store::Value>> kept;
    for (const std::string_view tag : flagsFileTags()) {
        std::string settings = SettingsString::stored(SettingsString::FLAGS_FILE, tag);
        if (tag == plainTag)
            kept.emplace_back(std::move(settings), value);
        else if (std::optional<Store::Value> stored = Store::tryLoadValue(settings))
            kept.emplace_back(std::move(settings), std::move(*stored));
    }
    Store::Transaction transaction(SettingsString::FLAGS_FILE, Store::Transaction::ReplaceFile);
    for (const auto& [settings, stored] : kept)
        Store::save(settings, stored);
    transaction.commit();
}

} // namespace lw
