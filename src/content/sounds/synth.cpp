/*
 * Generates and shapes sounds as arrays of samples. Oscillators and noise create them, the methods
 * of Sound each return a changed copy, and + and * mix the layers. Nearly all of it goes through
 * mapped, which hands each sample to a function along with its progress through the sound; a Curve
 * turns that progress into a pitch, cutoff or level. SoundBank keeps named recipes to be run
 * later. The noise comes from one shared generator, so its state carries over from sound to sound
 * unless seedNoise resets it.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace lw::synth {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

std::mt19937 generator;

// -1..1.
float randomSample() {
    // Drops 8 of the 32 bits, because a float holds 24 exactly. The result reaches -1 but stays
    // just below 1.
    return static_cast<float>(generator() >> 8) / (1 << 23) - 1;
}

std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * RATE));
}

// A sound of `change(sample, progress)` for each sample in turn.
template <class Change>
Sound mapped(Sound sound, Change change) {
    // Progress starts at 0 and stays below 1. An empty sound skips the loop, so the zero count is
    // never divided by.
    const auto count = static_cast<float>(sound.samples.size());
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = change(sound.samples[i], static_cast<float>(i) / count);
    return sound;
}

Sound silence(float seconds) {
    return {std::vector<float>(samplesIn(seconds))};
}

template <class Shape>
Sound oscillator(float seconds, const Curve& frequency, Shape shape) {
    float phase = 0;
    return mapped(silence(seconds), [&](float, float progress) {
        const float step = frequency.at(progress) / RATE;
        // The phase is summed step by step so that a gliding pitch has no jumps, and is kept
        // within 0..1: 0.9 with a step of 0.2 becomes 0.1.
        phase += step - std::floor(phase + step);
        return shape(phase, step);
    });
}

// A saw tooth with its jump rounded off, which would otherwise alias.
float softSaw(float phase, float step) {
    // The corrections act only within one step of the jump. With a step of 0.1, a phase of 0.95
    // gives 0.9 - 0.25 = 0.65, and both sides approach 0 at the jump itself.
    const float before = std::max(0.0f, 1 - (1 - phase) / step), after = std::max(0.0f, 1 - phase / step);
    return 2 * phase - 1 - before * before + after * after;
}

// A state-variable filter, whose three outputs are mixed in the given shares.
Sound filtered(const Sound& sound, const Curve& frequency, float resonance, float low, float band, float high) {
    float bandState = 0, lowState = 0;
    const float damping = 1 / resonance;
    return mapped(sound, [&](float sample, float progress) {
        // The tangent runs off to infinity at half the sample rate, so the frequency is held below
        // that.
        const float g = std::tan(PI * std::clamp(frequency.at(progress), 10.0f, RATE * 0.45f) / RATE);
        const float bandOut = (bandState + g * (sample - lowState)) / (1 + g * (g + damping));
        const float lowOut = lowState + g * bandOut;
        bandState = 2 * bandOut - bandState;
        lowState = 2 * lowOut - lowState;
        // The band is scaled by the damping so that a higher resonance narrows it without making
        // its centre louder.
        return low * lowOut + band * damping * bandOut + high * (sample - damping * bandOut - lowOut);
    });
}

} // namespace

float Curve::at(float progress) const {
    // The points are evenly spaced, and there must be at least one; a single point is a constant.
    // For {1500, 4200, 2200} a progress of 0.25 gives 2850.
    const float place = progress * static_cast<float>(points.size() - 1);
    const auto index = std::min(static_cast<std::size_t>(place), points.size() - 1);
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - static_cast<float>(index));
}

Sound Sound::gain(const Curve& level) const {
    return mapped(*this, [&](float sample, float progress) { return sample * level.at(progress); });
}

Sound Sound::struck(float sharpness, float attack) const {
    return mapped(*this, [&](float sample, float progress) {
        // The attack is in seconds, but the decay runs over the sound's whole length, so the same
        // sharpness dies faster in a short sound. The last factor brings the end to zero, which
        // avoids a click.
        return sample * std::min(1.0f, progress * seconds() / attack) * std::exp(-sharpness * progress) *
               (1 - progress);
    });
}

Sound Sound::tremolo(const Curve& rate, float depth) const {
    // Made as long as the sound itself, since at() throws if the wave runs out first.
    const Sound wave = sine(seconds(), rate);
    std::size_t i = 0;
    return mapped(*this,
                  [&](float sample, float) { return sample * (1 - depth * (0.5f + 0.5f * wave.samples.at(i++))); });
}

Sound Sound::flutter(float rate, float depth) const {
    // An irregular tremolo: the level glides smoothly to a new random target `rate` times a
    // second. It draws from the shared generator, so adding a flutter alters the noise made after
    // it.
    float from = randomSample(), to = randomSample(), phase = 0;
    return mapped(*this, [&](float sample, float) {
        if ((phase += rate / RATE) >= 1) {
            phase -= 1;
            from = to;
            to = randomSample();
        }
        return sample * (1 - depth * (0.5f + 0.5f * std::lerp(from, to, phase * phase * (3 - 2 * phase))));
    });
}

Sound Sound::normalised(float peak) const {
    // The tiny floor keeps silence from dividing by zero.
    float loudest = 1e-6f;
    for (const float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    return gain(peak / loudest);
}

// The filters keep the peak level, so that a layer's share in a mix does not depend on how narrow its band is.
Sound Sound::lowPass(const Curve& cutoff, float resonance) const {
    return filtered(*this, cutoff, resonance, 1, 0, 0).normalised();
}

Sound Sound::highPass(const Curve& cutoff, float resonance) const {
    return filtered(*this, cutoff, resonance, 0, 0, 1).normalised();
}

Sound Sound::bandPass(const Curve& centre, float resonance) const {
    return filtered(*this, centre, resonance, 0, 1, 0).normalised();
}

Sound Sound::overdriven(float drive) const {
    return mapped(normalised(), [&](float sample, float) { return std::tanh(sample * drive); });
}

Sound Sound::pitched(float ratio) const {
    // Pitch and length change together: a ratio of 2 sounds an octave higher and lasts half as
    // long.
    return mapped(silence(seconds() / ratio), [&](float, float progress) {
        const float place = progress * static_cast<float>(samples.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return std::lerp(samples[index], samples[std::min(index + 1, samples.size() - 1)],
                         place - static_cast<float>(index));
    });
}

Sound Sound::delayed(float delay) const {
    Sound result = silence(delay);
    result.samples.insert(result.samples.end(), samples.begin(), samples.end());
    return result;
}

Sound Sound::repeated(int count, float interval) const {
    Sound result;
    for (int i = 0; i < count; ++i)
        result = result + delayed(static_cast<float>(i) * interval);
    return result;
}

Sound Sound::reverberant(float tail, float amount) const {
    // Mixing with a longer silence pads the sound, to give the echoes room to die away.
    const Sound dry = *this + silence(seconds() + tail);
    Sound echoes;
    for (const float gap : {0.0437f, 0.0593f, 0.0719f, 0.0973f, 0.1311f}) {
        const std::size_t lag = samplesIn(gap);
        // Chosen so that an echo falls to a thousandth after `tail` seconds. A gap of 0.0437 with
        // a tail of 1.2 keeps about 0.78 on each of some 27 passes.
        const float feedback = std::pow(0.001f, gap / tail);
        Sound comb = silence(dry.seconds());
        float dulled = 0;
        for (std::size_t i = lag; i < comb.samples.size(); ++i) {
            // A gentle low-pass inside the loop, so each pass loses more treble, as echoes do in a
            // room.
            dulled += 0.45f * (dry.samples[i - lag] + comb.samples[i - lag] - dulled);
            comb.samples[i] = feedback * dulled;
        }
        echoes = echoes + comb;
    }
    return dry + echoes * (amount * 0.5f);
}

Sound Sound::looped(float overlap) const {
    // The sound must be at least twice as long as the overlap: a shorter one would make the blend
    // run past the kept part.
    const std::size_t blend = samplesIn(overlap), kept = samples.size() - blend;
    Sound result{{samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(kept)}, true};
    for (std::size_t i = 0; i < blend; ++i) {
        const float angle = PI / 2 * static_cast<float>(i) / static_cast<float>(blend);
        // The first sample is the one that followed the kept part, so the jump from end to start
        // is seamless. Sine and cosine keep the loudness even across the blend.
        result.samples[i] = samples[i] * std::sin(angle) + samples[kept + i] * std::cos(angle);
    }
    return result;
}

Sound operator+(const Sound& a, const Sound& b) {
    Sound mix{a.samples};
    // The shorter sound counts as silence after its end. The loop mark is not carried over.
    mix.samples.resize(std::max(a.samples.size(), b.samples.size()));
    std::ranges::transform(b.samples, mix.samples, mix.samples.begin(), std::plus{});
    return mix;
}

Sound operator*(const Sound& sound, float level) {
    return sound.gain(level);
}

Sound sine(float seconds, const Curve& frequency) {
    return oscillator(seconds, frequency, [](float phase, float) { return std::sin(2 * PI * phase); });
}

Sound saw(float seconds, const Curve& frequency) {
    return oscillator(seconds, frequency, softSaw);
}

Sound square(float seconds, const Curve& frequency) {
    return oscillator(seconds, frequency, [](float phase, float step) {
        // Two saw teeth half a cycle apart cancel each other's slopes, which leaves -1 for the
        // first half and 1 for the second, with softened jumps.
        return softSaw(phase, step) - softSaw(std::fmod(phase + 0.5f, 1.0f), step);
    });
}

Sound noise(float seconds) {
    return mapped(silence(seconds), [](float, float) { return randomSample(); });
}

Sound crackle(float seconds, const Curve& rate) {
    float level = 0;
    return mapped(silence(seconds), [&](float, float progress) {
        // The chance of a new click at each sample is rate / RATE, so about `rate` of them fall in
        // a second, each dying away by 4% a sample.
        level = std::abs(randomSample()) < rate.at(progress) / RATE ? std::abs(randomSample()) : level * 0.96f;
        return level * randomSample();
    });
}

Sound clang(float seconds, float frequency) {
    Sound ring;
    for (const float overtone : {1.0f, 1.59f, 2.14f, 2.76f, 4.07f, 5.4f})
        ring = ring + sine(seconds, frequency * overtone).struck(3 * overtone, 0.001f) * (1 / overtone);
    return ring.normalised();
}

Sound overRadio(const Sound& sound) {
    constexpr float KEY_SECONDS = 0.06f;
    // The low-pass comes after the overdrive, to trim the harsh harmonics the overdrive adds.
    const Sound voice = sound.highPass(320).overdriven(2.6f).lowPass(3400, 1.1f);
    const Sound carrier = noise(voice.seconds()).bandPass(1800, 0.8f).flutter(9, 0.5f);
    const auto key = [](float tone) { return noise(KEY_SECONDS).bandPass(tone).struck(2) * 0.35f; };
    // The opening click delays the voice by 0.06 s and the closing one follows it, so the result
    // is 0.12 s longer than the input.
    return key(2400) + (voice + carrier * 0.045f).delayed(KEY_SECONDS) +
           key(1500).delayed(KEY_SECONDS + voice.seconds());
}

void SoundBank::add(const std::string& name, float peak, std::function<Sound()> make) {
    if (!byName.emplace(name, Recipe{peak, std::move(make)}).second)
        throw std::logic_error("two sounds are named " + name);
}

void SoundBank::addLine(const std::string& name, Speaker speaker, const std::string& words) {
    // The recipe copies the words and the speaker, as it runs after the caller's arguments are
    // gone.
    add(name, 0.7f, [=] { return overRadio(speech(speaker, words)); });
}

void seedNoise(const std::string& name) {
    // Seeding from the name gives a sound the same noise whichever sounds were made before it, if
    // this is called just before its recipe runs.
    std::seed_seq seed(name.begin(), name.end());
    generator.seed(seed);
}

} // namespace lw::synth
