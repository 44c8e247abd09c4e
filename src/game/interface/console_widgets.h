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

} // namespace lw
