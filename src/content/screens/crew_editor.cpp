/*
 * Builds the personnel form and returns references to the parts that its callers fill in and read.
 * The window is laid out with the photo and its buttons on the left, the entries in a column
 * beside them and the answers at the bottom. Saving and cancelling are left to the actions passed
 * in, and photo buttons appear only if addPhotoButtons is called.
 */
#include "content/screens/crew_editor.h"

#include "content/screens/marine_widgets.h"
#include "game/frontend/photo_picking.h"
#include "game/interface/marine_identity.h"

namespace lw {
namespace {

constexpr float PHOTO_SIZE = 184;
const Place ENTRY_CONTROL = Place::bottom(0, 0, 0, Theme::CONTROL_HEIGHT);

SceneObject& addEntry(SceneObject& entries, const std::string& name, const std::string& caption) {
    SceneObject& entry = Kit::group(entries, name, Place::cell(0, 66));
    Kit::label(entry, "caption", Place::top(0, 0, 0, 18), upperCase(caption), Theme::CAPTION);
    return entry;
}

InputField& addInputTo(SceneObject& entries, const std::string& name, const std::string& caption) {
    InputField& input = Kit::input(addEntry(entries, name, caption), "input", ENTRY_CONTROL);
    // The visible caption is in capitals, so the control's own name keeps the caption as it was
    // given.
    input.accessibleName = caption;
    input.characterLimit = CREW_NAME_LENGTH;
    return input;
}

Dropdown& addRank(SceneObject& entries) {
    // The options keep the order of CREW_RANKS, so a chosen index can be used on that list.
    Dropdown& rank = Kit::dropdown(addEntry(entries, "rank", "Rank"), "dropdown", ENTRY_CONTROL,
                                   {CREW_RANKS.begin(), CREW_RANKS.end()});
    rank.accessibleName = "Rank";
    return rank;
}

} // namespace

// Goes through the same helper as the built-in names, so an added field gets the same height and
// character limit.
InputField& CrewEditor::addInput(const std::string& name, const std::string& caption) const {
    return addInputTo(entries, name, caption);
}

void CrewEditor::addPhotoButtons(PhotoPicker& picker, Kit::Action restoreStockPhoto) const {
    const Place button = Place::cell(0, Theme::CONTROL_HEIGHT);
    // The button keeps a reference to the picker, which must therefore outlive the editor.
    Kit::button(photoButtons, "pickPhoto", button, "Choose photo", [&picker] { picker.OnPickImagePress(); });
    Kit::button(photoButtons, "stockPhoto", button, "Stock photo", std::move(restoreStockPhoto));

    // Added to the root after the window's contents, so that its blocker lies over the whole form
    // while a photo is picked.
    SceneObject& prompt = Kit::group(root, "workingPrompt").hide();
    Kit::blocker(prompt, "blocker", Theme::SCRIM);
    Kit::label(prompt, "text", Place::centre(0, 0, 300, 40), "Working...", Theme::READOUT.sized(20).centred());
    // The picker holds one prompt and one preview, so calling this for a second editor with the
    // same picker turns it to that editor.
    picker.workingPrompt = prompt;
    picker.marineProfilePhotoPreview = photo;
}

CrewEditor addCrewEditor(Kit::Parent parent, std::string name, Kit::Action save, Kit::Action cancel) {
    const Kit::Window window = Kit::modal(parent, std::move(name), Place::centre(0, -10, 560, 440), "Personnel file");
    SceneObject& answers = Kit::row(window.body, "answers", Place::bottomRight(0, 0, 328, Theme::CONTROL_HEIGHT));
    Kit::button(answers, "cancel", Place::cell(), "Cancel", std::move(cancel));
    Kit::button(answers, "save", Place::cell(), "Save", std::move(save), Kit::Style::Main);

    const Image& frame =
        Kit::box(window.body, "photo", Place::topLeft(0, 0, PHOTO_SIZE, PHOTO_SIZE), Theme::BACKDROP, Theme::EDGE);
    // The portraits come before the photo, which then draws over them. Both are inset by 2 to
    // leave the frame's edge visible.
    const auto portraits = MarineWidgets::stockPortraits(frame, Place::fill(2));
    RawImage& photo = Kit::picture(frame, "customProfileImage", Place::fill(2));
    photo.object().hide();

    SceneObject& entries = Kit::column(window.body, "entries", Place::fill(PHOTO_SIZE + Theme::MARGIN, 0, 0, 56));
    // Braced initializers run in order, so this list also stacks the column: first name, surname,
    // rank. Swapping the members would move the fields on the screen.
    return {.root = window.root,
            .photo = photo,
            .stockPortraits = portraits,
            .photoButtons =
                Kit::column(window.body, "photoButtons", Place::topLeft(0, PHOTO_SIZE + Theme::GAP, PHOTO_SIZE, 96)),
            .entries = entries,
            .firstName = addInputTo(entries, "firstName", "First name"),
            .surname = addInputTo(entries, "surname", "Surname"),
            .rank = addRank(entries)};
}

} // namespace lw
