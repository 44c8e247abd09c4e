#pragma once

#include "engine/scene/behaviour.h"

#include <array>

namespace lw {

class SceneSelectorScript;

// The screen that starts a campaign or continues a saved one. The scene sets every field.
class SurvivalNewOrSavedGameScript : public Behaviour {
public:
    struct Slot {
        // Hidden for an empty slot, and unavailable for a damaged one.
        Ref<Button> button;
        Ref<Text> waveNumber;
        Ref<Text> savedDate;
    };

    Ref<SceneSelectorScript> sceneSelector;
    Ref<SceneObject> workingPrompt;
    Ref<SceneObject> saveGamePrompt;
    std::array<Slot, 3> saveGameSlot;

    void newGameClicked();
    void slotClicked(int slotNumber);

private:
    void start() override;
};

} // namespace lw
