#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// A whole number between two limits, with a plus and a minus button.
class IntegerFieldButtonsScript : public Behaviour {
public:
    // Set in the scene. A negative default starts the field at its minimum.
    Ref<Text> textField;
    int minValue = 0;
    int maxValue = 0;
    int incremental = 1;
    int defaultValue = -1;

    void increment();
    void decrement();

private:
    void start() override;
    [[nodiscard]] int shownValue() const;
    void showValue(int value);
};

// Keeps taps on the console from reaching the battlefield.
class PointerOverGUI {
public:
    [[nodiscard]] static bool isPointerOverUIObject();
};

// A prompt that something is under way. It takes down the refusal that an earlier attempt may have left.
class WorkingPromptScript : public Behaviour {
public:
    // Set in the scene.
    Ref<SceneObject> operationNotAvailable;

private:
    void onEnable() override { operationNotAvailable->hide(); }
    void onDisable() override;
};

// Writes the wave number into the text on its own object.
class displayWaveNumber : public Behaviour {
public:
    void showWaveNumber();

private:
    void start() override { showWaveNumber(); }
};

} // namespace lw
