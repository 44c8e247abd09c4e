#include "engine/store/store.h"
#include "engine/ui/input_field.h"
#include "game/control/level_start_state_script.h"
#include "game/interface/marine_identity.h"
#include "game/saves/settings_string.h"

#include <fmt/format.h>

namespace lw {

std::string LevelStartStateScript::customProfilePhotoFileName(int marineNumber) {
    return fmt::format("Crew_CustomProfilePhoto_{}.PNG", marineNumber);
}

// A text of the file is held to what the editor would have let the player type, whatever the file holds; the file
// itself is left as it is.
void LevelStartStateScript::setDefaultTeamMemberValues() {
    for (int number = 1; number <= int(customProfilePhotoMarine.size()); ++number) {
        const auto overlay = [number](std::string_view tag, int limit, std::array<std::string, 6>& values) {
            const std::string settings = SettingsString::stored(teamMembersFileName, fmt::format("{}{}", tag, number));
            const std::optional<Store::Value> stored = Store::tryLoadValue(settings);
            if (const std::string* text = stored ? std::get_if<std::string>(&*stored) : nullptr)
                values[number - 1] = InputField::asTyped(*text, limit);
        };
        overlay("firstNameMarine", CREW_NAME_LENGTH, defaultFirstNameMarine);
        overlay("surnameMarine", CREW_NAME_LENGTH, defaultSurnameMarine);
        overlay("rankMarine", CREW_NAME_LENGTH, defaultRankMarine);
        overlay("serialNumberMarine", CREW_SERIAL_NUMBER_LENGTH, defaultSerialNumberMarine);
        customProfilePhotoMarine[number - 1] = Store::loadPicture(customProfilePhotoFileName(number));
    }
}

} // namespace lw
