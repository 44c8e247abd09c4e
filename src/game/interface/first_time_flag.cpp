#include "game/interface/first_time_flag.h"

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "game/saves/settings_string.h"

namespace lw {

bool FirstTimeFlag::restore() {
    value = Store::loadOr(SettingsString::stored(SettingsString::FLAGS_FILE, plainTag), value);
    hasRead = true;
    return value;
}

void FirstTimeFlag::update(bool newValue) {
    value = newValue;
    hasRead = true;
    try {
        Store::save(SettingsString::stored(SettingsString::FLAGS_FILE, plainTag), value);
    } catch (const Store::Error& failure) {
        Log::error("The flag {} could not be stored: {}", plainTag, failure.what());
    }
}

} // namespace lw
