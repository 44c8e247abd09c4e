#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/marines/squad_size.h"

#include <array>

namespace lw {

// The roster screen's six cards, the screen's working copy of the crew. At the screen's start they are filled from the
// roster and photo files; the crew editor reads its starting values from them, and its save writes them beside the
// files.
class TeamMembersScript : public Behaviour {
public:
    // Set in the scene: card n at index n - 1.
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> marineCustomProfilePhoto;
    LW_CLASS_WIDE(marineCustomProfilePhoto);
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> marineDefaultProfilePhoto;
    LW_CLASS_WIDE(marineDefaultProfilePhoto);
    static inline std::array<Ref<Text>, SQUAD_SIZE> marineSurnameField, marineFirstnameField, marineRankField,
        marineSerialNumberField;
    LW_CLASS_WIDE(marineFirstnameField);
    LW_CLASS_WIDE(marineRankField);
    LW_CLASS_WIDE(marineSurnameField);
    LW_CLASS_WIDE(marineSerialNumberField);

    // Fills the cards from the crew defaults.
    static void syncValues();
    // Shows each card's photo where it has one, and its stock portrait where not.
    static void syncImagesAfterEditingMarine();
    // Does nothing for a number outside 1 to 6.
    static void hideCustomAndShowDefaultImageFor(int marineNumber);
    // A card's edit button.
    static void editMarine(int marineNumber);

    // The picture on a card, if it has one.
    [[nodiscard]] static PicturePtr photoOf(int marineNumber);

private:
    void start() override;
};

} // namespace lw
