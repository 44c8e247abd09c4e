/*
 * Plays short sounds through a fixed set of sources that are lent out and handed back. Each
 * playing source is off the stack until a timer as long as its clip returns it.
 */
#include "game/control/sound_effects_manager.h"

#include "engine/audio/audio_source.h"

namespace lw {

void PlayableAudioSourceScript::playAudioClip(AudioClip clip, SoundEffectsManager& manager) {
    object().show();
    audioSource->playOneShot(clip);
    after(clip.length(), "returnToCache", [this, pool = Ref(manager)] { pool->returnAudioSource(*this); });
}

void SoundEffectsManager::init() {
    stackAudioSources.assign(audioSource.begin(), audioSource.end());
    mapTimesObjectSoundsLastPlayed.clear();
}

void SoundEffectsManager::performAudioClip(Ref<SceneObject> target, AudioClip clip) {
    if (stackAudioSources.empty())
        return;
    // The time is noted only when a source is free, so a dropped sound does not hold off the
    // target's next one.
    mapTimesObjectSoundsLastPlayed[target.id()] = Time::now();
    const Ref<PlayableAudioSourceScript> source = stackAudioSources.back();
    stackAudioSources.pop_back();
    source->playAudioClip(clip, *this);
}

void SoundEffectsManager::performAudioClip(Ref<SceneObject> target, AudioClip clip, float minTimeBetweenSounds) {
    const auto last = mapTimesObjectSoundsLastPlayed.find(target.id());
    // The comparison is strict: after a sound at 10 with a gap of 2, a request at 12 is dropped
    // and one at 12.1 goes through. A target with no entry has no wait.
    if (last == mapTimesObjectSoundsLastPlayed.end() || Time::now() > last->second + minTimeBetweenSounds)
        performAudioClip(target, clip);
}

void SoundEffectsManager::returnAudioSource(PlayableAudioSourceScript& source) {
    stackAudioSources.emplace_back(source);
}

} // namespace lw
