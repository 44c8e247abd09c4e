/*
 * Assembles the drone on one object, the eye: picture effects, body, rotors, sounds, colliders,
 * dust, dock, map icon and rain all hang on it or are wired to it. The parts are stored in
 * DroneScript, DroneState and SceneLinks, and much of what the drone may need later is made now
 * and kept hidden. Two small behaviours work on while the game runs, one tuning the hum by speed
 * and one repainting the map icon. The helipad must stand in the scene beforehand, since the dock
 * is built onto its plate.
 */
#include "content/scenes/game/game_scene.h"

#include "content/models/drone.h"
#include "content/models/palette.h"
#include "content/scenes/game/drone_hud.h"
#include "content/screens/theme.h"
#include "content/templates/effects.h"
#include "content/templates/markers.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/text_mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/control/scene_links.h"
#include "game/interface/map_marker_clamp.h"
#include "game/layers.h"
#include "game/support/billboards.h"
#include "game/support/drone_dressing.h"
#include "game/support/drone_script.h"
#include "game/support/drone_state.h"
#include "game/support/drone_warning_alarm.h"
#include "game/support/main_camera_ref.h"
#include "game/support/main_camera_script.h"
#include "game/support/spinners.h"

namespace lw {
namespace {

// Long enough to smooth the steps of following a marine, short enough for a pad to feel direct.
constexpr float PICTURE_EASING_SECONDS = 0.11f;
// Degrees a second.
constexpr float ROTOR_SPEED = 1300;

// The rotors' hum, which rises with the drone's speed and dies with the drone.
class RotorHum : public Behaviour {
public:
    // Both references are set by addSounds as soon as the component is added, and retune follows
    // them without a check.
    Ref<DroneScript> drone;
    Ref<AudioSource> hum;

private:
    // PERIOD is the seconds between two retunings, FULL_SPEED the units a second at which the
    // effort reaches 1.
    static constexpr float PERIOD = 0.1f, FULL_SPEED = 30;

    void start() override { every(0, PERIOD, "retune", &RotorHum::retune); }

    // Takes the speed from the distance moved since the last call. A drone that moved 1.5 in 0.1
    // seconds flies at 15, half of full speed, so the pitch heads for 1.09 and the volume for
    // 0.725.
    void retune() {
        // The clamp holds a sudden jump at full effort. The first call measures from the origin
        // and so may see one.
        const float effort = clamp01(distance(position(), lastPosition) / PERIOD / FULL_SPEED);
        const bool isRunning = !drone->isOutOfAction();
        // Being out of action outranks being docked, and being docked outranks speed: a docked
        // drone idles at 0.85 however its dock moves it.
        const float pitch = !isRunning ? 0.4f : DroneScript::isDocked ? 0.85f : 1 + 0.18f * effort;
        // Small steps make the change a glide: from 0.4 up to 0.85 takes 23 calls, about 2.3
        // seconds.
        hum->pitch = moveTowards(hum->pitch, pitch, 0.02f);
        hum->volume = moveTowards(hum->volume, isRunning ? 0.55f + 0.35f * effort : 0, 0.03f);
        lastPosition = position();
    }

    Vec3 lastPosition{};
};

// A drone that is down keeps no watch: its mark on the map loses its name and its view ahead for a red one that says
// so, and the arrow that points to it from the map's edge turns red with it.
class DroneMapMark : public Behaviour {
public:
    Ref<DroneScript> drone;
    Ref<MeshRenderer> flying;
    Ref<TextMesh> name;
    Ref<SceneObject> down;
    Ref<MeshRenderer> offEdge;

private:
    // Sets each part anew from isDead and remembers nothing, so the mark turns back by itself if
    // the flag is cleared. For the drone's own shape only the renderer is switched off, not its
    // object, because the red mark and the arrow are children of that object and would vanish with
    // it.
    void lateFrame() override {
        const bool isDown = drone->isDead;
        flying->setEnabled(!isDown);
        name->setEnabled(!isDown);
        down->setActive(isDown);
        offEdge->material.color = isDown ? Paint::WARNING : Paint::COLD_LAMP;
    }
};

void fitCamera(GameScene& scene, SceneObject& eye) {
    Camera& camera = *scene.drone.droneCamera;
    camera.cullingMask = Layer::DRONE_CAMERA_MASK;
    camera.pictureEasing = PICTURE_EASING_SECONDS;
    eye.add<AudioListener>();
    eye.add<MainCameraScript>().startOrder = StartOrder::MENU_CONTROLLER_AND_DRONE;
    auto& published = eye.add<MainCameraRef>();
    published.mainCamera = camera;
    published.startOrder = StartOrder::MENU_CONTROLLER_AND_DRONE;

    SceneLinks::droneCamEffectTvArcade = eye.add<ImageEffect>(ImageEffect::Television, 0.4f);
    SceneLinks::droneCamEffectGlitch = eye.add<ImageEffect>(ImageEffect::Glitch, 0.1f);
    SceneLinks::droneCamEffectVignetting = eye.add<ImageEffect>(ImageEffect::Vignette, 0.7f);
    // Unlike the three effects above it starts disabled. The notice of a lost signal reads this
    // component's enabled state as its cue, so enabling it for another purpose would bring up that
    // notice too.
    scene.drone.droneIsDeadStatic = eye.add<ImageEffect>(ImageEffect::Noise, 0.9f);
    scene.drone.droneIsDeadStatic->setEnabled(false);
}

// Armour, missiles and wreck are built here once and hidden; the references kept in DroneScript
// and DroneState are the way to show them later.
void addBody(DroneScript& drone, SceneObject& eye) {
    addModel(eye, "body", Models::droneBody());
    drone.armourMedium = addModel(eye, "armourMedium", Models::droneArmourMedium()).object().hide();
    drone.armourHeavy = addModel(eye, "armourHeavy", Models::droneArmourHeavy()).object().hide();
    // One missile for each rail, stored under the rail's index, so DroneState::missile needs at
    // least as many places as there are rails.
    for (std::size_t i = 0; i < Models::DRONE_MISSILE_RAILS.size(); ++i)
        DroneState::missile[i] =
            addModel(eye, "missile", Models::droneMissile(), Models::DRONE_MISSILE_RAILS[i]).object().hide();

    // The smoke is a child of the wreck, so it is hidden and shown together with it.
    SceneObject& wreck = addModel(eye, "rotorBladesWhenCrashed", Models::droneWreckedDucts()).object();
    addSmoke(wreck, "smoke", {0, 3, -2}, 2);
    drone.rotorBladesWhenCrashed = wreck.hide();
}

// `side` is 1 on the right and -1 on the left; the two turn against each other.
rotateObject& addRotor(SceneObject& rotors, std::string name, float side) {
    // One hub position serves both rotors: multiplying by `side` mirrors its x and leaves y and z
    // alone.
    MeshRenderer& blur =
        addModel(rotors, std::move(name), Models::droneBladeBlur(), Models::DRONE_ROTOR_HUB * Vec3(side, 1, 1));
    blur.material.blending = Blending::Transparent;
    blur.castsShadow = false;
    auto& spinner = blur.object().add<rotateObject>();
    spinner.dirForward = false;
    spinner.dirUp = true;
    // The sign of `side` carries over to the speed, which gives -1300 on the left and 1300 on the
    // right.
    spinner.maxSpeed = side * ROTOR_SPEED;
    spinner.speedIncrement = ROTOR_SPEED / 4;
    return spinner;
}

// Both blurs are children of the ducts, so hiding rotorBlades takes the whole of the working
// rotors away. The wrecked ducts hang on the eye instead, and can therefore be shown while these
// are hidden.
void addRotors(GameScene& scene, SceneObject& eye) {
    DroneScript& drone = scene.drone;
    SceneLinks::droneRotors = eye.addChild("rotors");
    drone.rotorBlades = addModel(*SceneLinks::droneRotors, "rotorBlades", Models::droneDucts()).object();
    drone.leftRotorScript = addRotor(*drone.rotorBlades, "leftRotor", -1);
    drone.rightRotorScript = addRotor(*drone.rotorBlades, "rightRotor", 1);
    drone.leftRotor = drone.leftRotorScript->object();
    drone.rightRotor = drone.rightRotorScript->object();
}

void addSounds(DroneScript& drone, SceneObject& eye) {
    SceneObject& motors = eye.addChild("motors");
    auto& rotors = motors.add<RotorHum>();
    rotors.drone = drone;
    rotors.hum = addConsoleSound(motors, "rotorLoop", Playing::Looping, 0);
    // This is the pitch that retune gives to a drone out of action, so a working drone is heard
    // spooling up from it.
    rotors.hum->pitch = 0.4f;

    SceneObject& siren = eye.addChild("alarm").hide();
    addConsoleSound(siren, "alarm", Playing::Looping, 0.6f);
    eye.add<DroneWarningAlarm>().droneWarningAlarmNS = siren;
}

// The two spheres tagged "Drone" differ in reach, 3 and 1.5, and are stored apart so that each can
// be handled on its own. The third has a layer of its own for sight probes and no reference is
// kept to it.
void addColliders(DroneScript& drone, SceneObject& eye) {
    drone.alienCollider = eye.addChild("alienCollider").setTag("Drone");
    drone.alienCollider->add<SphereCollider>(3.0f);
    drone.closeQuartersCollider = eye.addChild("closeQuartersCollider").setTag("Drone");
    drone.closeQuartersCollider->add<SphereCollider>(1.5f);
    eye.addChild("isVisibleMarine").setLayer(Layer::VICTIM_SIGHT_PROBE).add<SphereCollider>(1.0f);
}

// A child that stays level however the camera is tilted.
SceneObject& addLevelChild(SceneObject& parent, std::string name, Vec3 position = ORIGIN) {
    // Only x and z are asked to stay fixed. The turn about the vertical is left alone, which lets
    // the map icon's view wedge point where the drone is heading.
    auto& level = parent.addChild(std::move(name), position).add<fixAxisRotation>();
    level.fixX = level.fixZ = true;
    return level.object();
}

void addDownwash(DroneScript& drone, SceneObject& underside) {
    constexpr Color DUST = Color::hex(0xa08c78);
    drone.dustFromGroundProximity = underside.addChild("groundProximity");
    drone.dustFromGround = drone.dustFromGroundProximity->addChild("dust", {0, -7, 2}).setLayer(Layer::EFFECTS).hide();
    // At 26 puffs a second that live 1.5 seconds at most, about 39 are in the air at once. The
    // colours begin and end fully clear, so a puff neither pops up nor cuts off.
    drone.dustFromGround->add<ParticleSystem>(
        ParticleSettings{.looping = true,
                         .rate = 26,
                         .shape = EmitterShape::cone(90, 9, -WORLD_UP),
                         .lifetime = {0.9f, 1.5f},
                         .speed = {14, 24},
                         .gravity = -9,
                         .drag = 1.2f,
                         .size = {3, 5},
                         .growth = 2.2f,
                         .colors = {DUST.withAlpha(0), DUST.withAlpha(0.22f), DUST.withAlpha(0)}});
    // The script sits on the parent, which stays active while the dust itself is hidden.
    drone.dustFromGroundProximity->add<DroneGroundProximityScript>().dustFromGround = drone.dustFromGround;
}

void addDock(DroneScript& drone, SceneObject& underside) {
    drone.rechargingDetector = underside.addChild("rechargingDetector", {0, -4, 0});
    // Looked up by its full path and used at once on the next line, so the helipad must already be
    // built under exactly these names.
    drone.rechargingPlate = Scene::find("/Helipad/top/rechargingPlate");
    // The trigger belongs to the plate and not to the drone. It senses the DRONE layer alone,
    // which addDrone gives to the eye.
    SceneObject& trigger = drone.rechargingPlate->addChild("droneTrigger").setLayer(Layer::SENSOR);
    trigger.add<SphereCollider>(4.5f).sense(maskOf(Layer::DRONE));
    trigger.add<rechargingDroneScript>();

    drone.dockedLights = drone.rechargingPlate->addChild("dockedLights").hide();
    // Turning one offset by four yaws sets the lamps on a circle of radius 11. At 45 degrees the
    // lamp stands about 7.8 out along both level axes, 1.5 above the plate's origin.
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f})
        addLamp(*drone.dockedLights, "lamp", euler(0, yaw, 0) * Vec3(0, 1.5f, 11), Paint::AMBER, 4, 22).halo = 1;
}

// Icon, label and arrow share the MAP_ONLY layer. The icon hangs on the underside so that it lies
// flat for the map when the camera tilts. addCountdown finds it by the path "underside/mapIcon",
// so renaming either object cuts the countdown's prompt off from the clamp.
void addMapIcon(DroneScript& drone, SceneObject& underside) {
    MeshRenderer& icon = addModel(underside, "mapIcon", cachedMesh("drone map icon", [](MeshBuilder& b) {
                                      b.grain(0).color(Paint::COLD_LAMP);
                                      b.mirrored([&] { b.sheet({{0, 0, 4}, {3, 0, -3}, {0, 0, -1.4f}}); });
                                      // The view ahead is a wedge that ends 45 in front and 40 to
                                      // either side, about 83 degrees wide, and fades to nothing
                                      // at its far end.
                                      b.color(Paint::COLD_LAMP.withAlpha(0.22f))
                                          .fadeTo(Paint::COLD_LAMP.withAlpha(0), ORIGIN, {0, 0, 45})
                                          .sheet({ORIGIN, {-40, 0, 45}, {40, 0, 45}});
                                  }));
    icon.material = Material::overlay();
    icon.object().setLayer(Layer::MAP_ONLY);
    drone.healthbarLabel = addTextLabel(icon.object(), "label", ORIGIN, Paint::COLD_LAMP, 2, "DRONE");
    // Children made after the icon got its layer are given it one by one, here and for the arrow
    // below.
    drone.healthbarLabel->object().setLayer(Layer::MAP_ONLY);
    auto& mark = icon.object().add<DroneMapMark>();
    mark.drone = drone;
    mark.flying = icon;
    mark.name = drone.healthbarLabel;
    mark.down = addMapMark(icon.object(), Paint::WARNING, 6, "DRONE DOWN").hide();

    auto& clamp = icon.object().add<MapMarkerClamp>();
    clamp.top = Theme::TOP_BAR_HEIGHT;
    clamp.margin = Theme::GAP;
    clamp.headroom = 46;
    // Painted by its material, which the mark turns red for a drone that is down.
    MeshRenderer& arrow = addModel(icon.object(), "offEdge", cachedMesh("drone map arrow", [](MeshBuilder& b) {
                                       b.grain(0);
                                       b.mirrored([&] { b.sheet({{0, 0, 16}, {2.5f, 0, 10}, {0, 0, 11.5f}}); });
                                   }));
    arrow.material = Material::overlay(Paint::COLD_LAMP);
    // The clamp gets the arrow as an object and the map mark gets its renderer: the mark changes
    // the colour and leaves it to others whether the arrow shows.
    clamp.offEdge = arrow.object().setLayer(Layer::MAP_ONLY).hide();
    mark.offEdge = arrow;
}

void addRain(GameScene& scene, SceneObject& eye) {
    constexpr Color WATER = Color::hex(0xc4dcf0);
    SceneLinks::cameraRainFX = eye.addChild("cameraRainFX").setLayer(Layer::INTERFACE);
    SceneObject& rain = SceneLinks::cameraRainFX->addChild("cameraRain");
    scene.drone.cameraRain = rain;

    // Rain falls only where it can be made out: in a block of air just ahead of the lens.
    addLevelChild(rain, "air", {0, 0, 30})
        .addChild("shower", {0, 14, 0})
        .add<ParticleSystem>(ParticleSettings{
            .looping = true,
            .rate = 800,
            .shape = EmitterShape::box({80, 50, 56}, normalized({0.16f, -1, 0})),
            .lifetime = 0.5f,
            .speed = {55, 70},
            .size = 0.045f,
            .colors = {WATER.withAlpha(0), WATER.withAlpha(0.5f), WATER.withAlpha(0.5f), WATER.withAlpha(0)},
            .look = ParticleLook::Streak,
            .streakSeconds = 0.04f});
    // Local space makes the drops travel with the lens, 2 ahead of it, while they creep down. At 9
    // a second and 3 seconds at most, no more than about 27 are seen at once.
    scene.drone.rainDropsParticleSystem =
        rain.addChild("drops", {0, 0, 2})
            .add<ParticleSystem>(
                ParticleSettings{.looping = true,
                                 .rate = 9,
                                 .shape = EmitterShape::box({5, 2.4f, 0}, -WORLD_UP),
                                 .lifetime = {1.5f, 3},
                                 .speed = {0.01f, 0.09f},
                                 .localSpace = true,
                                 .size = {0.02f, 0.07f},
                                 .growth = 0.7f,
                                 .colors = {WATER.withAlpha(0.3f), WATER.withAlpha(0.16f), WATER.withAlpha(0)}});
}

// The way home ends when the middle of the picture meets this.
void addHomingMark(GameScene& scene) {
    // The sphere's layer and the mask below must name the same layer, or the search for the base
    // would look past it.
    scene.baseBuilding.addChild("baseVisibleToDrone").setLayer(Layer::INTERFACE).add<SphereCollider>(3.0f);
    scene.drone.lookingForBaseLayerMask = maskOf(Layer::INTERFACE);
}

} // namespace

// The underside is made first because dust, dock and map icon hang on it. Each builder expects the
// references in scene.drone that it reads, such as the camera, to be set already.
void addDrone(GameScene& scene) {
    DroneScript& drone = scene.drone;
    SceneObject& eye = drone.object().setLayer(Layer::DRONE);
    SceneObject& underside = addLevelChild(eye, "underside");
    fitCamera(scene, eye);
    addBody(drone, eye);
    addRotors(scene, eye);
    addSounds(drone, eye);
    addColliders(drone, eye);
    addDownwash(drone, underside);
    addDock(drone, underside);
    addMapIcon(drone, underside);
    addRain(scene, eye);
    addHomingMark(scene);
    addDroneHud(scene);
    // The drone's own layer is left out of what a missile may be aimed at.
    DroneState::missileTargetLayerMask = maskOf(Layer::TERRAIN, Layer::ALIEN, Layer::NEST, Layer::STRUCTURE);
}

} // namespace lw
