/*
 * Draws a camera's picture over the viewport with one covering triangle and a fragment shader
 * built for just the effects that show. The time gives a field number, the field gives a glitch,
 * and the view and the glitch give a string of #defines. That string is both the key of the
 * program cache and the text put before the shader, so equal strings share a program. All
 * randomness is seeded from the field number, so frames within one field get the same static.
 */
#include "platform/render/finishing_pass.h"

#include "engine/core/random.h"
#include "engine/scene/time.h"

namespace lw {
namespace {

// Static and glitches change this many times a second, as a video signal would.
constexpr float FIELD_RATE = 24;
// A glitch lasts for this many fields, and at full intensity this share of such spells has one.
constexpr std::uint64_t GLITCH_FIELDS = 3;
// A spell is 3 fields of 1/24 s, so there are eight a second: at full intensity about one tear a
// second, and one jump in some four seconds.
constexpr float GLITCH_CHANCE = 0.12f;
constexpr float FLIP_CHANCE = 0.03f;

// The glitch bends uv before the picture is read; the other effects then work on the colour, in
// this order. Static takes over with the sixth power of noise: at 0.5 it hides 1/64 of the
// picture, at 1 all of it. In a corner `outwards` is 1, so a full vignette halves the light there.
constexpr std::string_view FRAGMENT_SHADER = R"(
in vec2 point;
uniform sampler2D picture;
uniform vec2 texel, seed;
uniform float noise, green, television, vignette, lineHeight, roll, flip;
// The height of the torn band's middle, half its thickness, and how far it is torn.
uniform vec3 tear;
out vec4 result;

float scatter(vec2 cell) {
    vec3 mixed = fract(cell.xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

vec4 pictureAt(vec2 uv) {
#ifdef SMOOTH_EDGES
    // Finds which way an edge runs from the brightness of the pixel and of two neighbours, and blurs along it.
    // Nearest fetches cost less than filtered ones, and must keep to the picture.
    ivec2 last = textureSize(picture, 0) - 1;
    ivec2 centre = clamp(ivec2(uv / texel), ivec2(0), last);
    float a = texelFetch(picture, centre, 0).g;
    float b = texelFetch(picture, min(centre + ivec2(1, 0), last), 0).g;
    float c = texelFetch(picture, min(centre + ivec2(0, 1), last), 0).g;
    vec2 along = vec2(c - a, a - b);
    along *= texel * 0.55 / (max(abs(along.x), abs(along.y)) + 0.012);
    return (texture(picture, uv + along) + texture(picture, uv - along)) * 0.5;
#else
    return texture(picture, uv);
#endif
}

void main() {
    vec2 uv = point * 0.5 + 0.5;
#ifdef GLITCH
    float torn = step(abs(uv.y - tear.x), tear.y);
    uv.x += torn * tear.z * (scatter(vec2(floor(uv.y * 70.0), seed.x)) - 0.4);
    uv.y = fract(uv.y + flip);
#endif
    vec4 source = pictureAt(uv);
    vec3 color = source.rgb;
#ifdef GLITCH
    color *= 1.0 + torn * tear.z * vec3(-5.0, 4.0, 7.0);
#endif
#ifdef NOISE
    float speck = scatter(floor(gl_FragCoord.xy / lineHeight) + seed);
    float drowned = noise * noise;
    color = mix(color + (speck - 0.5) * noise * 0.2, vec3(speck * 0.7), drowned * drowned * drowned);
#endif
#ifdef GREEN_SCREEN
    float level = clamp(dot(color, vec3(0.36, 0.55, 0.2)), 0.0, 1.0);
    level *= 1.45 - 0.5 * level;
    color = mix(color, vec3(0.02, 0.06, 0.03) + level * vec3(0.16, 0.9, 0.32) + level * level * vec3(0.5, 0, 0.35), green);
#endif
#ifdef TELEVISION
    float line = abs(fract(gl_FragCoord.y / (3.0 * lineHeight)) - 0.5);
    float band = max(1.0 - abs(fract(uv.y + roll) - 0.5) * 9.0, 0.0);
    color *= 1.0 + television * (0.035 - line * 0.14 + band * 0.025);
#endif
#ifdef VIGNETTE
    float outwards = dot(point, point) * 0.5;
    color *= 1.0 - vignette * outwards * (0.2 + 0.3 * outwards);
#endif
    result = vec4(color, source.a);
})";

// A tear across the picture, and a jump of all of it. Most fields have neither.
struct Glitch {
    // The height of the torn band's middle, half its thickness, and how far it is torn.
    Vec3 tear{};
    float flip = 0;

    // The tear's height and thickness are drawn even when there is no tear, so its strength, z,
    // has to tell.
    [[nodiscard]] bool isSeen() const { return tear.z != 0 || flip != 0; }
};

// Fields 6, 7 and 8 all seed with 2, so a glitch keeps its place and strength for three fields,
// while the seed that draw() sets per field still reshuffles the torn rows.
Glitch glitchOf(const View& view, std::uint64_t field) {
    Random spell(field / GLITCH_FIELDS);
    const float intensity = view.effects[ImageEffect::Glitch];
    const bool tears = spell.value() < intensity * GLITCH_CHANCE;
    const bool flips = spell.value() < view.flipIntensity * FLIP_CHANCE;
    Glitch glitch;
    // Braces evaluate their calls from left to right, which keeps the height and thickness the
    // same for a given seed.
    glitch.tear = {spell.value(), spell.range(0.01f, 0.07f), tears ? 0.008f + 0.025f * intensity : 0};
    glitch.flip = flips ? spell.range(-0.06f, 0.06f) * view.flipIntensity : 0.0f;
    return glitch;
}

// The glitch's code is left out of the fields that show none.
std::string definesFor(const View& view, bool smoothEdges, const Glitch& glitch) {
    // The fixed order gives each set of effects a single spelling, and so a single program.
    static constexpr std::array<std::pair<ImageEffect::Kind, std::string_view>, 5> NAMES{{
        {ImageEffect::Noise, "NOISE"},
        {ImageEffect::GreenScreen, "GREEN_SCREEN"},
        {ImageEffect::Television, "TELEVISION"},
        {ImageEffect::Glitch, "GLITCH"},
        {ImageEffect::Vignette, "VIGNETTE"},
    }};
    std::string defines = smoothEdges ? "#define SMOOTH_EDGES\n" : "";
    for (const auto& [kind, name] : NAMES)
        if (view.effects[kind] > 0 && (kind != ImageEffect::Glitch || glitch.isSeen()))
            defines.append("#define ").append(name).append("\n");
    return defines;
}

} // namespace

void FinishingPass::draw(const View& view, const Gl::Target& picture, bool smoothEdges, FrameCost& cost) {
    const auto field = static_cast<std::uint64_t>(Time::unscaledNow() * FIELD_RATE);
    const Glitch glitch = glitchOf(view, field);
    const std::string defines = definesFor(view, smoothEdges, glitch);
    // Compiles on the first use of a combination and finds it again afterwards. A Program can't be
    // copied or moved, so it is built in place in the map.
    const Gl::Program& program =
        programs.try_emplace(defines, Gl::COVERING_TRIANGLE, FRAGMENT_SHADER, defines).first->second;
    Random random(field);

    program.use();
    program.set("texel", 1.0f / Vec2(picture.size().width, picture.size().height));
    program.set("seed", Vec2{random.rangeInt(0, 1000), random.rangeInt(0, 1000)});
    // Effects that were compiled out have no uniform to receive their value, and setting it then
    // does nothing.
    program.set("noise", view.effects[ImageEffect::Noise]);
    program.set("green", view.effects[ImageEffect::GreenScreen]);
    program.set("television", view.effects[ImageEffect::Television]);
    program.set("vignette", view.effects[ImageEffect::Vignette]);
    program.set("lineHeight", std::max(1.0f, std::round(view.pictureHeight / View::REFERENCE_HEIGHT)));
    // One roll takes about nine seconds. The shader takes the fraction again after adding it, so
    // the step from 1 back to 0 is not seen.
    program.set("roll", glm::fract(Time::unscaledNow() * 0.11f));
    program.set("tear", glitch.tear);
    program.set("flip", glitch.flip);
    // The sampler is never set, and so reads its default, unit 0.
    picture.texture().bind();
    Gl::drawCoveringTriangle(cost);
}

} // namespace lw
