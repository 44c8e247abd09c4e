#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace lw {

// Waits for the tips to be closed, then counts the build phase down and starts the wave when time runs out. The Start
// wave button calls stopCountDownTimers() and the controller's buildPhaseCompleteButtonClicked().
class buildPhaseAutoCountdown : public Behaviour {
public:
    // Set by the scene: a source of the countdown's own, whose volume rises, with the beep and the spoken prompt.
    Ref<AudioSource> audioSource;
    AudioClip audioClip;
    AudioClip audioClipPrepareDefences;
    // Set by the scene: what is shown during the count.
    Ref<Text> countDownText;
    Ref<SceneObject> buildPhaseCompleteButton;
    Ref<SceneObject> timeToCompleteDefencesPrompt;
    Ref<SceneObject> orPrompt;
    // Set by the scene: the line of dashes that grows before it, on an object of its own.
    Ref<Text> workingText;

    void stopCountDownTimers() { cancelTimers(); }

private:
    void start() override;
    void startWhenHintTipsClosed();
    void countdown();
    void showPrompts(bool shown);

    float timeStarted = 0;
    int countDown = 0;
};

} // namespace lw
