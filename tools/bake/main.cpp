// Turns the recipes of content/sounds into WAV files.

#include "content/sounds/sounds.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using namespace lw::synth;

// A clip that began or ended away from zero would click.
void softenEnds(Sound& sound) {
    constexpr std::size_t FADE_IN = 8, FADE_OUT = 160;
    const std::size_t count = sound.samples.size();
    // Sample 4 is halved (4 / 8), the one 40 from the end is quartered (40 / 160), and the first
    // and last become 0. No factor exceeds 1, so what bake has checked stays below 1.
    for (std::size_t i = 0; i < count; ++i)
        sound.samples[i] *= std::min({1.0f, float(i) / FADE_IN, float(count - 1 - i) / FADE_OUT});
}

Sound bake(const std::string& name, const SoundBank::Recipe& recipe) {
    // Seeded before make() draws any noise, and by name, so that a sound does not depend on which
    // were baked before it.
    seedNoise(name);
    Sound sound = recipe.make().normalised(recipe.peak);
    // A sample that is not a number fails this comparison too.
    if (sound.samples.empty() || !std::ranges::all_of(sound.samples, [](float sample) { return std::abs(sample) < 1; }))
        throw std::runtime_error(name + " is empty or clips");
    // A loop keeps its ends, since a fade would be heard as a dip at each repeat.
    if (!sound.isLoop)
        softenEnds(sound);
    return sound;
}

void writeWav(const std::filesystem::path& path, const Sound& sound) {
    std::string file;
    // WAV numbers go lowest byte first: 2036 in 4 bytes is F4 07 00 00.
    const auto number = [&](long value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file += static_cast<char>(value >> 8 * i);
    };
    constexpr long SAMPLE_BYTES = 2, FORMAT_SIZE = 16, PCM = 1, CHANNELS = 1;
    const long dataSize = std::ssize(sound.samples) * SAMPLE_BYTES;
    file += "RIFF";
    // The 36 bytes are the rest of the header: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's name and size. With 1000 samples this field holds 2036.
    number(36 + dataSize, 4);
    file += "WAVEfmt ";
    number(FORMAT_SIZE, 4);
    number(PCM, 2);
    number(CHANNELS, 2);
    number(lw::AudioClip::SAMPLE_RATE, 4);
    number(lw::AudioClip::SAMPLE_RATE * SAMPLE_BYTES, 4);
    number(SAMPLE_BYTES, 2);
    number(8 * SAMPLE_BYTES, 2);
    file += "data";
    number(dataSize, 4);
    for (const float sample : sound.samples)
        number(std::lround(sample * 32767), SAMPLE_BYTES);
    // Flushed before the test, so that a full disk is noticed here and not lost in the destructor.
    if (!(std::ofstream(path, std::ios::binary) << file << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::runtime_error("usage: longwatch-bake FOLDER");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    SoundBank bank;
    for (const auto addFamily : SOUND_FAMILIES)
        addFamily(bank);
    // The first recipe or file that fails ends the run, and the files already written stay.
    for (const auto& [name, recipe] : bank.recipes())
        writeWav(folder / (name + ".wav"), bake(name, recipe));
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
