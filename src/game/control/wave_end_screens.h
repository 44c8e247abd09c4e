#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <array>

namespace lw {

// The fight's tallies, which both end windows show. Set by the scene; the miners' rows show only in a wave with miners
// to rescue.
struct WaveEndTallies {
    Ref<Text> hostilesDispatched, creditsEarned, minersRescued, minersRescuedTarget;
    Ref<SceneObject> minersRescuedHeading;

    void show() const;
};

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
    WaveEndTallies tallies;
    Ref<Text> waveCompletionBonus;

    // Brings the rows of the open window, if there is one, up to date with the files.
    static void refreshSlots();

private:
    void onEnable() override;

    static inline Ref<WaveCompleteScreenScript> openWindow;
    LW_CLASS_WIDE(openWindow);
};

// Fills the wave-failed window whenever it opens. The scene sets every field.
class WaveFailedScreenScript : public Behaviour {
public:
    // Hidden when the wave's start could not be saved.
    Ref<SceneObject> retryWaveButton;
    Ref<Text> reasonForFailure;
    WaveEndTallies tallies;

private:
    void onEnable() override;
};

} // namespace lw
