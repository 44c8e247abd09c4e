/*
 * Edits one crew member in a panel and puts the result into the files and onto the crew cards.
 * editMarine() fills the panel from the card and notes the number, which the later steps rely on.
 * Nothing is stored until storeUpdatedMarineDetails(), which writes the photo if it changed and
 * then the texts. The photo has a file of its own, while the texts share the roster file.
 */
#include "game/frontend/edit_crew_member_panel_script.h"

#include "engine/core/picture.h"
#include "engine/store/store.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/control/level_start_state_script.h"
#include "game/frontend/team_members_script.h"
#include "game/interface/marine_identity.h"
#include "game/marines/squad_size.h"
#include "game/saves/settings_string.h"
#include "game/saves/store_failure_notice.h"

#include <fmt/format.h>

namespace lw {
namespace {

using Cards = TeamMembersScript;
using Crew = LevelStartStateScript;

// Crew numbers start at 1 and the arrays at 0, hence the "- 1" wherever a number that passed this
// check becomes an index.
bool isCrewNumber(int marineNumber) {
    return marineNumber >= 1 && marineNumber <= int(Cards::marineSurnameField.size());
}

std::string textOf(const std::array<Ref<Text>, SQUAD_SIZE>& fields, int marineNumber) {
    return isCrewNumber(marineNumber) ? fields[marineNumber - 1]->text() : std::string();
}

void saveText(std::string_view tag, int marineNumber, const std::string& text) {
    // The number is joined to the tag: "surnameMarine" and 3 give "surnameMarine3".
    Store::save(SettingsString::stored(Crew::teamMembersFileName, fmt::format("{}{}", tag, marineNumber)), text);
}

} // namespace

void EditCrewMemberPanelScript::editMarine(int marineNumber) {
    // While the panel is open another marine cannot be picked, as that would overwrite the unsaved
    // fields and turn the save to a different number.
    if (editMarinePanel->isActiveSelf())
        return;
    // Cleared for each marine, or a photo changed in an earlier edit would make this one's save
    // write a photo too.
    photoChanged = false;
    marineBeingEdited = marineNumber;

    const std::string rank = textOf(Cards::marineRankField, marineNumber);
    editMarineSerialNumberField->setText(textOf(Cards::marineSerialNumberField, marineNumber));
    editMarineFirstnameField->setText(textOf(Cards::marineFirstnameField, marineNumber));
    editMarineSurnameField->setText(textOf(Cards::marineSurnameField, marineNumber));

    // The portrait of the marine edited before may still be showing, so all are hidden before one
    // is chosen.
    hideDefaultProfilePhotos();
    if (isCrewNumber(marineNumber)) {
        marineProfilePhotoPreview->picture = Cards::photoOf(marineNumber);
        if (!marineProfilePhotoPreview->picture)
            displayDefaultProfilePhoto();
    }
    // The place in CREW_RANKS serves as the drop-down's value, so its options must keep the same
    // order.
    if (const auto found = std::ranges::find(CREW_RANKS, rank); found != CREW_RANKS.end())
        editMarineRankDropDown->setValue(int(found - CREW_RANKS.begin()));
    editMarinePanel->show();
}

void EditCrewMemberPanelScript::close() {
    editMarinePanel->hide();
}

void EditCrewMemberPanelScript::restoreDefaultProfilePhotoStatic() {
    marineProfilePhotoPreview->picture = nullptr;
    hideDefaultProfilePhotos();
    displayDefaultProfilePhoto();
    // With the preview now empty, this flag makes the save delete the custom photo's file. Until
    // then the file stays.
    photoChanged = true;
}

void EditCrewMemberPanelScript::hideDefaultProfilePhotos() {
    for (const Ref<SceneObject>& portrait : defaultProfilePhotoMarine)
        portrait->hide();
}

void EditCrewMemberPanelScript::displayDefaultProfilePhoto() {
    if (isCrewNumber(marineBeingEdited))
        defaultProfilePhotoMarine[marineBeingEdited - 1]->show();
}

// When the files cannot be written, the cards are filled from them again, so that they show what is stored.
void EditCrewMemberPanelScript::storeUpdatedMarineDetails() {
    const int number = marineBeingEdited;
    const bool isStored = StoreFailureNotice::tryToStore("The crew roster", [number] {
        // A number outside the crew has no texts to store, but a changed photo is still handled
        // for it.
        if (photoChanged)
            storePhoto(number);
        if (isCrewNumber(number))
            storeTexts(number);
    });
    if (!isStored) {
        Crew::setDefaultTeamMemberValues();
        Cards::syncValues();
    }
    // Closes after a failure as well, so edits that could not be stored are dropped.
    close();
}

void EditCrewMemberPanelScript::storePhoto(int marineNumber) {
    const PicturePtr photo = marineProfilePhotoPreview ? marineProfilePhotoPreview->picture : nullptr;
    // Stays empty for a number outside the crew; the file is then still written or removed, and
    // only the steps on the card are skipped.
    const Ref<SceneObject> card =
        isCrewNumber(marineNumber) ? Cards::marineCustomProfilePhoto[marineNumber - 1] : Ref<SceneObject>();
    const std::string file = Crew::customProfilePhotoFileName(marineNumber);
    if (!photo) {
        if (Store::exists(file))
            Store::remove(file);
        if (card)
            card->get<RawImage>()->picture = nullptr;
        Cards::hideCustomAndShowDefaultImageFor(marineNumber);
    } else {
        // A file that the card could not show is damage, and is kept aside as the new photo takes its place.
        const bool isDamaged = card && !card->get<RawImage>()->picture && Store::exists(file);
        // Saved before the card changes, so if this throws the card still has its old picture.
        // Once it succeeds the card has a picture, and the next save no longer counts the file as
        // damaged.
        Store::savePicture(file, *photo, isDamaged);
        if (card)
            card->get<RawImage>()->picture = photo;
    }
    Cards::syncImagesAfterEditingMarine();
}

// The number must have passed isCrewNumber(), since it indexes the cards unchecked.
void EditCrewMemberPanelScript::storeTexts(int marineNumber) {
    const int i = marineNumber - 1;
    // Opened before the first saveText(), so that all the texts of one marine take effect together
    // at commit().
    Store::Transaction roster(Crew::teamMembersFileName, Store::Transaction::KeepOtherTags);
    saveText("firstNameMarine", marineNumber, editMarineFirstnameField->text());
    saveText("surnameMarine", marineNumber, editMarineSurnameField->text());
    saveText("serialNumberMarine", marineNumber, editMarineSerialNumberField->text());
    // The cards change ahead of the commit. If that fails, the caller fills them again from the
    // files.
    Cards::marineSurnameField[i]->setText(editMarineSurnameField->text());
    Cards::marineFirstnameField[i]->setText(editMarineFirstnameField->text());
    Cards::marineSerialNumberField[i]->setText(editMarineSerialNumberField->text());

    // A value outside the list, such as -1, leaves both the card's rank and the stored one as they
    // are.
    if (const int rank = editMarineRankDropDown->value(); rank >= 0 && rank < std::ssize(CREW_RANKS)) {
        Cards::marineRankField[i]->setText(CREW_RANKS[rank]);
        saveText("rankMarine", marineNumber, CREW_RANKS[rank]);
    }
    roster.commit();
}

} // namespace lw
