#pragma once

#include "engine/scene/behaviour.h"

// Small components that fade, count and reveal things on the screens outside the game. The scene sets their references.
namespace lw {

class SceneSelectorScript;

// Brings a text out of nothing over half a minute.
class FadeInText : public Behaviour {
public:
    Ref<Text> theText;

    void FadeTextToFullAlpha() { changeAlpha(ALPHA_STEP); }

private:
    static constexpr float ALPHA_STEP = 0.01f;

    void start() override;
    void changeAlpha(float by);
};

// Lowers a pair of shutters, and then goes to the initialising screen.
class CloseWindowShutters : public Behaviour {
public:
    static constexpr float CLOSED_HEIGHT = 0.35f;

    Ref<SceneObject> shuttersObject;
    bool isAnimating = true;
    Ref<SceneSelectorScript> sceneSelectorScript;

private:
    void frame() override;
};

// A number that counts up by a step at each call of updateValue.
class DisplayIncrementingValueScript : public Behaviour {
public:
    int currentValue = 0;
    int incrementBy = 1;
    int upperVal = 100;
    Ref<Text> valueField;
    bool isActive = false;

    void startDisplay();
    void updateValue();
};

// Swaps one object for another after some seconds. Either may be empty.
class MakeVisibleAfterSeconds : public Behaviour {
public:
    Ref<SceneObject> objectToDeActivate;
    Ref<SceneObject> objectToActivate;
    int timeDelaySeconds = 10;
    bool onlyIfNotFirstTimePlayingGame = false;
    // When the delay begins.
    bool onStart = true;
    bool onActivate = false;

    void makeVisible();

private:
    void start() override;
    void onEnable() override;
    void beginDelay();
};

} // namespace lw
