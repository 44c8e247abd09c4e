#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace lw {

// The click of the interface's buttons, played once however many handlers ask for it together.
class ButtonClickSound : public Behaviour {
public:
    // Set by the scene; holds the click as its clip.
    Ref<AudioSource> audioSource;
    float minTimeBetweenClicks = 0.3f;

    void playClickSound();

private:
    float lastClickTime = 0;
};

} // namespace lw
