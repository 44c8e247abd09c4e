/*
 * Keeps a list of voices, each with the moment it ends on the unscaled clock. Both ways of playing
 * go through begin(), and ended voices are dropped when another begins or voices() is called.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/class_wide.h"
#include "engine/scene/time.h"

namespace lw {
namespace {

bool hasEnded(const AudioSource::Voice& voice) {
    return !voice.isLooping && Time::unscaledNow() >= voice.endTime;
}

// The voices begun and the listeners enabled, which number them in order.
std::uint64_t voicesBegun = 0;
LW_CLASS_WIDE(voicesBegun);
std::uint64_t listenersEnabled = 0;
LW_CLASS_WIDE(listenersEnabled);

} // namespace

void AudioSource::play() {
    // The last playing goes even if begin() then declines, for instance because the clip is empty.
    std::erase_if(sounding, [](const Voice& voice) { return !voice.isOneShot; });
    begin(clip, 1, false);
}

void AudioSource::playOneShot(AudioClip sound, float volumeScale) {
    begin(sound, volumeScale, true);
}

void AudioSource::begin(AudioClip sound, float volumeScale, bool isOneShot) {
    // Not isLive(): a neighbour's enable call-back may play this source just before its own turn comes.
    if (!sound || !isComponentEnabled() || !object().isActive())
        return;
    std::erase_if(sounding, hasEnded);
    // A 3-second clip at pitch 2 ends after 1.5 seconds. The floor of 0.1 keeps the division sound
    // for a zero or negative pitch, and later changes of pitch do not move the end.
    const float endTime = Time::unscaledNow() + sound.length() / std::max(pitch, 0.1f);
    sounding.push_back({++voicesBegun, sound, volumeScale, endTime, loop && !isOneShot, isOneShot});
}

void AudioSource::stop() {
    sounding.clear();
}

bool AudioSource::isPlaying() const {
    // Const, so ended voices stay listed but do not count.
    return !std::ranges::all_of(sounding, hasEnded);
}

std::span<const AudioSource::Voice> AudioSource::voices() {
    // The span given out holds only until the list next changes.
    std::erase_if(sounding, hasEnded);
    return sounding;
}

void AudioSource::onEnable() {
    if (playOnEnable)
        play();
}

void AudioSource::onDisable() {
    stop();
}

Ref<AudioListener> AudioListener::current() {
    // Enabling a listener again gives it a higher number, so it takes over whatever its place in
    // live().
    const auto latest = std::ranges::max_element(live(), {}, &AudioListener::enablingOrder);
    return latest == live().end() ? nullptr : *latest;
}

void AudioListener::onEnable() {
    enablingOrder = ++listenersEnabled;
}

} // namespace lw
