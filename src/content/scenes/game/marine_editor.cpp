#include "content/scenes/game/game_scene.h"
#include "content/screens/crew_editor.h"
#include "game/control/game_settings_script.h"
#include "game/frontend/edit_marine_panel_script.h"
#include "game/interface/menu_options_controller_script.h"

namespace lw {

void addMarineEditor(GameScene& scene) {
    MenuOptionsControllerScript& menu = scene.menu;
    const CrewEditor editor = addCrewEditor(
        scene.panel, "editMarinePanel", [&menu] { menu.storeUpdatedMarineDetails(); },
        [&menu] { menu.closeEditMarineDetails(); });
    Kit::button(editor.photoButtons, "stockPhoto", Place::cell(0, Theme::CONTROL_HEIGHT), "Stock photo",
                EditMarinePanelScript::restoreDefaultProfilePhoto);

    editor.root.add<EditMarinePanelScript>();
    EditMarinePanelScript::defaultProfilePhotoMarine = editor.stockPortraits;
    menu.editMarinePanel = editor.root;
    menu.editMarineFirstnameField = editor.firstName;
    menu.editMarineSurnameField = editor.surname;
    menu.editMarineRankDropDown = editor.rank;
    menu.editMarineCustomProfilePhoto = editor.photo;
}

} // namespace lw
