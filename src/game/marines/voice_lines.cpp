#include "game/marines/voice_lines.h"

#include "engine/audio/audio_source.h"
#include "game/control/game_settings_script.h"

namespace lw {

void SpokenLine::onEnable() {
    AudioSource& voice = *object().get<AudioSource>();
    voice.play();
    cancelTimers();
    after(voice.clip.length(), "hide", [this] { object().hide(); });
}

void SquadState::playAudioYesSir() {
    Game::audioSourceStatic->playOneShot(audioYesSirSt);
}

void SquadState::playAudioAffirmative() {
    Game::audioSourceStatic->playOneShot(audioAffirmativeSt);
}

void SquadState::playAudioMultipleSignals() {
    Game::audioSourceStatic->playOneShot(audioMultipleSignalsSt);
}

void SquadState::playAudioShortControlledBursts() {
    Game::audioSourceStatic->playOneShot(audioShortControlledBurstsSt);
}

void SquadState::playAudioFormation() {
    Game::audioSourceStatic->playOneShot(audioFormationSt);
}

void SquadState::playAudioDisband() {
    Game::audioSourceStatic->playOneShot(audioDisbandSt);
}

} // namespace lw
