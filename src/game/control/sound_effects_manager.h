#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <map>
#include <vector>

namespace lw {

class SoundEffectsManager;

// One of a sound pool's sources. It goes back to its pool when its clip has ended.
class PlayableAudioSourceScript : public Behaviour {
public:
    // Set by the scene.
    Ref<AudioSource> audioSource;

    void playAudioClip(AudioClip clip, SoundEffectsManager& manager);
};

// A pool of five sources for short sounds that many objects make at once. When all five are busy a sound is dropped.
// A subclass calls init() at its start.
class SoundEffectsManager : public Behaviour {
public:
    // Set by the scene. A sound plays from its source's own place.
    std::array<Ref<PlayableAudioSourceScript>, 5> audioSource;

    void init();
    void performAudioClip(Ref<SceneObject> target, AudioClip clip);
    // Drops the sound if the target has had one within that many seconds.
    void performAudioClip(Ref<SceneObject> target, AudioClip clip, float minTimeBetweenSounds);
    void returnAudioSource(PlayableAudioSourceScript& source);

private:
    std::vector<Ref<PlayableAudioSourceScript>> stackAudioSources;
    std::map<EntityId, float> mapTimesObjectSoundsLastPlayed;
};

// A pool of which the game scene has one, reached through its class.
template <class Self>
class SharedSoundEffects : public SoundEffectsManager {
public:
    static inline Ref<SoundEffectsManager> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);

private:
    void start() override {
        init();
        INSTANCE = this;
    }
};

} // namespace lw
