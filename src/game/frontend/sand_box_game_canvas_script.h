#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class SceneSelectorScript;

// The sandbox form. The scene sets every field, and keeps each number within its limits; the four choices of a word
// are in sandbox_fields.h.
class SandBoxGameCanvasScript : public Behaviour {
public:
    // Durations are in minutes, and the queens' interval is in seconds.
    Ref<Text> textFieldStartingBalance, textFieldWaveDuration, textFieldCountMarines;
    Ref<Text> textFieldCountXenos, textFieldAlienQueensPerNest, textFieldAlienQueenFrequency;
    Ref<Text> textFieldCountNests, textFieldNestReward, textFieldPodReward;
    Ref<Text> textFieldCountMiners, textFieldMinCountMinersToRescue, textFieldDroneMalfunctionDuration;
    Ref<Toggle> toggleSupplyPodsEnabled, toggleDroneMalfunction, toggleTruckIsOperational;
    Ref<Slider> sliderRatioArmouredAliensPerNest;
    Ref<SceneSelectorScript> sceneSelectorScript;

    // The form stays if one of its numbers cannot be read.
    void startSandBoxGamedd();

private:
    void frame() override;
    [[nodiscard]] bool storeNumbers() const;
    void storeChoices() const;
};

} // namespace lw
