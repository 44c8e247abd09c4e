/*
 * Plays the squad's voices: a spoken line is started by activating its object, while the
 * acknowledgements go as one-shots through one shared audio source.
 */
#include "game/marines/voice_lines.h"

#include "engine/audio/audio_source.h"
#include "game/control/scene_links.h"
#include "game/marines/squad_state.h"

namespace lw {

void SpokenLine::onEnable() {
    AudioSource& voice = *object().get<AudioSource>();
    voice.play();
    // A timer left from an earlier activation would cut this line short.
    cancelTimers();
    after(voice.clip.length(), "hide", [this] { object().hide(); });
}

void SquadState::playAudioMultipleSignals() {
    SceneLinks::audioSourceStatic->playOneShot(audioMultipleSignalsSt);
}

void SquadState::playAudioFormation() {
    SceneLinks::audioSourceStatic->playOneShot(audioFormationSt);
}

void SquadState::playAudioDisband() {
    SceneLinks::audioSourceStatic->playOneShot(audioDisbandSt);
}

} // namespace lw
