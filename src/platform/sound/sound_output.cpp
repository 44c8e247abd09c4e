/*
 * Each update ranks the voices of the live sources by how loud the listener hears them and hands
 * the loudest to the mixer. The mixer ties each one to a device channel by its voice id, and keeps
 * it there until the voice drops out of the list and its fade has ended. Gain and direction are
 * worked out here, so OpenAL only pans, scales and plays.
 */
#include "platform/sound/sound_output.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <map>

namespace lw {
namespace {

// Both the length of the list from listen and the number of OpenAL sources, so a full list fits
// once no channel is still fading.
constexpr std::size_t CHANNEL_COUNT = 48;
// Head-room for a busy battle.
constexpr float MASTER_VOLUME = 0.7f;
// Also the gain at which a fading channel is stopped and freed.
constexpr float INAUDIBLE = 0.004f;
// A sound that is cut off fades over about this long instead, which would otherwise click.
constexpr float RELEASE_SECONDS = 0.06f;

// A voice as the listener hears it.
struct Heard {
    AudioSource::Voice voice;
    float gain = 0;
    float pitch = 1;
    // Stays zero for a sound without a place, which puts it at the listener, in the middle.
    Vec3 direction{};
};

// Full up to minDistance, then falling with distance and eased to nothing at maxDistance. With
// distances of 2 and 10, a gap of 6 gives 2/6 * (1 - 0.5), about 0.17.
float distanceGain(const AudioSource& source, float gap) {
    return source.minDistance / std::max(gap, source.minDistance) *
           (1 - smoothStep(source.minDistance, source.maxDistance, gap));
}

// The loudest voices, no more than there are channels.
std::vector<Heard> listen() {
    const Ref<AudioListener> listener = AudioListener::current();
    std::vector<Heard> heard;
    for (AudioSource* source : AudioSource::live()) {
        for (const AudioSource::Voice& voice : source->voices()) {
            Heard sound{voice, source->volume * voice.volume, source->pitch};
            // Without a listener a positional sound is heard like any other, at its own volume and
            // from the middle.
            if (source->isPositional && listener) {
                const Vec3 offset = source->position() - listener->position();
                sound.gain *= distanceGain(*source, length(offset));
                // The device's space is right-handed.
                sound.direction = glm::conjugate(listener->object().rotation()) * normalized(offset) * Vec3(1, 1, -1);
            }
            if (sound.gain > INAUDIBLE)
                heard.push_back(sound);
        }
    }
    // Loudest first, so that the cut below drops the quietest.
    std::ranges::sort(heard, std::greater{}, &Heard::gain);
    heard.resize(std::min(heard.size(), CHANNEL_COUNT));
    return heard;
}

} // namespace

class SoundOutput::Mixer {
public:
    // Takes over the device and the context, which the destructor closes.
    Mixer(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        // distanceGain has already weakened the sounds; OpenAL must not do so a second time.
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, MASTER_VOLUME);
        for (Channel& channel : channels) {
            alGenSources(1, &channel.source);
            // Positions are given in the listener's own space, so OpenAL's listener never has to
            // move.
            alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
        }
    }

    // The order matters: a buffer cannot be deleted while a source uses it, and the context must
    // be released before it is destroyed, and destroyed before its device is closed.
    ~Mixer() {
        for (Channel& channel : channels)
            alDeleteSources(1, &channel.source);
        for (auto& [name, buffer] : buffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    // Releasing comes first, so that a channel freed in this call can take a new voice at once. A
    // voice that returns during its fade is found by its id and gets its gain back. One that finds
    // no idle channel is tried again at the next call, if it is still in the list.
    void follow(const std::vector<Heard>& heard) {
        for (Channel& channel : channels) {
            const auto isItsVoice = [&](const Heard& sound) { return sound.voice.id == channel.voiceId; };
            if (channel.voiceId != 0 && std::ranges::none_of(heard, isItsVoice))
                release(channel);
        }
        for (const Heard& sound : heard) {
            if (const auto playing = std::ranges::find(channels, sound.voice.id, &Channel::voiceId);
                playing != channels.end())
                adjust(*playing, sound);
            else if (const auto idle = std::ranges::find(channels, 0u, &Channel::voiceId); idle != channels.end())
                begin(*idle, sound);
        }
    }

private:
    struct Channel {
        ALuint source = 0;
        // 0 while the channel is free.
        std::uint64_t voiceId = 0;
        // The gain last given to the source, from which a fade goes on.
        float gain = 0;
    };

    // Channels that play the same clip share one buffer, kept until the mixer goes. The keys are
    // only views, so a clip's name must outlive the mixer.
    ALuint bufferFor(AudioClip clip) {
        const auto [entry, isNew] = buffers.try_emplace(clip.name());
        if (isNew) {
            const std::vector<std::int16_t> samples = clip.readSamples();
            alGenBuffers(1, &entry->second);
            // OpenAL places only mono sounds in space. It copies the samples, whose size it wants
            // in bytes, two for each.
            alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * 2),
                         AudioClip::SAMPLE_RATE);
        }
        return entry->second;
    }

    void begin(Channel& channel, const Heard& sound) {
        channel.voiceId = sound.voice.id;
        // A source takes a new buffer only when it is not playing, which holds because release
        // stops it before freeing the channel.
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(bufferFor(sound.voice.clip)));
        alSourcei(channel.source, AL_LOOPING, sound.voice.isLooping);
        // A sound that only now comes within earshot is joined part-way through.
        const float played = sound.voice.clip.length() - (sound.voice.endTime - Time::unscaledNow()) * sound.pitch;
        // A clip of 5 s that ends in 1 s at pitch 2 has 2 s of sound left and is joined at 3 s. Up
        // to 0.3 s counts as a fresh start, so that its opening is not clipped.
        alSourcef(channel.source, AL_SEC_OFFSET, !sound.voice.isLooping && played > 0.3f ? played : 0);
        adjust(channel, sound);
        alSourcePlay(channel.source);
    }

    static void adjust(Channel& channel, const Heard& sound) {
        channel.gain = sound.gain;
        alSourcef(channel.source, AL_GAIN, sound.gain);
        alSourcef(channel.source, AL_PITCH, sound.pitch);
        alSource3f(channel.source, AL_POSITION, sound.direction.x, sound.direction.y, sound.direction.z);
    }

    // Called once a frame until the channel is free. With frames of 0.015 s the gain drops by 0.25
    // a call: from 1 it takes four calls to reach 0, and the fifth stops the source.
    static void release(Channel& channel) {
        if (channel.gain <= INAUDIBLE) {
            alSourceStop(channel.source);
            channel.voiceId = 0;
            return;
        }
        channel.gain = moveTowards(channel.gain, 0, Time::unscaledFrameTime() / RELEASE_SECONDS);
        alSourcef(channel.source, AL_GAIN, channel.gain);
    }

    ALCdevice* device;
    ALCcontext* context;
    std::array<Channel, CHANNEL_COUNT> channels;
    std::map<std::string_view, ALuint> buffers;
};

SoundOutput::SoundOutput() {
    ALCdevice* device = alcOpenDevice(nullptr);
    // From here the mixer owns both; without a context the device is closed below.
    if (ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr) {
        mixer = std::make_unique<Mixer>(device, context);
        return;
    }
    if (device)
        alcCloseDevice(device);
    Log::info("there is no sound device: playing in silence");
}

// Defined here because unique_ptr needs the complete Mixer to delete it.
SoundOutput::~SoundOutput() = default;

void SoundOutput::update() {
    if (mixer)
        mixer->follow(listen());
}

} // namespace lw
