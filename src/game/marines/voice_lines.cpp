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

void GameSettingsScript::playAudioYesSir() {
    audioSourceStatic->playOneShot(audioYesSirSt);
}

void GameSettingsScript::playAudioAffirmative() {
    audioSourceStatic->playOneShot(audioAffirmativeSt);
}

void GameSettingsScript::playAudioMultipleSignals() {
    audioSourceStatic->playOneShot(audioMultipleSignalsSt);
}

void GameSettingsScript::playAudioShortControlledBursts() {
    audioSourceStatic->playOneShot(audioShortControlledBurstsSt);
}

void GameSettingsScript::playAudioFormation() {
    audioSourceStatic->playOneShot(audioFormationSt);
}

void GameSettingsScript::playAudioDisband() {
    audioSourceStatic->playOneShot(audioDisbandSt);
}

} // namespace lw
