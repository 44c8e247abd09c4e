#include "game/interface/first_time_flag.h"

#include "engine/store/store.h"
#include "game/saves/settings_string.h"
#include "game/saves/store_failure_notice.h"

#include <fmt/format.h>

namespace lw {

bool FirstTimeFlag::restore() {
    value = Store::loadOr(SettingsString::stored(SettingsString::FLAGS_FILE, plainTag), value);
    hasRead = true;
    return value;
}

void FirstTimeFlag::update(bool newValue) {
    value = newValue;
    hasRead = true;
    StoreFailureNotice::tryToStore(fmt::format("The flag {}", plainTag), [this] {
        Store::save(SettingsString::stored(SettingsString::FLAGS_FILE, plainTag), value);
    });
}

} // namespace lw
