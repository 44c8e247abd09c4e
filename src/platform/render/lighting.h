#pragma once

#include "platform/render/view.h"

#include <vector>

namespace lw {

class Atmosphere;

[[nodiscard]] inline Vec3 rgbOf(Color color) {
    return {color.r, color.g, color.b};
}

// A point or spot light as it shines in this frame.
struct Lamp {
    const Light* source;
    Vec3 position;
    Vec3 direction;
    Vec3 color;
    float range;
    // The cosines of the angles at which a spot's light begins and is full. Both are below -1 for a point light.
    float coneEdge;
    float coneCore;

    // The ground map's shader does the same sum.
    [[nodiscard]] Vec3 lightOn(Vec3 point, Vec3 normal) const {
        const Vec3 offset = point - position;
        const float squared = dot(offset, offset) + 1e-4f;
        const float falloff = 1 - squared / (range * range);
        if (falloff <= 0)
            return {};
        const Vec3 ray = offset / std::sqrt(squared);
        const float cone = clamp01((dot(ray, direction) - coneEdge) / (coneCore - coneEdge));
        return color * (falloff * falloff * cone * cone * (3 - 2 * cone) * clamp01(0.45f - 0.65f * dot(ray, normal)));
    }
};

// All the light in one view.
struct Lighting {
    explicit Lighting(const View& view);

    const Atmosphere* atmosphere;
    Vec3 skyLight{0.55f, 0.58f, 0.64f};
    Vec3 groundLight{0.28f, 0.28f, 0.32f};
    Vec3 towardsSun = WORLD_UP;
    Vec3 sunLight{};
    // What the lesser suns add, such as a flash of lightning.
    Vec3 flash{};
    float pallor = 0;

    Vec3 fogColor{};
    float fogStart = 0;
    // The share of fog gained with each unit of distance.
    float fogRate = 0;

    // Those that reach into the view.
    std::vector<Lamp> lamps;

    [[nodiscard]] Vec3 ambientOn(Vec3 normal) const { return glm::mix(groundLight, skyLight, normal.y * 0.5f + 0.5f); }
    [[nodiscard]] Vec3 sunOn(Vec3 normal) const { return sunLight * std::max(dot(normal, towardsSun), 0.0f); }
    // A colour as it looks under the sky.
    [[nodiscard]] Vec3 paled(Vec3 color) const {
        return glm::mix(color, Vec3(dot(color, Vec3(0.36f, 0.52f, 0.18f))), pallor);
    }
    [[nodiscard]] float fogAt(float distance) const { return clamp01((distance - fogStart) * fogRate); }
    // Fills `chosen` with the few lamps that matter most to a model.
    void chooseLamps(const Sphere& model, std::vector<const Lamp*>& chosen) const;

private:
    void gatherSuns();
    void gatherLamps(const View& view);
    void chooseFog(const View& view);
};

} // namespace lw
