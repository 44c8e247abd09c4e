/*
 * Builds the crew roster: a grid of cards, one for each marine, with the editor, the photo cropper
 * and the picture gallery on the same canvas. The roster and editor scripts keep their controls in
 * static fields, so building the screen points those fields at the new objects. A card's Edit
 * button passes its marine's number to the roster script. Picker, editor and cropper are joined by
 * sharing one photo preview and one prompt.
 */
#include "content/scenes/front_end.h"
#include "content/scenes/menus/menus.h"
#include "content/screens/crew_editor.h"
#include "content/screens/photo_cropper.h"
#include "content/screens/picture_gallery.h"
#include "content/screens/portraits.h"
#include "game/frontend/edit_crew_member_panel_script.h"
#include "game/frontend/team_members_script.h"
#include "game/interface/marine_identity.h"

#include <fmt/format.h>

namespace lw {
namespace {

using Editor = EditCrewMemberPanelScript;

constexpr float PHOTO_SIZE = 128;
// Above the front end's own canvas, so that the editor's shade covers the header too.
constexpr int ROSTER_ORDER = 1;

// Marines are numbered from 1, and the number also picks the stock portrait.
void addCard(SceneObject& cards, int n) {
    SceneObject& card = Kit::panel(cards, fmt::format("marine{}", n), Place::cell());
    const Place photo = Place::topLeft(Theme::MARGIN, Theme::MARGIN, PHOTO_SIZE, PHOTO_SIZE);
    Kit::box(card, "photoFrame", photo, Theme::BACKDROP, Theme::EDGE);
    using Cards = TeamMembersScript;
    // The script's arrays count from 0, so marine 1 fills slot 0.
    const std::size_t i = std::size_t(n - 1);
    Cards::marineDefaultProfilePhoto[i] = Kit::picture(card, "Image", photo, Portraits::marine(n)).object();
    // Lies exactly over the stock portrait and starts hidden, so that the stock portrait is the
    // one seen at first.
    Cards::marineCustomProfilePhoto[i] = Kit::picture(card, "customProfileImage", photo).object().hide();

    const float textLeft = Theme::MARGIN * 2 + PHOTO_SIZE;
    // A strip to the right of the photo, as wide as the card allows. It takes its top and its
    // height: line(34, 30) runs from 34 to 64, just above the next line at 66.
    const auto line = [textLeft](float top, float height) {
        return Place{{0, 0}, {1, 0}, {textLeft, top}, {-Theme::MARGIN, top + height}};
    };
    Kit::label(card, "number", line(Theme::MARGIN, 16), fmt::format("MARINE {}", n), Theme::CAPTION);
    Cards::marineSurnameField[i] = Kit::label(card, "surnameField", line(34, 30), "", Theme::HEADING.sized(24));
    Cards::marineFirstnameField[i] = Kit::label(card, "firstNameField", line(66, 24), "", Theme::LABEL);
    Cards::marineRankField[i] =
        Kit::label(card, "rank", line(100, 20), "", Theme::CAPTION.sized(15).coloured(Theme::AMBER));

    // The serial number goes below the photo, whose lower edge is at MARGIN + 128, so these rows
    // start at the card's left margin and not at textLeft.
    const Place serial{{0, 0}, {1, 0}, {Theme::MARGIN, 160}, {-Theme::MARGIN, 176}};
    Kit::label(card, "serialCaption", serial, "SERIAL NUMBER", Theme::CAPTION);
    Cards::marineSerialNumberField[i] = Kit::label(
        card, "serialNumberField", {{0, 0}, {1, 0}, {Theme::MARGIN, 178}, {-Theme::MARGIN, 200}}, "", Theme::READOUT);

    Button& edit = Kit::button(card, "edit", Place::bottom(0, Theme::MARGIN, 0, Theme::CONTROL_HEIGHT), Icon::Person,
                               "Edit", [n] { TeamMembersScript::editMarine(n); });
    // The button was placed with no inset at its sides. The right offset is negative because it is
    // measured from the card's right edge.
    edit.object().get<UiRect>()->place.offsetMin.x = Theme::MARGIN;
    edit.object().get<UiRect>()->place.offsetMax.x = -Theme::MARGIN;
    // All the buttons read "Edit", so the number is what tells them apart by name.
    edit.accessibleName = fmt::format("Edit {}", n);
}

void addEditor(SceneObject& canvas) {
    const CrewEditor editor =
        addCrewEditor(canvas, "editMarinePanel", Editor::storeUpdatedMarineDetails, Editor::close);
    // The serial number is an addition of this screen to the shared editor, so it is added here
    // and handed over separately below.
    InputField& serialNumber = editor.addInput("serialNumber", "Serial number");
    serialNumber.characterLimit = CREW_SERIAL_NUMBER_LENGTH;
    auto& picker = editor.photoButtons.add<CrewPhotoPicker>();
    editor.addPhotoButtons(picker, Editor::restoreDefaultProfilePhotoStatic);
    // On the roster the photo stays shown, and shows nothing while it has no picture.
    editor.photo.object().show();

    editor.root.add<Editor>();
    Editor::editMarinePanel = editor.root;
    Editor::editMarineFirstnameField = editor.firstName;
    Editor::editMarineSurnameField = editor.surname;
    Editor::editMarineSerialNumberField = serialNumber;
    Editor::editMarineRankDropDown = editor.rank;
    Editor::marineProfilePhotoPreview = editor.photo;
    Editor::defaultProfilePhotoMarine = editor.stockPortraits;

    // The cropper is given the same preview as the editor, so both work on one picture.
    auto& cropper = addPhotoCropper<CrewMembersPhotoCroppingCanvasScript>(canvas, "PhotoCroppingPanelCrewMembers");
    cropper.workingPrompt = picker.workingPrompt;
    cropper.marineProfilePhotoPreview = editor.photo;
}

} // namespace

void buildTeamMembersScreen() {
    const FrontEnd screen = addFrontEnd();
    addFrontEndPage(screen, "Crew");

    SceneObject& canvas = Kit::canvas("CanvasVDU", ROSTER_ORDER);
    canvas.add<TeamMembersScript>();
    SceneObject& cards = Kit::grid(canvas, "allMarineProfiles", Place::fill(24, 96, 24, 24), 3, 0, Theme::MARGIN);
    // The count comes from the surname array alone, yet addCard uses the same index in every
    // array, so none of the others may be shorter.
    for (int n = 1; n <= std::ssize(TeamMembersScript::marineSurnameField); ++n)
        addCard(cards, n);
    addEditor(canvas);
    addPictureGallery(canvas);
}

} // namespace lw
