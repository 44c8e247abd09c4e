/*
 * Both ways of opening the editor, by number or for the selected marine, end in
 * EditMarinePanelScript::editMarine. Storing copies the fields to the marine whose number is being
 * edited, then redraws the profile panel and the roster from him, and only then hides the editor.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/frontend/edit_marine_panel_script.h"
#include "game/interface/all_marine_profiles_script.h"
#include "game/interface/marine_identity.h"
#include "game/interface/marine_profile_panel_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_size.h"
#include "game/marines/squad_state.h"

// Opening the in-game marine editor, and writing its entries back to the marine.
namespace lw {

// Marine numbers run from 1 and the squad's slots from 0, so number 1 is slot 0. A number outside
// the squad makes `at` throw.
void MenuOptionsControllerScript::editMarineClicked(int marineNumber) {
    EditMarinePanelScript::editMarine(SquadState::marineScripts.at(marineNumber - 1));
}

void MenuOptionsControllerScript::editCurrentlySelectedMarineDetails() {
    if (SelectionState::marineScript)
        EditMarinePanelScript::editMarine(SelectionState::marineScript);
}

void MenuOptionsControllerScript::closeEditMarineDetails() {
    // The photo is written back only while this is set, so closing without storing drops a photo
    // that was picked.
    EditMarinePanelScript::photoChanged = false;
    editMarinePanel->hide();
}

void MenuOptionsControllerScript::storeUpdatedMarineDetails() {
    // A number outside the squad writes nothing, yet the panels are still redrawn and the editor
    // still closes.
    if (marineNumberBeingEdited >= 1 && marineNumberBeingEdited <= SQUAD_SIZE) {
        MarineScriptNew& marine = *SquadState::marineScripts[marineNumberBeingEdited - 1];
        marine.setFirstName(editMarineFirstnameField->text());
        marine.setSurname(editMarineSurnameField->text());
        // An untouched photo is left alone. One that was changed to nothing is passed on as null,
        // which is how a marine goes back to his stock portrait.
        if (EditMarinePanelScript::photoChanged)
            marine.setCustomProfilePhoto(editMarineCustomProfilePhoto ? editMarineCustomProfilePhoto->picture
                                                                      : nullptr);
        // The drop-down's index is the index in CREW_RANKS: 1 gives Sergeant, while -1 or 4 leaves
        // the rank as it was.
        if (const int rank = editMarineRankDropDown->value(); rank >= 0 && rank < std::ssize(CREW_RANKS))
            marine.setRank(CREW_RANKS[rank]);
    }
    MarineProfilePanelScript::refreshCurrentlySelectedMarineValues();
    AllMarineProfilesScript::syncValues();
    editMarinePanel->hide();
}

} // namespace lw
