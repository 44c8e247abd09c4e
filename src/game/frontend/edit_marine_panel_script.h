#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/marines/squad_size.h"

#include <array>

namespace lw {

class MarineScriptNew;

// The in-game editor of a marine's names, rank and photo. It sits on the console controller's `editMarinePanel`, which
// starts active and hides itself, and fills that controller's entries; saving them is the controller's business too.
class EditMarinePanelScript : public Behaviour {
public:
    // Set in the scene: the stock portraits behind the photo.
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> defaultProfilePhotoMarine;
    LW_CLASS_WIDE(defaultProfilePhotoMarine);

    static inline Ref<MarineScriptNew> marineBeingEdited;
    LW_CLASS_WIDE(marineBeingEdited);
    static inline bool photoChanged = false;
    LW_CLASS_WIDE(photoChanged);

    // Does nothing while the editor is open.
    static void editMarine(Ref<MarineScriptNew> marine);
    static void close();
    // Shows the photo or, for none, the marine's stock portrait.
    static void showPhoto(PicturePtr photo);
    static void restoreDefaultProfilePhoto();
    // For the photo pickers, which put a picture over the portraits.
    static void hideDefaultProfilePhotos();
    static void displayDefaultProfilePhoto();

private:
    void start() override { object().hide(); }
};

} // namespace lw
