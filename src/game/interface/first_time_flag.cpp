#include "game/interface/first_time_flag.h"

#include "game/saves/settings_string.h"
#include "game/saves/stored_flag.h"

namespace lw {

bool FirstTimeFlag::restore() {
    value = Store::loadOr(SettingsString::stored(SettingsString::FLAGS_FILE, plainTag), value);
    hasRead = true;
    return value;
}

void FirstTimeFlag::update(bool newValue) {
    value = newValue;
    hasRead = true;
    tryToStoreFlag(SettingsString::stored(SettingsString::FLAGS_FILE, plainTag), value);
}

} // namespace lw
