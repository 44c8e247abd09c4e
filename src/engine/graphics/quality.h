#pragma once

#include <array>
#include <string_view>

namespace lw {

// What the picture may cost. Nothing here changes how a game plays out.
struct Quality {
    enum class Anisotropy { Off, PerTexture, Forced };
    static constexpr std::array<std::string_view, 4> LEVEL_NAMES{"Fastest", "Simple", "Good", "Beautiful"};
    static constexpr int DEFAULT_LEVEL = 2;

    // The last level chosen.
    int level = DEFAULT_LEVEL;
    // Scales the distances at which models and terrain turn coarse.
    float detail = 1;
    // Without the sun's shadows there are still soft blobs.
    bool shadows = true;
    // 0 low to 3 very high.
    int shadowResolution = 1;
    // 0 for none, 2 for an edge filter, or 4 or 8 samples a pixel.
    int antiAliasing = 2;
    // How many times the pictures on models, and those that cameras draw into textures, are halved in size, 0 to 3.
    int textureLimit = 0;
    Anisotropy anisotropy = Anisotropy::PerTexture;
    // The level that Anisotropy::Forced uses, 1 to 16.
    int anisotropyLevel = 4;

    [[nodiscard]] static Quality& current();
    // Sets the detail, the shadows and the anti-aliasing to that level's.
    void setLevel(int newLevel);
};

} // namespace lw
