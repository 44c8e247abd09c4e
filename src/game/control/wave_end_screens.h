#pragma once

#include "engine/scene/behaviour.h"

#include <array>

namespace lw {

// Fills the wave-complete window whenever it opens. The scene sets every field.
class WaveCompleteScreenScript : public Behaviour {
public:
    struct SlotRow {
        Ref<SceneObject> button;
        // Each of these is on an object of its own.
        Ref<Text> waveNumber;
        Ref<Text> savedDate;
        Ref<SceneObject> empty;
    };

    Ref<Text> waveCompletedPrematurelyReason;
    Ref<SceneObject> saveGameProgressPrompt;
    Ref<SceneObject> divider;
    Ref<SceneObject> nextWaveButton;
    // Takes the place of the next-wave button after the last wave.
    Ref<SceneObject> rescuePartyButton;
    std::array<SlotRow, 3> saveGameSlot;

    // Brings the rows of the open window, if there is one, up to date with the files.
    static void refreshSlots();

private:
    void onEnable() override;

    static inline Ref<WaveCompleteScreenScript> openWindow;
};

// Fills the wave-failed window whenever it opens. The scene sets both fields.
class WaveFailedScreenScript : public Behaviour {
public:
    // Hidden when the wave's start could not be saved.
    Ref<SceneObject> retryWaveButton;
    Ref<Text> reasonForFailure;

private:
    void onEnable() override;
};

} // namespace lw
