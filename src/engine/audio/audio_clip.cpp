/*
 * Finds baked sounds by name and hands out clips that are mere pointers to shared entries. named()
 * looks only at the file's size, from which length() follows; the samples stay on disk until
 * readSamples().
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

#include <cstring>
#include <map>

namespace lw {
namespace {

// The baking tool writes plain 16-bit WAV files, whose samples follow a header of this size.
constexpr std::size_t WAV_HEADER_SIZE = 44;

} // namespace

struct AudioClip::Entry {
    std::string name;
    std::filesystem::path path;
    std::size_t sampleCount = 0;
};

AudioClip AudioClip::named(std::string_view name) {
    // Clips point into this map, whose nodes do not move as it grows. One entry for each name also
    // makes two clips of the same sound compare equal.
    static std::map<std::string, Entry, std::less<>> entries;
    auto known = entries.find(name);
    if (known == entries.end()) {
        const std::filesystem::path path = assetPath(fmt::format("sounds/{}.wav", name));
        std::error_code failure;
        const std::size_t size = std::filesystem::file_size(path, failure);
        // A failed lookup is not remembered, so asking again looks and logs again.
        if (failure || size <= WAV_HEADER_SIZE) {
            Log::error("there is no sound {}", path.string());
            return {};
        }
        // A file of 44144 bytes holds 22050 samples, which is one second.
        known = entries.emplace(name, Entry{std::string(name), path, (size - WAV_HEADER_SIZE) / 2}).first;
    }
    AudioClip clip;
    clip.entry = &known->second;
    return clip;
}

std::string_view AudioClip::name() const {
    return entry ? std::string_view(entry->name) : "";
}

float AudioClip::length() const {
    return entry ? static_cast<float>(entry->sampleCount) / SAMPLE_RATE : 0;
}

std::vector<std::int16_t> AudioClip::readSamples() const {
    const auto file = entry ? readFile(entry->path) : std::nullopt;
    // Checked afresh, as the file may have changed since named() measured it; at least one whole
    // sample is needed.
    if (!file || file->size() < WAV_HEADER_SIZE + 2)
        return {};
    std::vector<std::int16_t> samples((file->size() - WAV_HEADER_SIZE) / 2);
    std::memcpy(samples.data(), file->data() + WAV_HEADER_SIZE, samples.size() * 2);
    return samples;
}

} // namespace lw
