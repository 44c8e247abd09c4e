/*
 * Fills the battle console's marine editor from a chosen marine and opens it. The marine and the
 * changed-photo flag are class-wide, so the portrait methods and the photo pickers work on whoever
 * was opened last. The entry fields belong to the console controller, and nothing here writes back
 * to the marine.
 */
#include "game/frontend/edit_marine_panel_script.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/control/scene_links.h"
#include "game/interface/marine_identity.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/marines/marine_script_new.h"

namespace lw {

namespace {

MenuOptionsControllerScript& console() {
    return *SceneLinks::menuOptionsControllerScript;
}

} // namespace

void EditMarinePanelScript::editMarine(Ref<MarineScriptNew> marine) {
    if (console().editMarinePanel->isActiveSelf())
        return;
    MenuOptionsControllerScript::marineNumberBeingEdited = marine->marineNumber;
    // Must precede the photo step below, which reads the marine's number from here to find the
    // stock portrait.
    marineBeingEdited = marine;
    photoChanged = false;

    console().editMarineFirstnameField->setText(marine->firstName);
    console().editMarineSurnameField->setText(marine->surname);
    // A rank missing from CREW_RANKS leaves the dropdown on its former value.
    if (const auto rank = std::ranges::find(CREW_RANKS, marine->rank); rank != CREW_RANKS.end())
        console().editMarineRankDropDown->setValue(int(rank - CREW_RANKS.begin()));
    showPhoto(marine->customProfilePhoto);
    console().editMarinePanel->show();
}

void EditMarinePanelScript::close() {
    console().editMarinePanel->hide();
}

void EditMarinePanelScript::showPhoto(PicturePtr photo) {
    showPortrait(marineBeingEdited->marineNumber, defaultProfilePhotoMarine, photo,
                 *console().editMarineCustomProfilePhoto);
}

void EditMarinePanelScript::hideDefaultProfilePhotos() {
    for (const Ref<SceneObject>& portrait : defaultProfilePhotoMarine)
        portrait->hide();
}

void EditMarinePanelScript::displayDefaultProfilePhoto() {
    const int number = marineBeingEdited->marineNumber;
    if (number >= 1 && number <= std::ssize(defaultProfilePhotoMarine))
        defaultProfilePhotoMarine[number - 1]->show();
}

// Changes only the preview and the flag; the marine keeps its customProfilePhoto meanwhile.
void EditMarinePanelScript::restoreDefaultProfilePhoto() {
    showPhoto(nullptr);
    photoChanged = true;
}

} // namespace lw
