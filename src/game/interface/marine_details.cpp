#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/control/game_settings_script.h"
#include "game/frontend/edit_marine_panel_script.h"
#include "game/interface/all_marine_profiles_script.h"
#include "game/interface/marine_identity.h"
#include "game/interface/marine_profile_panel_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/marines/marine_script_new.h"

// Opening the in-game marine editor, and writing its entries back to the marine.
namespace lw {

using Game = GameSettingsScript;

void MenuOptionsControllerScript::editMarineClicked(int marineNumber) {
    EditMarinePanelScript::editMarine(Game::marineScripts.at(marineNumber - 1));
}

void MenuOptionsControllerScript::editCurrentlySelectedMarineDetails() {
    if (Game::marineScript)
        EditMarinePanelScript::editMarine(Game::marineScript);
}

void MenuOptionsControllerScript::closeEditMarineDetails() {
    EditMarinePanelScript::photoChanged = false;
    editMarinePanel->hide();
}

void MenuOptionsControllerScript::storeUpdatedMarineDetails() {
    if (marineNumberBeingEdited >= 1 && marineNumberBeingEdited <= Game::MARINE_COUNT) {
        MarineScriptNew& marine = *Game::marineScripts[marineNumberBeingEdited - 1];
        marine.setFirstName(editMarineFirstnameField->text());
        marine.setSurname(editMarineSurnameField->text());
        if (EditMarinePanelScript::photoChanged)
            marine.setCustomProfilePhoto(editMarineCustomProfilePhoto ? editMarineCustomProfilePhoto->picture
                                                                      : nullptr);
        if (const int rank = editMarineRankDropDown->value(); rank >= 0 && rank < std::ssize(CREW_RANKS))
            marine.setRank(CREW_RANKS[rank]);
    }
    MarineProfilePanelScript::refreshCurrentlySelectedMarineValues();
    AllMarineProfilesScript::syncValues();
    editMarinePanel->hide();
}

} // namespace lw
