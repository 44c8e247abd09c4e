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
    std::array<SlotRow, 3> saveGameSlot;

private:
    void onEnable() override;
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
