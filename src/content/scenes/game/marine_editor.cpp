/*
 * Builds the dialog for editing a marine's name, rank and photo, with the photo tools around it.
 * The crew editor makes the fields, which are handed to the menu controller, whose functions store
 * or close the edit. A photo picker, a cropper and a picture gallery complete it.
 */
#include "content/scenes/game/game_scene.h"
#include "content/screens/battle_layout.h"
#include "content/screens/crew_editor.h"
#include "content/screens/photo_cropper.h"
#include "content/screens/picture_gallery.h"
#include "game/frontend/edit_marine_panel_script.h"
#include "game/interface/menu_options_controller_script.h"

namespace lw {

void addMarineEditor(GameScene& scene) {
    MenuOptionsControllerScript& menu = scene.menu;
    const CrewEditor editor = addCrewEditor(
        scene.panel, "editMarinePanel", [&menu] { menu.storeUpdatedMarineDetails(); },
        [&menu] { menu.closeEditMarineDetails(); });
    auto& picker = editor.photoButtons.add<InGamePhotoPicker>();
    editor.addPhotoButtons(picker, EditMarinePanelScript::restoreDefaultProfilePhoto);

    editor.root.add<EditMarinePanelScript>();
    EditMarinePanelScript::defaultProfilePhotoMarine = editor.stockPortraits;
    menu.editMarinePanel = editor.root;
    menu.editMarineFirstnameField = editor.firstName;
    menu.editMarineSurnameField = editor.surname;
    menu.editMarineRankDropDown = editor.rank;
    menu.editMarineCustomProfilePhoto = editor.photo;

    auto& cropper = addPhotoCropper<PhotoCroppingCanvasScript>(scene.panel, "PhotoCroppingPanel");
    // The cropper shares the picker's prompt and the editor's photo, so it can be wired only after
    // both have been made.
    cropper.workingPrompt = picker.workingPrompt;
    cropper.marineProfilePhotoPreview = editor.photo;
    Kit::raise(addPictureGallery(scene.canvas), BattleLayout::PICTURE_GALLERY_ORDER);
}

} // namespace lw
