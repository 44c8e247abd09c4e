#include "engine/graphics/light.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/terrain/terrain.h"
#include "platform/render/blended_pass.h"

namespace lw {
namespace {

constexpr Vec3 DISC_MIN{-1, -1, 0};
constexpr Vec3 DISC_MAX{1, 1, 0};
constexpr Vec3 AS_RING{0, 0, 1};
// A soft disc looks smaller than it is.
constexpr float SOFT_EDGE = 1.25f;
// A thinner particle is drawn this wide and fainter, so that it does not flicker.
constexpr float LEAST_HALF_PIXELS = 1.1f;
// Smoke and dust take the light of the day, and this much more so that they still show at night.
constexpr float PARTICLE_GLOW = 0.12f;
constexpr float BEAM_BRIGHTNESS = 0.2f;

// The same point of the picture, nearer the eye, so that a sprite is not cut by the ground that it stands on. Returns
// the factor by which the sprite must shrink to look as large as before.
float bringForward(Vec3& point, float by, const View& view) {
    if (view.camera.orthographic) {
        point -= view.forward * by;
        return 1;
    }
    const float share = std::min(by / std::max(distance(point, view.eye), 0.01f), 0.5f);
    point = lerp(point, view.eye, share);
    return 1 - share;
}

} // namespace

void BlendedPass::addParticles(ParticleSystem& system, const View& view, const Lighting& lighting) {
    const Bounds bounds = system.bounds();
    if (!system.isPlaying() || !view.frustum.touches({bounds.centre(), length(bounds.size()) / 2}))
        return;

    const Vec3 daylight = glm::min(lighting.skyLight + lighting.sunLight * 0.6f + PARTICLE_GLOW, 1.0f);
    const Vec3 light = system.settings.additive ? Vec3(1) : daylight;
    const bool trails = system.settings.localSpace && view.carries(system.object());
    for (Particle particle : system.particles()) {
        if (trails)
            particle.position = view.trail * Vec4(particle.position, 1);
        const float reach = particle.size + length(particle.velocity) * system.settings.streakSeconds;
        if (particle.color.a <= 0 || particle.size <= 0 || !view.frustum.touches({particle.position, reach}))
            continue;
        const float fog = lighting.fogAt(distance(view.eye, particle.position));
        addParticle(particle, system, {rgbOf(particle.color) * light, particle.color.a * (1 - fog)}, view);
    }
    closeRun({.depth = view.depthOf(system.position())});
}

void BlendedPass::addParticle(const Particle& particle, const ParticleSystem& system, Vec4 color, const View& view) {
    const float trueHalf = particle.size / 2 * SOFT_EDGE;
    float half = std::max(trueHalf, LEAST_HALF_PIXELS / view.pixelsPerUnit(view.depthOf(particle.position)));
    color.a *= std::sqrt(trueHalf / half);
    const PackedColor painted = paint(color, system.settings.additive);

    Vec3 centre = particle.position;
    switch (system.settings.look) {
    case ParticleLook::Round:
        half *= bringForward(centre, trueHalf * 0.8f, view);
        addQuad(centre, view.right * half, view.up * half, painted, DISC_MIN, DISC_MAX);
        break;
    case ParticleLook::Streak: {
        const Vec3 travel = particle.velocity * system.settings.streakSeconds;
        const Vec3 across = normalized(cross(travel, view.towardsEye(centre)));
        const Vec3 along = travel / 2.0f + normalized(cross(view.towardsEye(centre), across)) * half;
        addQuad(centre - travel / 2.0f, across * half, along, painted, DISC_MIN, DISC_MAX);
        break;
    }
    case ParticleLook::Flake: {
        const float turn = radians(particle.rotation);
        const Vec3 along = (view.right * std::cos(turn) + view.up * std::sin(turn)) * half * 0.7f;
        const Vec3 across = cross(view.forward, along) * (0.6f + 0.35f * std::sin(turn * 1.7f)) + along * 0.3f;
        addQuad(centre, along, across, painted, ORIGIN, ORIGIN);
        break;
    }
    case ParticleLook::Ring:
        addQuad(centre, WORLD_RIGHT * half, WORLD_FORWARD * half, painted, DISC_MIN + AS_RING, DISC_MAX + AS_RING);
        break;
    }
}

void BlendedPass::addGlare(const Lamp& lamp, const View& view) {
    const Light& light = *lamp.source;
    if (light.halo <= 0 || !view.shows(light.object()))
        return;
    const float facing = dot(lamp.direction, normalized(view.towardsEye(lamp.position)));
    const float strength = light.kind == Light::Spot ? lerp(0.3f, 1.0f, facing + 0.4f) : 1;
    Vec3 centre = lamp.position;
    const float radius = light.halo * bringForward(centre, light.halo, view);
    for (const auto& [size, brightness] : {std::pair(1.0f, 0.22f), std::pair(0.36f, 0.6f)})
        addQuad(centre, view.right * radius * size, view.up * radius * size,
                paint({lamp.color, brightness * strength}, true), DISC_MIN, DISC_MAX);
    closeRun({.depth = view.depthOf(centre)});
}

// A fan from the lamp, turned about its axis to face the eye, that has faded out by the time it meets the ground.
void BlendedPass::addBeam(const Lamp& lamp, const View& view) {
    const Light& light = *lamp.source;
    if (light.kind != Light::Spot || light.beam <= 0 || !view.shows(light.object()))
        return;
    const float height = std::max(lamp.position.y - Terrain::groundHeight(lamp.position), 1.0f);
    const float reach = std::min(lamp.range * 0.7f, height / std::max(-lamp.direction.y, 0.01f));
    const Vec3 aside = cross(lamp.direction, normalized(view.towardsEye(lamp.position)));
    const Vec3 halfWidth = normalized(aside) * reach * std::tan(std::acos(lamp.coneEdge)) * 0.8f;
    const Vec3 end = lamp.position + lamp.direction * reach;

    // Seen end on, the fan would be a line.
    const float brightness = light.beam * BEAM_BRIGHTNESS * smoothStep(0.1f, 0.6f, length(aside));
    constexpr int BLADES = 8;
    constexpr PackedColor DARK{0, 0, 0, 0};
    for (int blade = 0; blade < BLADES; ++blade) {
        const float from = 2.0f * float(blade) / BLADES - 1;
        const float to = from + 2.0f / BLADES;
        vertices.insert(vertices.end(), {{lamp.position, ORIGIN, paint({lamp.color, brightness}, true)},
                                         {end + halfWidth * from, {from, 0, 0}, DARK},
                                         {end + halfWidth * to, {to, 0, 0}, DARK}});
    }
    closeRun({.depth = view.depthOf(lamp.position)});
}

} // namespace lw
