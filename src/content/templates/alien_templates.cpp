/*
 * Defines the templates for the aliens, their queen and their nest, by filling a root object with
 * parts and scripts. furnishAlien adds the main script first, because addLook, addBody and
 * addSenses store the parts they make in its fields; furnishNest works the same way with its own
 * helpers. Several child scripts get a reference back to the main one. Sensors, sight probes and
 * bodies are separate children, so that each can have its own size and layer.
 */
#include "content/templates/templates.h"

#include "content/models/alien.h"
#include "content/models/nest.h"
#include "content/models/palette.h"
#include "content/templates/effects.h"
#include "content/templates/markers.h"
#include "content/templates/scanner.h"
#include "content/tuning/aliens.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/model.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/alien_script_new.h"
#include "game/aliens/alien_sensors.h"
#include "game/aliens/generator_script.h"
#include "game/frontend/timer_components.h"
#include "game/layers.h"
#include "game/marines/close_quarters_collider_script.h"
#include "game/marines/flame_thrower_collider_script.h"
#include "game/marines/marines_in_vicinity_detector_script.h"

#include <fmt/format.h>

namespace lw {
namespace {

constexpr LayerMask VICTIMS = maskOf(Layer::MARINE, Layer::MINER, Layer::DRONE);
// Structures are in the mask so that a line of sight can end at a wall instead of reaching a probe
// behind it.
constexpr LayerMask SIGHT_OF_VICTIMS = maskOf(Layer::VICTIM_SIGHT_PROBE, Layer::STRUCTURE);
// From anywhere round the farthest nest.
constexpr float BASE_SENSE_RANGE = 900;

// Gives each sensor a child and a collider of its own. The position is local to `parent`, and the
// collider is returned; callers that need the child ask it for object().
Collider& addSensor(SceneObject& parent, const char* name, Vec3 position, float radius, LayerMask sensed) {
    return parent.addChild(name, position).setLayer(Layer::SENSOR).add<SphereCollider>(radius).sense(sensed);
}

void addSenses(AlienScriptNew& alien, const Tuning::AlienKind& kind) {
    SceneObject& root = alien.object();
    alien.legitTargetlayermask = SIGHT_OF_VICTIMS;
    alien.obstaclesLayermask = maskOf(Layer::STRUCTURE);
    alien.height = 3 * kind.size;

    alien.alienColliderObject = addSensor(root, "victimSensor", ORIGIN, kind.sightRange, VICTIMS).object();
    auto& victimSensor = alien.alienColliderObject->add<AlienColliderScript>();
    victimSensor.layermask = SIGHT_OF_VICTIMS;
    victimSensor.considerCollisionsFrequency = 1.5f;

    alien.baseVisibleCollider = addSensor(root, "baseSensor", ORIGIN, BASE_SENSE_RANGE, maskOf(Layer::BASE));
    alien.baseVisibleColliderObject = alien.baseVisibleCollider->object();
    alien.baseVisibleColliderObject->add<BaseVisibleColliderScript>();

    // Centred, because an alien that turns to bite a long wall must not turn its sensor out of it.
    alien.attackingObstacleCollider =
        addSensor(root, "contactSensor", {0, 1.5f, 0}, 3.2f * kind.size, maskOf(Layer::STRUCTURE, Layer::VEHICLE));
    alien.attackingObstacleCollider->object().add<AttackingObstacleScript>();

    // For size 1 the radius is 4 against the contact sensor's 3.2, and for size 2 it is 7 against
    // 6.4; the lead is gone at size 5.
    alien.closeQuartersObject = addSensor(root, "closeQuarters", {0, 1.5f, 0}, 1 + 3 * kind.size, VICTIMS).object();
    alien.closeQuartersObject->add<CloseQuartersColliderScript>().layermask = SIGHT_OF_VICTIMS;
}

// One body serves mines, missiles, grenades and fire alike, so that none of them strikes twice.
// From the map's height a slate-dark body reads as one more rock: the map also shows a violet glow round each living
// alien. It hangs on the sight probe, which goes with the alien's death and comes back with its next life.
void addMapGlow(SceneObject& probe, float size) {
    // The mesh is cached under one name for aliens of every size, so its measurements must not
    // depend on `size`; the object's scale does that work.
    const MeshPtr mesh = cachedMesh("alien map glow", [](MeshBuilder& b) {
        b.grain(0).color(Color{}.withAlpha(0.45f)).disc(ORIGIN, 2.2f, 10).color(Color{}).ring(ORIGIN, 2.2f, 3, 10);
    });
    MeshRenderer& glow = addModel(probe, "mapGlow", mesh, {0, -0.8f, 0});
    glow.material = Material::overlay(Paint::VIOLET);
    glow.object().setLocalScale(std::sqrt(size)).setLayer(Layer::MAP_ONLY);
}

void addBody(AlienScriptNew& alien, float size) {
    SceneObject& root = alien.object();
    // A size of 2 puts the centre at 3.2 and the radius at 4, so the sphere spans from 0.8 below
    // the root's origin to 7.2 above it.
    SceneObject& body = root.addChild("body", {0, 1.6f * size, 0}).setTag("Alien");
    body.add<SphereCollider>(2 * size);
    alien.landmineSensitive = alien.missileSensitive = alien.fireDamageSensitive = body;
    alien.beenHitDebris = alien.acidEffectsPosition = root.addChild("heart", {0, 1.8f * size, 0});

    // Small even on a queen: a ray that starts inside it would miss.
    SceneObject& probe = root.addChild("canSeeAlien", {0, 1.4f, 0}).setTag("Alien").setLayer(Layer::ALIEN_SIGHT_PROBE);
    probe.add<SphereCollider>(1.7f);
    alien.canSeeAlienObject = alien.theCanSeeAlienGO = probe;
    addMapGlow(probe, size);

    // One fire, hidden at first, is shared by the alien's script and the flame script on its body,
    // so both act on the same object.
    alien.onFire1 = addFire(root, "fire", {0, 1.8f * size, 0}, 3 * std::sqrt(size)).hide();
    auto& flames = body.add<FlameThrowerColliderScript>();
    flames.alienScript = alien;
    flames.onFire1 = alien.onFire1;
}

void addLook(AlienScriptNew& alien, Caste caste, float size) {
    const AlienFigure figure = addAlienFigure(alien.object(), caste);
    // Only the model is scaled. The root keeps its scale because colliders and sensors multiply
    // their measurements by `size` where they need it, and would otherwise grow twice.
    figure.model.setLocalScale(size).add<BecameVisibleRelay>().alienScriptNew = alien;
    figure.animator.cullingRadius = 6 * size;
    alien.rigHipsObject = figure.model;
    alien.animator = figure.animator;
    alien.armour = figure.plating;
    alien.alienPingBlip = addPingBlip(alien.object()).setLocalScale(std::sqrt(size));
}

void furnishAlien(SceneObject& root, Caste caste) {
    const bool isQueen = caste == Caste::Queen;
    const Tuning::AlienKind& kind = isQueen ? Tuning::QUEEN : Tuning::ALIEN;
    auto& alien = root.setTag("Alien").setLayer(Layer::ALIEN).add<AlienScriptNew>();
    alien.isQueen = isQueen;
    alien.maxSpeed = kind.speed;
    alien.biteDamage = kind.biteDamage;
    alien.biteRate = kind.secondsBetweenBites;
    alien.rotationSpeed = isQueen ? 2.5f : 5;
    // A little variety in the swarm's voice.
    const std::uint32_t voice = root.id().slot % 2 + 1;
    // The slot's parity picks the voice: slot 6 gives alienAttack1 and alienDeath1, slot 7 the
    // pair numbered 2, so an alien attacks and dies in one voice. A queen has fixed clips.
    alien.attackingSound2 = AudioClip::named(isQueen ? "queenRoar" : fmt::format("alienAttack{}", voice));
    alien.deathSound2 = AudioClip::named(isQueen ? "nestGroan" : fmt::format("alienDeath{}", voice));
    addLook(alien, caste, kind.size);
    addBody(alien, kind.size);
    addSenses(alien, kind);
}

void addShell(AlienNestScript& nest) {
    SceneObject& shell = nest.object().addChild("shell");
    addModel(shell, "stump", Models::nestStump());
    for (int i = 0; i < AlienNestScript::SHELL_SECTION_COUNT; ++i) {
        // Plate and membrane go into two arrays under one index, so that index i means the same
        // section in both.
        nest.nestShellSections[std::size_t(i)] = addModel(shell, "plate", Models::nestPlate(i)).object();
        MeshRenderer& membrane = addModel(shell, "membrane", Models::nestMembrane(i));
        membrane.castsShadow = false;
        nest.nestShellSectionsInner[std::size_t(i)] = membrane.object();
    }
    // Successive explosions take plate positions 5, 7, 9 and so on. Each starts hidden; its sound
    // plays when the object is enabled, and the timer switches the object off after 2.4 s, so it
    // can be shown again.
    for (int i = 0; Ref<SceneObject> & explosion : nest.nestExplosions) {
        explosion = shell.addChild("explosion", Models::nestPlatePosition(5 + 2 * i++)).hide();
        addExplosion(*explosion, 6);
        addSound(*explosion, "explosionSmall", Playing::OnEnable, 0.7f);
        explosion->add<TimedObjectSetInactive>().delay = 2.4f;
    }
    // The yaw is raised before use, so the first three fires stand at 100, 200 and 300 degrees, 11
    // out from the axis.
    for (float yaw = 0; Ref<SceneObject> & fire : nest.nestFire) {
        fire = addFire(shell, "fire", euler(0, yaw += 100, 0) * Vec3(0, Models::NEST_GROUND + 11, 11), 6).hide();
        addSmoke(*fire, "smoke", {0, 6, 0}, 5);
    }
    // One lamp serves all the fires. It hangs on the third, so it shines only while that one is
    // shown, and the array must hold at least three.
    addLamp(*nest.nestFire[2], "firelight", {0, 6, 0}, Paint::FLAME, 8, 55);
}

// All that glows hangs on the egg, which goes out when the nest dies.
void addEgg(AlienNestScript& nest) {
    // Where the marines aim.
    constexpr Vec3 CENTRE{0, 50, 0};
    // Children of the egg are placed from a point 50 up, which is why the heart model is moved by
    // -CENTRE and the map label by top - CENTRE: both then stand where they would on the nest
    // itself.
    SceneObject& egg = nest.object().addChild("AlienEgg", CENTRE).setTag("AlienNest");
    egg.add<CapsuleCollider>(11.0f, 70.0f, Vec3(0, -5, 0));
    auto& flames = egg.add<AlienNestFlameThrowerColliderScript>();
    flames.nestScript = nest;
    flames.inflictResidualDamageAmount = Tuning::NEST_BURN_DAMAGE;
    addModel(egg, "heart", Models::nestHeart(), -CENTRE);
    addLamp(egg, "glow", {0, -6, 0}, Paint::VIOLET, 10, 85);
    addSmoke(egg, "spores", {0, 26, 0}, 4, Paint::VIOLET.shaded(0.7f));
    addSound(egg, "nestGroan", Playing::Looping, 0.6f).maxDistance = 330;
    nest.eggShell = nest.missileSensitive = nest.isVisibleGameObject = egg;

    // A child of the nest and not of the egg, so hiding the egg does not take this probe with it.
    nest.nestIsVisible = nest.object().addChild("nestIsVisible", CENTRE).setLayer(Layer::NEST_SIGHT_PROBE);
    nest.nestIsVisible->add<SphereCollider>(4.0f);

    const Vec3 top{0, Models::NEST_HEIGHT - 22, 0};
    // The health bar hangs on the nest and takes `top` as it is; the map label hangs on the egg
    // and vanishes with it.
    nest.healthBarLabel = addBarLabel(nest.object(), "healthBar", top, Paint::WARNING).object().hide();
    nest.nestLabelForSchematicView = addTextLabel(egg, "mapLabel", top - CENTRE, Paint::WARNING, 1, "NEST")
                                         .object()
                                         .setLayer(Layer::MAP_ONLY)
                                         .hide();
}

GeneratorScript& addGenerator(AlienNestScript& nest, const char* name, float period, float cap) {
    auto& generator = nest.object().addChild(name, {0, Models::NEST_GROUND + 4, 0}).add<GeneratorScript>();
    generator.parentNestScript = nest;
    generator.timeFrequency = period;
    generator.generationCap = cap;
    generator.isPausable = true;
    return generator;
}

void furnishNest(SceneObject& root) {
    // More than the longest wave can launch.
    constexpr float ENDLESS = 1e6f;
    auto& nest = root.setTag("AlienNest").setLayer(Layer::NEST).add<AlienNestScript>();
    nest.maxHealth = Tuning::NEST_HEALTH;
    addShell(nest);
    addEgg(nest);

    nest.generator = addGenerator(nest, "alienGenerator", Tuning::NEST_SPAWN_PERIOD, ENDLESS);
    nest.alienGenerator = nest.generator->object();
    GeneratorScript& guards = addGenerator(nest, "guardGenerator", Tuning::NEST_GUARD_PERIOD, Tuning::NEST_GUARDS);
    // Paused from the start; the nest keeps this generator's object so that its script can reach
    // it later.
    guards.isGeneratingNestGuards = guards.isPaused = true;
    nest.underAttackGuardsGenerator = guards.object();
    root.addChild("queenGenerator", guards.object().localPosition()).add<AlienQueenGenerator>();

    const Vec3 ground = guards.object().localPosition();
    // Centred near the ground and not at the egg, since height costs reach: a sphere of radius 100
    // raised by 50 would cover only about 87 at ground level.
    nest.marineInVicinityDetector =
        addSensor(root, "marineDetector", ground, Tuning::NEST_DETECTION_RANGE, maskOf(Layer::MARINE)).object();
    nest.marineInVicinityDetector->add<MarinesInVicinityDetectorScript>().alienNestScript = nest;
}

} // namespace

void defineAlienTemplates() {
    // Both names get the same furnishing, so a change to the Runner reaches the nest guards too.
    for (const char* name : {"Xenomorph", "XenomorphNestGuard"})
        Scene::defineTemplate(name, [](SceneObject& root) { furnishAlien(root, Caste::Runner); });
    Scene::defineTemplate("XenomorphQueen", [](SceneObject& root) { furnishAlien(root, Caste::Queen); });
    Scene::defineTemplate("alienNest", furnishNest);
}

} // namespace lw
