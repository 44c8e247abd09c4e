/*
 * Builds explosions, fires, smoke, muzzle flashes, lamps and sound sources from fixed recipes,
 * many of whose numbers scale with a radius or size from the caller. The larger effects are put
 * together from small helpers: addEffectChild makes a child on the effects layer, addEmitter gives
 * such a child a particle system, and addLamp hangs a light. Once built, the parts run by
 * themselves, except that BlastLight follows its fireball from frame to frame. Both kinds of sound
 * are made by addConsoleSound.
 */
#include "content/templates/effects.h"

#include "content/models/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/behaviour.h"
#include "game/control/sound_effects_manager.h"
#include "game/layers.h"

namespace lw {
namespace {

constexpr Color WHITE_HOT = Color::hex(0xfff3cf), EMBER = Color::hex(0xb3280c), DUST = Color::hex(0x8a7561);

// Lights the surroundings for as long as the particles on the same object are being emitted, dying away meanwhile.
class BlastLight : public Behaviour {
public:
    Ref<ParticleSystem> fireball;
    Ref<Light> light;

private:
    // At this rate a flash is dark 14 / 32 = 0.44 seconds after its peak, which is later than the
    // end of the fireball's 0.15 seconds of emission.
    static constexpr float PEAK = 14, FADE_PER_SECOND = 32;

    void onEnable() override { wasEmitting = false; }
    void frame() override {
        const bool isEmitting = fireball->isEmitting();
        // Only the frame in which emission starts jumps to the peak, so a replay flashes at full
        // strength however dim the light has become. Later frames fade: at 60 a second, the next
        // one has 14 - 32 / 60 = 13.47.
        light->intensity =
            isEmitting && !wasEmitting ? PEAK : moveTowards(light->intensity, 0, FADE_PER_SECOND * Time::frameTime());
        light->setEnabled(light->intensity > 0);
        wasEmitting = isEmitting;
    }

    bool wasEmitting = false;
};

SceneObject& addEffectChild(SceneObject& parent, std::string name, Vec3 position = ORIGIN) {
    return parent.addChild(std::move(name), position).setLayer(Layer::EFFECTS);
}

ParticleSystem& addEmitter(SceneObject& parent, std::string name, ParticleSettings settings) {
    return addEffectChild(parent, std::move(name)).add<ParticleSystem>(std::move(settings));
}

void addFireball(SceneObject& object, float radius) {
    // The second burst, at 0.07 seconds, has to fall within the duration of 0.15. Gravity is
    // negative, so the puffs rise, and the last colour has no alpha, so they fade out instead of
    // vanishing.
    auto& fireball = addEmitter(object, "fireball",
                                {.duration = 0.15f,
                                 .bursts = {{0, 9}, {0.07f, 5}},
                                 .shape = EmitterShape::cone(85, radius * 0.2f, WORLD_UP),
                                 .lifetime = {0.3f, 0.65f},
                                 .speed = {radius * 1.2f, radius * 3},
                                 .gravity = -radius,
                                 .drag = 5,
                                 .size = {radius * 0.7f, radius * 1.1f},
                                 .growth = 1.7f,
                                 .colors = {Paint::AMBER.withAlpha(0.6f), Paint::FLAME.withAlpha(0.45f),
                                            EMBER.withAlpha(0.35f), EMBER.withAlpha(0)},
                                 .additive = true});
    auto& blastLight = fireball.object().add<BlastLight>();
    blastLight.fireball = fireball;
    // The lamp starts at zero intensity and stays dark until BlastLight raises it. For a radius of
    // 6 it hangs 4.2 units up and reaches 21.
    blastLight.light = addLamp(fireball.object(), "flash", {0, radius * 0.7f, 0}, Paint::FLAME, 0, radius * 3.5f);
}

void addDebris(SceneObject& object, float radius) {
    addEmitter(object, "sparks",
               {.duration = 0.1f,
                .bursts = {{0, 18}},
                .shape = EmitterShape::cone(70, 0, WORLD_UP),
                .lifetime = {0.35f, 0.9f},
                .speed = {radius * 2, radius * 5},
                .gravity = 45,
                .drag = 1.2f,
                .size = 0.4f,
                .colors = {WHITE_HOT, Paint::FLAME, EMBER.withAlpha(0)},
                .look = ParticleLook::Streak,
                .additive = true});
    // Speed and gravity are fixed, unlike the speed of the sparks, so a bigger blast throws its
    // clods no faster. Their largest size does follow the radius: 1.02 for a radius of 6.
    addEmitter(object, "clods",
               {.duration = 0.1f,
                .bursts = {{0, 10}},
                .shape = EmitterShape::cone(45, radius * 0.2f, WORLD_UP),
                .lifetime = {0.8f, 1.3f},
                .speed = {18, 34},
                .gravity = 50,
                .size = {0.5f, 0.6f + radius * 0.07f},
                .colors = {Paint::ROCK},
                .spin = {-400, 400},
                .look = ParticleLook::Flake});
    addEffectChild(object, "shockWave", {0, 1, 0})
        .add<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                              .bursts = {{0, 1}},
                                              .lifetime = 0.45f,
                                              .size = radius * 0.5f,
                                              .growth = 6,
                                              .colors = {DUST.shaded(1.5f).withAlpha(0.7f), DUST.withAlpha(0)},
                                              .look = ParticleLook::Ring});
}

void buildMuzzleFlame(MeshBuilder& b) {
    b.glow(WHITE_HOT).fadeTo(Paint::FLAME.withAlpha(0.3f), ORIGIN, {0, 0, 1.2f});
    // The two solids share the radius 0.17 at z = 0.3 and so meet without a step. The tip at 1.2
    // is also where the glow above ends, so the two lengths change together.
    b.limb(ORIGIN, {0, 0, 0.3f}, 0.04f, 0.17f, 4).cone({0, 0, 0.3f}, {0, 0, 1.2f}, 0.17f, 4);
}

} // namespace

ParticleSystem& addExplosion(SceneObject& object, float radius) {
    addFireball(object, radius);
    addDebris(object, radius);
    // This smoke is on the object itself, so its layer is left to the caller. The duration has to
    // outlast every part: smoke born at 0.08 seconds lives 2.2 at most and is gone by 2.28, and
    // the clods, the longest-lived of the children, are gone by about 1.4.
    return object.add<ParticleSystem>(ParticleSettings{
        .duration = 2.4f,
        .bursts = {{0.08f, 7}},
        .shape = EmitterShape::cone(75, radius * 0.3f, WORLD_UP),
        .lifetime = {1.3f, 2.2f},
        .speed = {radius * 0.5f, radius * 1.3f},
        .gravity = -radius * 0.35f,
        .drag = 2,
        .size = {radius * 0.6f, radius * 0.9f},
        .growth = 2,
        .colors = {Paint::SOOT.withAlpha(0), Paint::SOOT.withAlpha(0.6f), DUST.withAlpha(0.3f), DUST.withAlpha(0)}});
}

SceneObject& addFire(SceneObject& parent, std::string name, Vec3 position, float size) {
    SceneObject& fire = addEffectChild(parent, std::move(name), position);
    // Rate and lifetime settle how dense the fire is: 22 * 0.4 to 22 * 0.8, or about 9 to 18
    // particles alive at once.
    fire.add<ParticleSystem>(ParticleSettings{
        .looping = true,
        .rate = 22,
        .shape = EmitterShape::cone(12, size * 0.35f, WORLD_UP),
        .lifetime = {0.4f, 0.8f},
        .speed = {size * 0.5f, size},
        .gravity = -size * 2.5f,
        .size = {size * 0.6f, size},
        .growth = 0.35f,
        .colors = {WHITE_HOT.withAlpha(0.3f), Paint::FLAME.withAlpha(0.85f), EMBER.withAlpha(0.6f), EMBER.withAlpha(0)},
        .additive = true});
    return fire;
}

SceneObject& addSmoke(SceneObject& parent, std::string name, Vec3 position, float size, Color color) {
    SceneObject& smoke = addEffectChild(parent, std::move(name), position);
    smoke.add<ParticleSystem>(ParticleSettings{
        .looping = true,
        .rate = 3.5f,
        .shape = EmitterShape::cone(14, size * 0.25f, WORLD_UP),
        .lifetime = {2.4f, 3.6f},
        .speed = {size, size * 1.5f},
        .gravity = -0.8f,
        .drag = 0.3f,
        .size = {size * 0.7f, size},
        .growth = 3,
        .colors = {color.withAlpha(0), color.withAlpha(0.5f), color.withAlpha(0.25f), color.withAlpha(0)}});
    return smoke;
}

SceneObject& addMuzzleFlash(SceneObject& parent, std::string name, Vec3 position, float size, float reach) {
    constexpr float TRACER_SPEED = 260;
    SceneObject& flash = addEffectChild(parent, std::move(name), position).hide();
    // All flashes share one cached mesh, so the size goes into the object's scale and not into the
    // mesh. At a size of 2.4 the flame is 1.2 * 2.4 = 2.88 long.
    MeshRenderer& flame = addModel(flash, "flame", cachedMesh("muzzle flame", buildMuzzleFlame));
    flame.material = Material::additive();
    flame.object().setLocalScale(size);
    // A glare lives 0.05 seconds and the next is due after 1 / 16 = 0.0625, so the gaps make it
    // flicker. The burst gives one at the very start, for a flash too short to wait for the rate.
    // Local space keeps it on a moving muzzle.
    addEmitter(flash, "glare",
               {.looping = true,
                .rate = 16,
                .bursts = {{0, 1}},
                .lifetime = 0.05f,
                .localSpace = true,
                .size = {size, size * 1.7f},
                .colors = {WHITE_HOT, Paint::FLAME.withAlpha(0.4f)},
                .additive = true});
    // The lifetime is distance over speed, so a reach of 55 gives 55 / 260 = 0.21 seconds, and
    // another tracer speed keeps the same reach.
    addEmitter(flash, "tracers",
               {.looping = true,
                .rate = 13,
                .bursts = {{0, 1}},
                .shape = EmitterShape::cone(1.2f),
                .lifetime = reach / TRACER_SPEED,
                .speed = TRACER_SPEED,
                .size = 0.35f,
                .colors = {WHITE_HOT, Paint::AMBER},
                .look = ParticleLook::Streak,
                .streakSeconds = 0.03f,
                .additive = true});
    addLamp(flash, "light", {0, 0, size * 0.5f}, Paint::AMBER, 9, 16);
    return flash;
}

Light& addLamp(SceneObject& parent, std::string name, Vec3 position, Color color, float intensity, float range) {
    return parent.addChild(std::move(name), position).add<Light>(Light::Point, color, intensity, range);
}

AudioSource& addSound(SceneObject& object, std::string_view clip, Playing playing, float volume) {
    AudioSource& source = addConsoleSound(object, clip, playing, volume);
    source.isPositional = true;
    return source;
}

AudioSource& addConsoleSound(SceneObject& object, std::string_view clip, Playing playing, float volume) {
    auto& source = object.add<AudioSource>();
    if (!clip.empty())
        source.clip = AudioClip::named(clip);
    // Looping also starts on enable, so WhenAsked is the only mode that stays silent when the
    // object is shown.
    source.playOnEnable = playing != Playing::WhenAsked;
    source.loop = playing == Playing::Looping;
    source.volume = volume;
    return source;
}

void addSoundPool(SoundEffectsManager& pool) {
    // The slots are taken by reference, so the loop fills the pool's own array, whose length
    // settles the number of sources. Each slot is filled first because the next line reaches the
    // child through it.
    for (Ref<PlayableAudioSourceScript>& source : pool.audioSource) {
        source = pool.object().addChild("source").add<PlayableAudioSourceScript>();
        source->audioSource = addConsoleSound(source->object(), {}, Playing::WhenAsked, 0.45f);
    }
}

} // namespace lw
