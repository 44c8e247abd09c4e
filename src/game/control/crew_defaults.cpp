#include "engine/store/store.h"
#include "engine/ui/input_field.h"
#include "game/control/level_start_state_script.h"
#include "game/frontend/photo_crop.h"
#include "game/interface/marine_identity.h"
#include "game/saves/settings_string.h"

#include <fmt/format.h>

namespace lw {
namespace {

// The game stores its photos at 150 x 150. One up to this size is brought down to that; a larger one is damage, whose
// decoding alone would hold up every start of the game scene and of the crew screen for seconds.
constexpr int LONGEST_STORED_PHOTO_SIDE = 1024;

PicturePtr storedPhoto(int marineNumber) {
    PicturePtr photo =
        Store::loadPicture(LevelStartStateScript::customProfilePhotoFileName(marineNumber), LONGEST_STORED_PHOTO_SIDE);
    if (photo && (photo->width() > PhotoCrop::SIZE || photo->height() > PhotoCrop::SIZE))
        photo = std::make_shared<const Picture>(
            photo->resized(std::min(photo->width(), PhotoCrop::SIZE), std::min(photo->height(), PhotoCrop::SIZE)));
    return photo;
}

} // namespace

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
        customProfilePhotoMarine[number - 1] = storedPhoto(number);
    }
}

} // namespace lw
