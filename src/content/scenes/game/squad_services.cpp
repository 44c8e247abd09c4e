/*
 * Builds what the squad needs for feedback: a marker for a target, a pool of blood bursts and the
 * marines' spoken lines. Each builder creates a root object of its own and leaves references to it
 * in static fields or, for the blood, in the pool's manager, which is how game code reaches them
 * later. The marker's renderer starts disabled, and the bursts and the lines' objects start
 * hidden.
 */
#include "content/scenes/game/game_scene.h"

#include "content/models/palette.h"
#include "content/templates/effects.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/model.h"
#include "engine/particles/particle_system.h"
#include "game/interface/selection_state.h"
#include "game/layers.h"
#include "game/marines/marine_blood.h"
#include "game/marines/squad_state.h"
#include "game/marines/voice_lines.h"

namespace lw {
namespace {

// A pin that stands in a broken ring.
void buildTargetMarker(MeshBuilder& b) {
    b.grain(0).around(4, [&] { b.at({0, 0.5f, 0}, {0, 15, 0}, [&] { b.ring(ORIGIN, 2.4f, 3, 4, 60); }); });
    b.grain(0.25f).lathe(ORIGIN, {{0, 0.8f}, {1.1f, 4.2f}, {0, 5.2f}}, 4);
}

void addTargetMarker() {
    SceneObject& marker = SceneObject::create("targetMarker").setLayer(Layer::WORLD_LABEL);
    MeshRenderer& icon = addModel(marker, "targetMarkerIcon", cachedMesh("target marker", buildTargetMarker));
    icon.material = Material::overlay(Paint::AMBER.withAlpha(0.9f));
    // Just the renderer is switched off. The marker object stays active, so the renderer stored
    // below is all that has to be enabled to show it.
    icon.setEnabled(false);
    SelectionState::targetMarker = marker;
    SelectionState::targetMarkerMeshRenderer = icon;
}

// One burst made of two emitters under a single hidden object, so that both are shown together.
// The spray sends out 22 particles at once and 10 more after 0.1, inside its duration of 0.2, and
// gravity pulls them down; the slower mist grows while it fades to clear.
DemoReactivatorMarineBlood& addBloodEffect(SceneObject& parent) {
    constexpr Color BLOOD = Color::hex(0x9c1414);
    SceneObject& effect = parent.addChild("blood").hide().setLocalScale(0.7f);
    effect.addChild("spray").add<ParticleSystem>(
        ParticleSettings{.duration = 0.2f,
                         .bursts = {{0, 22}, {0.1f, 10}},
                         .shape = EmitterShape::cone(55, 0.4f, {0, 0.7f, 0.7f}),
                         .lifetime = {0.3f, 0.5f},
                         .speed = {8, 20},
                         .gravity = 45,
                         .size = {0.35f, 0.7f},
                         .colors = {BLOOD, BLOOD.shaded(0.6f)},
                         .look = ParticleLook::Streak});
    effect.addChild("mist").add<ParticleSystem>(
        ParticleSettings{.duration = 0.1f,
                         .bursts = {{0, 4}},
                         .shape = EmitterShape::sphere(0.6f),
                         .lifetime = 0.55f,
                         .speed = 3,
                         .size = 2.4f,
                         .growth = 2,
                         .colors = {BLOOD.withAlpha(0.7f), BLOOD.withAlpha(0)}});
    return effect.add<DemoReactivatorMarineBlood>();
}

void addBloodEffects() {
    SceneObject& pool = SceneObject::create("MarineBloodEffects").setLayer(Layer::EFFECTS);
    auto& manager = pool.add<MarineBloodEffectsManagerScript>();
    manager.bloodEffects = pool;
    // The manager's own container sets the size of the pool, so every slot gets an effect and a
    // change of its size needs no change here.
    for (Ref<DemoReactivatorMarineBlood>& effect : manager.blood)
        effect = addBloodEffect(pool);
}

// Line is the class of one spoken line. Its lineObject belongs to the class and not to an
// instance, so each class can serve one clip: a second call with the same class would replace the
// first object. The sound sits on a hidden child, while the Line behaviour goes on the shared
// parent, which stays active.
template <class Line>
void addVoiceLine(SceneObject& voices, const char* clip) {
    SceneObject& line = voices.addChild(clip).hide();
    addConsoleSound(line, clip);
    line.add<SpokenLine>();
    Line::lineObject = line;
    voices.add<Line>();
}

void addVoices() {
    SceneObject& voices = SceneObject::create("MarineVoices");
    addVoiceLine<Affirmative>(voices, "marineAffirmative");
    addVoiceLine<YesSir>(voices, "marineYesSir");
    addVoiceLine<WeAreReadyLetsDoThis>(voices, "marineReady");
    addVoiceLine<ShortControlledBursts>(voices, "marineBursts");

    // These three are kept as plain clips, with no object or SpokenLine of their own.
    SquadState::audioMultipleSignalsSt = AudioClip::named("marineSignals");
    SquadState::audioFormationSt = AudioClip::named("marineFormation");
    SquadState::audioDisbandSt = AudioClip::named("marineDisband");
}

} // namespace

void addSquadServices(GameScene&) {
    addTargetMarker();
    addBloodEffects();
    addVoices();
}

} // namespace lw
