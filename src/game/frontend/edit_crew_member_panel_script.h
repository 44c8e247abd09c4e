#pragma once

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
    static inline Ref<Dropdown> editMarineRankDropDown;
    static inline Ref<SceneObject> editMarinePanel;
    // The photo, over the stock portraits of members 1 to 6.
    static inline Ref<RawImage> marineProfilePhotoPreview;
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> defaultProfilePhotoMarine;

    static inline bool photoChanged = false;
    static inline int marineBeingEdited = 1;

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
