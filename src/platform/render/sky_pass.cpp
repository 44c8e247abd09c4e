/*
 * Draws the sky in one triangle over the whole view, whose shader works out a ray for each pixel
 * and mixes haze, sun, stars and clouds along it. The cloud texture is made once on the processor
 * and must tile, because the shader reads it far outside 0 to 1. Drawing needs an atmosphere in
 * the lighting, which the caller checks first.
 */
#include "platform/render/sky_pass.h"

#include "engine/core/random.h"
#include "engine/graphics/atmosphere.h"
#include "engine/scene/time.h"

namespace lw {
namespace {

constexpr int NOISE_SIDE = 256;
// Repeats of the cloud texture a second.
constexpr float CLOUD_DRIFT = 0.003f;

// A ray at or below the horizon has height 0, which makes the haze 1 and aboveHaze 0, so it shows
// the plain horizon colour. With openSpace at 1 the height is taken from both halves of the sky
// and nothing fades towards the horizon.
constexpr std::string_view FRAGMENT_SHADER = R"(
in vec2 point;
uniform vec3 right, up, forward, zenith, horizon, cloudColor, towardsSun, sunColor;
uniform float clouds, stars, discSize, drift, pixelAngle, openSpace;
uniform sampler2D cloudNoise;
out vec4 result;

vec3 scatter(vec3 cell) {
    cell = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    cell += dot(cell, cell.yxz + 33.33);
    return fract((cell.xxy + cell.yxx) * cell.zyx);
}

float starlight(vec3 ray) {
    const float CELLS = 46.0;
    vec3 cell = floor(ray * CELLS);
    vec3 chance = scatter(cell);
    float away = distance(ray, normalize(cell + 0.25 + 0.5 * chance)) / pixelAngle;
    float brightness = fract(chance.x * 37.0);
    return clamp(0.8 + brightness * 0.7 - away, 0.0, 1.0) * brightness * brightness;
}

void main() {
    vec3 ray = normalize(forward + right * point.x + up * point.y);
    float height = mix(max(ray.y, 0.0), abs(ray.y), openSpace);
    float aboveHaze = max(smoothstep(0.0, 0.2, height), openSpace);
    float haze = 1.0 - height;
    haze *= haze;
    vec3 color = mix(zenith, horizon, haze * haze);

    float fromSun = distance(ray, towardsSun) / discSize;
    float disc = clamp((1.0 - fromSun) * discSize / pixelAngle, 0.0, 1.0);
    float glare = 0.5 / (1.0 + fromSun * fromSun * 0.12);
    color += (sunColor * glare + disc * 0.75 + starlight(ray) * stars * vec3(0.9, 0.95, 1.0)) * aboveHaze;

    // Clouds are cut into two flat tones, to sit with the faceted land.
    float density = texture(cloudNoise, ray.xz / (height + 0.22) * vec2(0.14, 0.3) + drift).r - 0.78 + clouds * 0.5;
    float cover = smoothstep(0.0, 0.025, density) * 0.3 + smoothstep(0.08, 0.105, density) * 0.3;
    cover = mix(cover, smoothstep(-0.2, 0.3, density) * 0.6, openSpace);
    result = vec4(mix(color, cloudColor + sunColor * glare, cover * aboveHaze * (1.0 - disc * 0.7)), 1);
})";

// Smooth noise that repeats after `period` cells.
float tilingNoise(Vec2 point, int period) {
    const glm::ivec2 cell(point);
    const Vec2 weight = glm::smoothstep(0.0f, 1.0f, point - Vec2(cell));
    const auto at = [&](int dx, int dy) {
        // The modulo makes the last cell blend into the first: with a period of 6, cell 5 has cell
        // 0 as its right neighbour. The period is part of the seed, so that each layer has its own
        // pattern.
        return Random(std::uint64_t((period * 1000 + (cell.x + dx) % period) * 1000 + (cell.y + dy) % period)).value();
    };
    return lerp(lerp(at(0, 0), at(1, 0), weight.x), lerp(at(0, 1), at(1, 1), weight.x), weight.y);
}

// Four layers, each half as strong as the one before: 3.2 over 6, 12, 24 and 48 gives about 0.53,
// 0.27, 0.13 and 0.07, which add up to 1.
std::vector<std::uint8_t> cloudPixels() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < NOISE_SIDE; ++y)
        for (int x = 0; x < NOISE_SIDE; ++x) {
            float density = 0;
            for (const int period : {6, 12, 24, 48})
                density += tilingNoise(Vec2(x, y) * float(period) / float(NOISE_SIDE), period) * 3.2f / float(period);
            pixels.push_back(std::uint8_t(clamp01(density) * 255));
        }
    return pixels;
}

} // namespace

SkyPass::SkyPass() : program(Gl::COVERING_TRIANGLE, FRAGMENT_SHADER), cloudNoise({NOISE_SIDE, NOISE_SIDE}, GL_R8) {
    cloudNoise.upload(GL_RED, cloudPixels().data());
    cloudNoise.setParameter(GL_TEXTURE_WRAP_S, GL_REPEAT);
    cloudNoise.setParameter(GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void SkyPass::draw(const View& view, const Lighting& lighting, FrameCost& cost) const {
    const Atmosphere& air = *lighting.atmosphere;
    const Vec2 spread = view.camera.halfExtentAt(1);
    // Where there is no air to make fog, there is sky below as well.
    const bool isOpenSpace = air.fogEnd <= air.fogStart;
    // The height of the view's highest corner ray. Looking down with forward.y -0.8, up.y 0.6, a
    // level right and a spread.y of 0.5 gives -0.5, so no sky is in sight, and the fog colour that
    // the target was cleared to stays.
    const float highestRay = view.forward.y + std::abs(view.up.y) * spread.y + std::abs(view.right.y) * spread.x;
    if (highestRay <= 0 && !isOpenSpace)
        return;

    program.use();
    program.set("right", view.right * spread.x);
    program.set("up", view.up * spread.y);
    program.set("forward", view.forward);
    program.set("zenith", rgbOf(air.zenith) + lighting.flash * 0.2f);
    program.set("horizon", lighting.fogColor);
    program.set("cloudColor", rgbOf(air.cloudColor) + lighting.flash);
    program.set("towardsSun", lighting.towardsSun);
    program.set("sunColor", lighting.sunLight);
    program.set("clouds", air.clouds);
    program.set("stars", air.stars);
    // Kept above zero because the shader divides by it.
    program.set("discSize", radians(std::max(air.discSize, 0.01f)));
    // The drift can jump from 1 back to 0 unseen, since the texture repeats after exactly 1.
    program.set("drift", glm::fract(Time::now() * CLOUD_DRIFT));
    // The width of a pixel at distance 1, close to its angle, by which the shader softens the
    // sun's rim and sizes the stars.
    program.set("pixelAngle", 1 / view.pixelsPerUnit(1));
    program.set("openSpace", isOpenSpace ? 1.0f : 0.0f);
    cloudNoise.bind();
    Gl::drawCoveringTriangle(cost);
}

} // namespace lw
