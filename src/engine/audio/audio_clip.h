#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// One of the sounds baked at build time (see content/sounds), or none. Cheap to copy.
class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 22050;

    AudioClip() = default;
    // An unknown name logs an error and gives none.
    [[nodiscard]] static AudioClip named(std::string_view name);

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const AudioClip&) const = default;
    [[nodiscard]] std::string_view name() const;
    // In seconds; 0 for none.
    [[nodiscard]] float length() const;
    // Mono, read from the clip's file at each call.
    [[nodiscard]] std::vector<std::int16_t> readSamples() const;

private:
    struct Entry;
    const Entry* entry = nullptr;
};

} // namespace lw
