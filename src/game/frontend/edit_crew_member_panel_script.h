#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/marines/squad_size.h"

#include <array>

namespace lw {

// The roster screen's editor of one crew member: names, rank, serial number and photo. Its save writes the roster
// file and the photo file, and the card beside them; when the files cannot be written it says so, and the cards show
// what the files hold. It sits on the panel, which starts active and hides itself.
class EditCrewMemberPanelScript : public Behaviour {
public:
    // Set in the scene.
    static inline Ref<InputField> editMarineSerialNumberField, editMarineFirstnameField, editMarineSurnameField;
    LW_CLASS_WIDE(editMarineFirstnameField);
    LW_CLASS_WIDE(editMarineSerialNumberField);
    LW_CLASS_WIDE(editMarineSurnameField);
    static inline Ref<Dropdown> editMarineRankDropDown;
    LW_CLASS_WIDE(editMarineRankDropDown);
    static inline Ref<SceneObject> editMarinePanel;
    LW_CLASS_WIDE(editMarinePanel);
    // The photo, over the stock portraits of members 1 to 6.
    static inline Ref<RawImage> marineProfilePhotoPreview;
    LW_CLASS_WIDE(marineProfilePhotoPreview);
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> defaultProfilePhotoMarine;
    LW_CLASS_WIDE(defaultProfilePhotoMarine);

    static inline bool photoChanged = false;
    LW_CLASS_WIDE(photoChanged);
    static inline int marineBeingEdited = 1;
    LW_CLASS_WIDE(marineBeingEdited);

    // Does nothing while the editor is open.
    static void editMarine(int marineNumber);
    static void storeUpdatedMarineDetails();
    // Without saving.
    static void close();
    // Until the save, only the editor changes.
    static void restoreDefaultProfilePhotoStatic();
    static void hideDefaultProfilePhotos();
    static void displayDefaultProfilePhoto();

private:
    void start() override { object().hide(); }

    static void storePhoto(int marineNumber);
    static void storeTexts(int marineNumber);
};

} // namespace lw
