#pragma once

#include "engine/scene/behaviour.h"

#include <string>
#include <vector>

namespace lw {

class SceneSelectorScript;

// Types lines into a text, a character at a time, with the sound of the audio source on its object if there is one.
class Typewriter : public Behaviour {
public:
    // The lines, which may be replaced until typing starts. An empty one is a blank line.
    std::vector<std::string> textSegments;
    // Seconds between two characters, and after each line.
    float speed = 0;
    float pauseBetweenSegments = 0.5f;
    // The text on the same object when empty.
    Ref<Text> targetTextField;
    // Optional: shown when all the text is out.
    Ref<SceneObject> callBackObjectToEnable;

    void enableCallBackObject();

protected:
    [[nodiscard]] bool isFinished() const { return currentSegment >= textSegments.size(); }
    void typeIfDue();
    void showEverything();

    bool displayingTextImmediate = false;

private:
    void start() override;
    void typeCharacter();
    void endLine();
    void append(std::string_view text);

    Ref<AudioSource> audioSource;
    std::size_t currentSegment = 0;
    // In bytes.
    std::size_t currentChar = 0;
    float nextCharTime = 0;
    float nextUnPauseTime = 0;
};

// A typewriter that can wait to be activated. A first tap shows all its text, and a second swaps two canvases.
class vidiPrintText : public Typewriter {
public:
    bool isActivated = true;
    float delayBeforeCallBack = 0;
    // Both optional.
    Ref<SceneObject> canvas1;
    Ref<SceneObject> canvas2;

    void displayAllTextImmediately();

private:
    void physicsStep() override;
};

// The briefing's typewriter. A first tap shows all its text, and a second goes on to the crash.
class vidiPrintText2 : public Typewriter {
public:
    Ref<SceneSelectorScript> sceneSelector;

    void displayAllTextImmediately();

private:
    void physicsStep() override;
};

} // namespace lw
