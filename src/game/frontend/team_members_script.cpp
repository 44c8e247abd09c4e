/*
 * Copies the crew's names, ranks, serial numbers and photos onto the roster cards, and keeps each
 * card showing either a photo or a stock portrait. The crew values are loaded first and then
 * copied by syncValues. After that the picture held by a card decides what is shown, so later
 * refreshes do not go back to the crew values.
 */
#include "game/frontend/team_members_script.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/control/level_start_state_script.h"
#include "game/frontend/edit_crew_member_panel_script.h"

#include <fmt/format.h>

namespace lw {
namespace {

using Crew = LevelStartStateScript;

constexpr int CARD_COUNT = 6;

// Cards are numbered 1 to 6 for callers and stored at 0 to 5.
bool isCardNumber(int marineNumber) {
    return marineNumber >= 1 && marineNumber <= CARD_COUNT;
}

// Takes an array index, not a card number. Either object may be absent, and the other is still
// switched.
void showPhotoOrPortrait(int i, bool hasPhoto) {
    if (const Ref<SceneObject> portrait = TeamMembersScript::marineDefaultProfilePhoto[i])
        portrait->setActive(!hasPhoto);
    if (const Ref<SceneObject> photo = TeamMembersScript::marineCustomProfilePhoto[i])
        photo->setActive(hasPhoto);
}

} // namespace

void TeamMembersScript::start() {
    // Must come before syncValues, which only copies what the crew arrays hold at that moment.
    Crew::setDefaultTeamMemberValues();
    syncValues();
}

void TeamMembersScript::syncValues() {
    for (int i = 0; i < CARD_COUNT; ++i) {
        // A card that the screen lacks is passed over.
        if (!marineSurnameField[i] || !marineCustomProfilePhoto[i])
            continue;
        // The test above covers only the surname and photo objects, so a card that has both must
        // have the other three fields too.
        marineSurnameField[i]->setText(Crew::defaultSurnameMarine[i]);
        marineFirstnameField[i]->setText(Crew::defaultFirstNameMarine[i]);
        marineRankField[i]->setText(Crew::defaultRankMarine[i]);
        marineSerialNumberField[i]->setText(Crew::defaultSerialNumberMarine[i]);
        const PicturePtr& photo = Crew::customProfilePhotoMarine[i];
        showPhotoOrPortrait(i, photo != nullptr);
        // Assigned even when null, which clears an earlier picture so that photoOf reports none.
        marineCustomProfilePhoto[i]->get<RawImage>()->picture = photo;
    }
}

void TeamMembersScript::syncImagesAfterEditingMarine() {
    for (int number = 1; number <= CARD_COUNT; ++number)
        showPhotoOrPortrait(number - 1, photoOf(number) != nullptr);
}

void TeamMembersScript::hideCustomAndShowDefaultImageFor(int marineNumber) {
    // Only visibility changes. The picture stays on the card, so a later
    // syncImagesAfterEditingMarine shows it again.
    if (isCardNumber(marineNumber))
        showPhotoOrPortrait(marineNumber - 1, false);
}

void TeamMembersScript::editMarine(int marineNumber) {
    EditCrewMemberPanelScript::editMarine(marineNumber);
}

PicturePtr TeamMembersScript::photoOf(int marineNumber) {
    // The number is checked first, so that the index is in range when the array is read.
    if (!isCardNumber(marineNumber) || !marineCustomProfilePhoto[marineNumber - 1])
        return nullptr;
    const Ref<RawImage> image = marineCustomProfilePhoto[marineNumber - 1]->get<RawImage>();
    return image ? image->picture : nullptr;
}

} // namespace lw
