#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

#include <span>
#include <vector>

namespace lw {

// Plays clips at its object's place. It only keeps track of what is sounding, by the clock; the platform's sound output
// follows that, so the game runs alike with and without a sound card. Going out of action stops every sound.
class AudioSource final : public Listed<AudioSource> {
public:
    struct Voice {
        // Never given out twice.
        std::uint64_t id = 0;
        AudioClip clip;
        float volume = 1;
        float endTime = 0;
        bool isLooping = false;
        bool isOneShot = false;
    };

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    // A positional sound is at full volume within `minDistance` of the listener and fades out by `maxDistance`.
    // Any other is heard alike everywhere.
    bool isPositional = false;
    float minDistance = 90;
    float maxDistance = 600;

    // Plays `clip` from its beginning, in place of its last playing.
    void play();
    // Plays a clip on top of whatever is sounding.
    void playOneShot(AudioClip sound, float volumeScale = 1);
    // Stops one-shots too.
    void stop();
    // One-shots count.
    [[nodiscard]] bool isPlaying() const;
    // What is sounding now.
    [[nodiscard]] std::span<const Voice> voices();

private:
    void onEnable() override;
    void onDisable() override;
    void begin(AudioClip sound, float volumeScale, bool isOneShot);

    std::vector<Voice> sounding;
};

// The ears: positional sounds are heard from the listener that became live last.
class AudioListener final : public Listed<AudioListener> {
public:
    [[nodiscard]] static Ref<AudioListener> current();

private:
    void onEnable() override;

    std::uint64_t enablingOrder = 0;
};

} // namespace lw
