/*
 * Works out the light, lamps and fog of one view, all in the constructor, whose order matters. The
 * suns come after the atmosphere and yield a flash that brightens sky and ground; the lamps are
 * then dimmed according to that daylight, and the fog's colour takes in the flash too. A camera
 * with studio light gets fixed values and none of the later steps. chooseLamps() then narrows the
 * gathered lamps down for a single model.
 */
#include "platform/render/lighting.h"

#include "engine/graphics/atmosphere.h"
#include "engine/graphics/light.h"
#include "engine/scene/scene_object.h"

namespace lw {
namespace {

constexpr std::size_t LAMPS_ON_SMALL_MODEL = 3;
constexpr std::size_t LAMPS_ON_LARGE_MODEL = 10;
constexpr float LARGE_MODEL_RADIUS = 15;
// How far a camera with the fog effect sees.
constexpr float FOG_EFFECT_DISTANCE = 220;
constexpr Vec3 STUDIO_SKY_LIGHT{0.52f, 0.58f, 0.64f};
constexpr Vec3 STUDIO_KEY_LIGHT{0.8f, 0.74f, 0.64f};
// In the camera's space.
constexpr Vec3 TOWARDS_STUDIO_KEY{-0.55f, 0.6f, -0.6f};

// Saturates, as film does: 8 gives 1.3, and nothing gives more than twice that.
float brightnessOf(float intensity) {
    return 2.6f * intensity / (intensity + 8);
}

} // namespace

Lighting::Lighting(const View& view) : atmosphere(view.camera.hasStudioLight ? nullptr : Atmosphere::current()) {
    if (view.camera.hasStudioLight) {
        skyLight = STUDIO_SKY_LIGHT;
        groundLight = STUDIO_SKY_LIGHT * 0.5f;
        sunLight = STUDIO_KEY_LIGHT;
        // Turned from the camera's space into the world's, so the key light follows the camera.
        towardsSun = view.camera.object().rotation() * normalize(TOWARDS_STUDIO_KEY);
        return;
    }
    if (atmosphere) {
        skyLight = rgbOf(atmosphere->skyLight);
        groundLight = rgbOf(atmosphere->groundLight);
        pallor = atmosphere->pallor;
    }
    gatherSuns();
    skyLight += flash + view.camera.extraLight;
    groundLight += (flash + view.camera.extraLight) * 0.5f;
    gatherLamps(view);
    chooseFog(view);
}

// The strongest sun becomes the sunlight, and the first one wins a tie. The others add half their
// light to the flash, which has no direction.
void Lighting::gatherSuns() {
    float brightest = 0;
    for (const Light* light : Light::live()) {
        if (light->kind != Light::Sun || light->intensity <= 0)
            continue;
        Vec3 color = rgbOf(light->color) * light->intensity;
        if (light->intensity > brightest) {
            brightest = light->intensity;
            towardsSun = -light->object().forward();
            // Puts the former sun's light into `color`, so that it joins the flash below: after
            // suns of 1 and 3, the 3 is the sunlight and the 1 adds 0.5.
            std::swap(color, sunLight);
        }
        flash += color * 0.5f;
    }
}

void Lighting::gatherLamps(const View& view) {
    // The brighter the day, the less a lamp is noticed.
    const float daylight = dot(ambientOn(WORLD_UP) + sunOn(WORLD_UP), Vec3(0.3f, 0.55f, 0.15f));
    // Lamps keep their full strength up to a daylight of 0.6 and drop to 0.3 of it from 1.05 on.
    const float contrast = lerp(1.0f, 0.3f, smoothStep(0.6f, 1.05f, daylight));
    for (const Light* light : Light::live()) {
        // The range must be above zero, because it is divided by later.
        if (light->kind == Light::Sun || light->intensity <= 0 || light->range <= 0 ||
            !view.frustum.touches({light->position(), light->range}))
            continue;
        const bool isSpot = light->kind == Light::Spot;
        const float halfAngle = radians(std::clamp(light->spotAngle, 2.0f, 170.0f)) / 2;
        // The cone is kept as cosines: a spot of 90 degrees has its edge at cos 45 = 0.71 and its
        // core at cos 22.5 = 0.92. For other lamps -3 and -2 lie below any cosine, so they pass
        // every cone test.
        lamps.push_back({light, light->position(), light->object().forward(),
                         rgbOf(light->color) * brightnessOf(light->intensity) * contrast, light->range,
                         isSpot ? std::cos(halfAngle) : -3, isSpot ? std::cos(halfAngle * 0.5f) : -2});
    }
}

void Lighting::chooseFog(const View& view) {
    fogColor = (atmosphere ? rgbOf(atmosphere->horizon) : rgbOf(view.camera.background)) + flash * 0.3f;
    float end = atmosphere ? atmosphere->fogEnd : 0;
    fogStart = atmosphere ? atmosphere->fogStart : 0;
    if (view.effects[ImageEffect::Fog] > 0) {
        fogStart = 0;
        end = FOG_EFFECT_DISTANCE / view.effects[ImageEffect::Fog];
    }
    if (end <= fogStart || view.camera.orthographic)
        return;
    // The world must have faded away by the far plane, or its edge would show.
    end = std::clamp(view.camera.farClip, 1.0f, std::max(end, 1.0f));
    // Where the far plane pulls the end in, the start follows: an end of 300 with a start of 200
    // starts at 100. The end is at least 1, so the division below is never by zero.
    fogStart = std::min(fogStart, end / 3);
    fogRate = 1 / (end - fogStart);
}

// The pointers lead into `lamps`, so they last no longer than this Lighting.
void Lighting::chooseLamps(const Sphere& model, std::vector<const Lamp*>& chosen) const {
    const auto importance = [&](const Lamp* lamp) {
        const Vec3 offset = model.centre - lamp->position;
        const float away = length(offset);
        // Counts from the model's surface: at 7 from a lamp of range 10, a radius of 2 gives 0.5.
        // Beyond the range it is negative, and the lamp is dropped.
        const float nearness = 1 - std::max(away - model.radius, 0.0f) / lamp->range;
        // Twice the radius is allowed as slack, so that a model whose centre is outside the cone
        // can still catch its edge.
        const bool outsideCone = dot(offset, lamp->direction) + model.radius * 2 < lamp->coneEdge * away;
        return outsideCone ? 0 : nearness * (lamp->color.r + lamp->color.g + lamp->color.b);
    };
    chosen.clear();
    for (const Lamp& lamp : lamps)
        if (importance(&lamp) > 0)
            chosen.push_back(&lamp);

    const std::size_t most = model.radius > LARGE_MODEL_RADIUS ? LAMPS_ON_LARGE_MODEL : LAMPS_ON_SMALL_MODEL;
    if (chosen.size() > most) {
        // Moves the strongest to the front without sorting them, so the chosen lamps come in no
        // particular order.
        std::ranges::nth_element(chosen, chosen.begin() + std::ptrdiff_t(most), std::greater{}, importance);
        chosen.resize(most);
    }
}

} // namespace lw
