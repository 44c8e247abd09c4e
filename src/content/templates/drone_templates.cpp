/*
 * Defines the templates for the missile, the fires that burn on after its explosion, and three map
 * cameras. Each furnish function fills a root object and wires its scripts to the parts they need,
 * such as the light that Aftermath dims. The missile carries two sensors, a small one at its nose
 * and a wide one for the blast. The map cameras build on one another, from plain to full.
 */
#include "content/templates/templates.h"

#include "content/models/drone.h"
#include "content/models/palette.h"
#include "content/templates/effects.h"
#include "content/tuning/drone.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/terrain/terrain.h"
#include "game/base/schematic_camera_script.h"
#include "game/layers.h"
#include "game/support/missile_script.h"

namespace lw {
namespace {

// Fires that settle in the crater, burn for a while and die down.
class Aftermath : public Behaviour {
public:
    // Must be set before the fires die down, as dieDown dims it; furnishAftermath does so on
    // adding the script.
    Ref<Light> firelight;

private:
    static constexpr float BURNING_SECONDS = 14, SMOKING_SECONDS = 4;

    void start() override {
        // The root moves first because it carries its children along. Each child then finds its
        // own ground and keeps its height above it: a fire with a local y of 0.5 over ground at 12
        // ends up at 12.5.
        object().setPosition(Terrain::onGround(position()));
        for (SceneObject* fire : object().children())
            fire->setPosition(Terrain::onGround(fire->position(), fire->localPosition().y));
        after(BURNING_SECONDS, "dieDown", &Aftermath::dieDown);
    }

    void dieDown() {
        for (const Ref<ParticleSystem>& emitter : object().getAllInChildren<ParticleSystem>())
            emitter->stop();
        // Expects the looping fire sound on the root itself, where furnishAftermath puts it.
        object().get<AudioSource>()->stop();
        // Ten steps, or about a second, bring an intensity of 9 down to about 1, so the light is
        // all but gone well before `vanish` destroys the object.
        every(0, 0.1f, "dim", [this] { firelight->intensity *= 0.8f; });
        after(SMOKING_SECONDS, "vanish", [this] { object().destroy(); });
    }
};

void furnishAftermath(SceneObject& root) {
    addFire(root, "fire", {0, 0.5f, 0}, 4);
    addFire(root, "fire", {6.5f, 0.5f, 3}, 2.2f);
    addFire(root, "fire", {-4, 0.5f, 6}, 1.8f);
    addFire(root, "fire", {-3, 0.5f, -7}, 2.6f);
    addSmoke(root, "smoke", {0, 3, 0}, 5.5f);
    addSound(root, "fireLoop", Playing::Looping, 0.6f);
    root.add<Aftermath>().firelight = addLamp(root, "firelight", {0, 6, 0}, Paint::FLAME, 9, 38);
}

void addExhaust(SceneObject& model) {
    constexpr Vec3 NOZZLE{0, 0, -2};
    constexpr Color SMOKE = Color::hex(0xd8d4cc);
    // The flame is tied to the missile by localSpace and reaches about 2.6 back: a speed of 26 for
    // 0.1 s. The trail does not set localSpace, so that its smoke stays behind in the world.
    model.addChild("flame", NOZZLE)
        .add<ParticleSystem>(ParticleSettings{.looping = true,
                                              .rate = 90,
                                              .shape = EmitterShape::cone(5, 0, -WORLD_FORWARD),
                                              .lifetime = 0.1f,
                                              .speed = 26,
                                              .localSpace = true,
                                              .size = 1.2f,
                                              .growth = 0.3f,
                                              .colors = {Paint::LAMP, Paint::FLAME.withAlpha(0.5f)},
                                              .additive = true});
    model.addChild("trail", NOZZLE)
        .add<ParticleSystem>(ParticleSettings{.looping = true,
                                              .rate = 110,
                                              .shape = EmitterShape::sphere(0.2f),
                                              .lifetime = {0.5f, 0.8f},
                                              .speed = {0.3f, 1.2f},
                                              .size = 0.9f,
                                              .growth = 3,
                                              .colors = {SMOKE.withAlpha(0.4f), SMOKE.withAlpha(0)}});
    addLamp(model, "glare", NOZZLE, Paint::AMBER, 10, 34).halo = 1.6f;
}

void furnishMissile(SceneObject& root) {
    constexpr LayerMask VICTIMS = maskOf(Layer::ALIEN, Layer::NEST, Layer::MARINE, Layer::MINER, Layer::STRUCTURE);
    root.setLayer(Layer::SENSOR);
    // The blast sensor starts disabled, so it catches nothing until it is enabled. Unlike the nose
    // it takes in mine entrances and landmines, but not terrain.
    root.add<SphereCollider>(Tuning::MISSILE_BLAST_RADIUS)
        .sense(VICTIMS | maskOf(Layer::MINE_ENTRANCE, Layer::LANDMINE))
        .setEnabled(false);
    addSound(root);

    auto& missile = root.add<MissileScript>();
    missile.missileFiringSoundEffect = AudioClip::named("missileLaunch");
    missile.model = addModel(root, "model", Models::droneMissile()).object().setLayer(Layer::EFFECTS).hide();
    addExhaust(*missile.model);

    SceneObject& nose = root.addChild("nose", {0, 0, 1.5f});
    // Terrain is included so that the trigger also meets bare ground.
    nose.add<SphereCollider>(0.9f).sense(VICTIMS | maskOf(Layer::TERRAIN));
    missile.missileTriggerScript = nose.add<MissileTriggerScript>();
    // Trigger and missile refer to each other, so both links must be set.
    missile.missileTriggerScript->parentMissileScript = missile;
}

// North is up. It stays switched off until the player asks for the map.
void furnishPlainMapCamera(SceneObject& root) {
    root.setPosition(SchematicCameraScript::homePosition).setEulerAngles({90, 0, 0});
    auto& camera = root.add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 120;
    camera.farClip = 320;
    // Shows what the drone's camera shows, less the interface and the drone, plus the MAP_ONLY
    // marks such as the aliens' glow and the nest's label.
    camera.cullingMask = (Layer::DRONE_CAMERA_MASK & ~maskOf(Layer::INTERFACE, Layer::DRONE)) | maskOf(Layer::MAP_ONLY);
    camera.background = Color::hex(0x070d10);
    camera.extraLight = 0.2f;
    camera.pictureEasing = 0.06f;
    // Only the camera component is off; the root and its SchematicCameraScript are left on.
    camera.setEnabled(false);
    root.add<SchematicCameraScript>().camera = camera;
}

void furnishMediumMapCamera(SceneObject& root) {
    furnishPlainMapCamera(root);
    root.add<ImageEffect>(ImageEffect::Television, 0.7f);
}

void furnishFullMapCamera(SceneObject& root) {
    // Starts from the medium camera, which starts from the plain one, so this view has both
    // effects and a change to the plain camera reaches all three.
    furnishMediumMapCamera(root);
    root.add<ImageEffect>(ImageEffect::Vignette, 1.0f);
}

} // namespace

void defineDroneTemplates() {
    Scene::defineTemplate("missile", furnishMissile);
    Scene::defineTemplate("missileExplosionAftermath", furnishAftermath);
    Scene::defineTemplate("MapCameraMin", furnishPlainMapCamera);
    Scene::defineTemplate("MapCameraMed", furnishMediumMapCamera);
    Scene::defineTemplate("MapCameraMax", furnishFullMapCamera);
}

} // namespace lw
