#include "engine/store/store.h"
#include "game/control/level_start_state_script.h"
#include "game/saves/settings_string.h"

#include <fmt/format.h>

namespace lw {

std::string LevelStartStateScript::customProfilePhotoFileName(int marineNumber) {
    return fmt::format("Crew_CustomProfilePhoto_{}.PNG", marineNumber);
}

void LevelStartStateScript::setDefaultTeamMemberValues() {
    for (int number = 1; number <= int(customProfilePhotoMarine.size()); ++number) {
        const auto overlay = [number](std::string_view tag, std::array<std::string, 6>& values) {
            const std::string settings = SettingsString::stored(teamMembersFileName, fmt::format("{}{}", tag, number));
            values[number - 1] = Store::loadOr(settings, values[number - 1]);
        };
        overlay("firstNameMarine", defaultFirstNameMarine);
        overlay("surnameMarine", defaultSurnameMarine);
        overlay("rankMarine", defaultRankMarine);
        overlay("serialNumberMarine", defaultSerialNumberMarine);
        customProfilePhotoMarine[number - 1] = Store::loadPicture(customProfilePhotoFileName(number));
    }
}

} // namespace lw
