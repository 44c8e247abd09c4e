#pragma once

#include "content/screens/kit.h"
#include "game/marines/squad_size.h"

#include <array>

namespace lw {

class PhotoPicker;

// The form in which a marine's names, rank and photo are edited, in a battle or on the roster.
struct CrewEditor {
    // The modal window, which starts shown.
    SceneObject& root;
    // The player's own photo, and the stock portraits that stand in for it. All start hidden.
    RawImage& photo;
    std::array<Ref<SceneObject>, SQUAD_SIZE> stockPortraits;
    // A column under the photo, with room for two buttons.
    SceneObject& photoButtons;
    // A column with room for one more entry.
    SceneObject& entries;
    InputField& firstName;
    InputField& surname;
    Dropdown& rank;

    // Adds a captioned field under the others.
    InputField& addInput(const std::string& name, const std::string& caption) const;
    // Fills the photo's column with a button that picks a photo through `picker` and one that goes back to the stock
    // portrait, and adds the prompt that shows while a photo is picked.
    void addPhotoButtons(PhotoPicker& picker, Kit::Action restoreStockPhoto) const;
};

CrewEditor addCrewEditor(Kit::Parent parent, std::string name, Kit::Action save, Kit::Action cancel);

} // namespace lw
