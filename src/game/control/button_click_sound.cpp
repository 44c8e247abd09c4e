/*
 * Plays a click unless one was played within the last minTimeBetweenClicks seconds; refused
 * requests do not extend the wait.
 */
#include "game/control/button_click_sound.h"

#include "engine/audio/audio_source.h"

namespace lw {

void ButtonClickSound::playClickSound() {
    if (Time::now() <= lastClickTime + minTimeBetweenClicks)
        return;
    audioSource->play();
    lastClickTime = Time::now();
}

} // namespace lw
