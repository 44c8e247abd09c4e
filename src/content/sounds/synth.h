#pragma once

#include "engine/audio/audio_clip.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// The small synthesiser that every sound of the game is made with, at build time. Times are in seconds and
// frequencies in hertz.
namespace lw::synth {

inline constexpr float RATE = AudioClip::SAMPLE_RATE;

// A value that changes over a sound's length: a constant, or evenly spaced points with straight lines between them.
class Curve {
public:
    Curve(float constant) : points{constant} {}
    Curve(std::initializer_list<float> points) : points(points) {}

    // `progress` runs from 0 to 1.
    [[nodiscard]] float at(float progress) const;

private:
    std::vector<float> points;
};

// Mono samples. Every operation gives a new sound, so that a recipe reads as one chain.
struct Sound {
    std::vector<float> samples;
    bool isLoop = false;

    [[nodiscard]] float seconds() const { return static_cast<float>(samples.size()) / RATE; }

    // Loudness.
    [[nodiscard]] Sound gain(const Curve& level) const;
    // Rises over `attack`, then dies away to nothing at its end; the higher `sharpness`, the sooner.
    [[nodiscard]] Sound struck(float sharpness = 5, float attack = 0.002f) const;
    [[nodiscard]] Sound tremolo(const Curve& rate, float depth = 1) const;
    // Loudness that wanders at random, about `rate` times a second.
    [[nodiscard]] Sound flutter(float rate, float depth = 1) const;
    [[nodiscard]] Sound normalised(float peak = 1) const;

    // Tone.
    [[nodiscard]] Sound lowPass(const Curve& cutoff, float resonance = 0.7f) const;
    [[nodiscard]] Sound highPass(const Curve& cutoff, float resonance = 0.7f) const;
    [[nodiscard]] Sound bandPass(const Curve& centre, float resonance = 2) const;
    [[nodiscard]] Sound overdriven(float drive) const;
    // Plays it faster, and so higher.
    [[nodiscard]] Sound pitched(float ratio) const;

    // Arrangement.
    [[nodiscard]] Sound delayed(float delay) const;
    [[nodiscard]] Sound repeated(int count, float interval) const;
    // Adds a tail of echoes that lasts `tail`.
    [[nodiscard]] Sound reverberant(float tail, float amount = 0.3f) const;
    // Blends its end into its beginning, so that it repeats without a seam.
    [[nodiscard]] Sound looped(float overlap = 0.25f) const;
};

// Mixes two sounds, and sets a layer's level.
[[nodiscard]] Sound operator+(const Sound& a, const Sound& b);
[[nodiscard]] Sound operator*(const Sound& sound, float level);

[[nodiscard]] Sound sine(float seconds, const Curve& frequency);
[[nodiscard]] Sound saw(float seconds, const Curve& frequency);
[[nodiscard]] Sound square(float seconds, const Curve& frequency);
[[nodiscard]] Sound noise(float seconds);
// Sparse random clicks, about `rate` a second: rain, fire, falling grit.
[[nodiscard]] Sound crackle(float seconds, const Curve& rate);
// A struck piece of metal.
[[nodiscard]] Sound clang(float seconds, float frequency);

// Who is speaking: each role has a voice of its own.
enum class Speaker { Marine, YoungMarine, Sergeant, Corporal, Medic, Commander, Miner, Engineer, Pilot, Computer };
// The words as they would sound in the room.
[[nodiscard]] Sound speech(Speaker speaker, const std::string& words);
// Any sound as it comes out of a radio, between the clicks of the key.
[[nodiscard]] Sound overRadio(const Sound& sound);

// The recipes, by the names that AudioClip::named takes.
class SoundBank {
public:
    struct Recipe {
        // The baked clip's peak level, below 1.
        float peak;
        std::function<Sound()> make;
    };

    void add(const std::string& name, float peak, std::function<Sound()> make);
    // A spoken line over the radio.
    void addLine(const std::string& name, Speaker speaker, const std::string& words);

    [[nodiscard]] const std::map<std::string, Recipe>& recipes() const { return byName; }

private:
    std::map<std::string, Recipe> byName;
};

// Makes a recipe's noise depend on its name alone, so that every build bakes the same samples.
void seedNoise(const std::string& name);

} // namespace lw::synth
