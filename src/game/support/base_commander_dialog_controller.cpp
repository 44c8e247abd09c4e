/*
 * Plays a commander's line if a controller has started and no earlier line is still running.
 */
#include "game/support/base_commander_dialog_controller.h"

#include "engine/audio/audio_source.h"

namespace lw {

void BaseCommanderDialogController::play(AudioClip Self::*line) {
    constexpr float BREATH = 0.5f;
    if (!INSTANCE || Time::now() <= timeNextPlaySound)
        return;
    const AudioClip clip = (*INSTANCE).*line;
    // A clip of 2 seconds started at 10 blocks others up to and including 12.5.
    timeNextPlaySound = Time::now() + clip.length() + BREATH;
    INSTANCE->audioSource->playOneShot(clip);
}

} // namespace lw
