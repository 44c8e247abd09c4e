/*
 * Defines the templates for a marine, its grenade and a small explosion. furnishMarine puts the
 * script on the root first, then builds the figure, and lets one helper after another add a group
 * of parts and store references to them in the script. The script is thus the meeting point: the
 * helpers share it and the figure, and later ones may read what earlier ones stored. The other two
 * templates are single objects that start inactive in part or in whole.
 */
#include "content/templates/templates.h"

#include "content/models/palette.h"
#include "content/templates/effects.h"
#include "content/templates/marine_figure.h"
#include "content/templates/marine_overlays.h"
#include "content/templates/scanner.h"
#include "content/tuning/marines.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/light.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/control/game_tag_comparer.h"
#include "game/layers.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/grenade_shell_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/marine_triggers.h"
#include "game/marines/rig_poses.h"

namespace lw {
namespace {

using namespace Tuning::Marines;

constexpr LayerMask BLOCKS_SIGHT = maskOf(Layer::TERRAIN, Layer::STRUCTURE, Layer::FIXED_OBSTACLE);

void wireFigure(MarineScriptNew& marine, const MarineFigure& figure) {
    marine.animator = figure.animator;
    marine.head = figure.head;
    marine.chest = figure.chest;
    marine.chestRotationOffset = marine.chestRotationOffsetWhenStanding = MarineFigure::CHEST_AIM_OFFSET;
    // The stored object is the mount itself, so whatever is placed under it is measured in pose
    // units and meets the helmet's camera at the HELMET_CAMERA pose.
    marine.helmetCameraPosition =
        addRigMount(*figure.helmetCamera, "helmetCameraPosition", ORIGIN, RigPoses::HELMET_CAMERA);
    marine.acidEffectsPosition = figure.chest->addChild("acidEffectsPosition", {0, 1, 0.5f});

    marine.pulseRifle = figure.pulseRifle;
    marine.gunfireFlare = figure.muzzleFlash;
    marine.flameThrower = figure.flameThrower;
    marine.handHeldScanner = figure.handHeldScanner;
    marine.armourMedium = figure.armourMedium;
    marine.armourHeavy = figure.armourHeavy;
    marine.armourHeavyLeftArmPad = figure.heavyPads[0];
    marine.armourHeavyRightArmPad = figure.heavyPads[1];
    marine.armourHeavyLeftThighPad = figure.heavyPads[2];
    marine.armourHeavyRightThighPad = figure.heavyPads[3];
}

void addFlameThrower(MarineScriptNew& marine, const MarineFigure& figure) {
    // The flame is scaled by this much while it burns.
    constexpr Vec3 LIT_SCALE{20, 10, 10};
    // The mount shrinks by 1/20, 1/10 and 1/10, so a flame scaled to (20, 10, 10) comes out at its
    // true size.
    figure.flame->parent()->setLocalScale(1.0f / LIT_SCALE);
    // This has to be a reference, so that the changes reach the system's own settings. Structures
    // stop the jet's particles too, but are left out of the script's mask of what the flame hits.
    // The core keeps its settings.
    ParticleSettings& jet = figure.flame->get<ParticleSystem>()->settings;
    jet.hitLayers = maskOf(Layer::ALIEN, Layer::NEST, Layer::STRUCTURE);
    jet.dieOnHit = true;

    auto& flameThrower = figure.nozzle->add<FlameThrowerScript>();
    flameThrower.marineScript = marine;
    flameThrower.smallFlames = figure.flame;
    // The loop sits on the flame, which starts hidden, so it is heard only once the flame is
    // shown.
    flameThrower.flameThrowerAudio = addSound(*figure.flame, "flameLoop", Playing::Looping);
    flameThrower.flameHittingXenosLayerMask = maskOf(Layer::ALIEN, Layer::NEST);
    flameThrower.lengthAtMaxScale = FLAME_LENGTH;
    marine.flameThrowerScript = flameThrower;
    marine.flameThrowerParticles = figure.flame;
}

void addSight(SceneObject& root, MarineScriptNew& marine) {
    SceneObject& sphere = root.addChild("targettingAlienCollider").setLayer(Layer::SENSOR).setLocalScale(SIGHT_SCALE);
    marine.targettingAlienCollider = sphere;
    // The object's scale multiplies the radius, so dividing by it here gives a sphere of exactly
    // RIFLE_RANGE in the marine's space.
    marine.alienCollider = sphere.add<SphereCollider>(RIFLE_RANGE / SIGHT_SCALE);
    marine.alienCollider->sense(maskOf(Layer::ALIEN_SIGHT_PROBE));
    sphere.add<TargettingAlienScript>().marineScript = marine;

    marine.canSeeTargetSourcePosition = marine.canSeeTargetSourcePositionFlameThrower =
        root.addChild("eye", {0, 5.4f, 0});
    // The mask holds the probe together with what can hide it, so that one test can tell which
    // comes first. For nests, below, terrain is the only thing that hides.
    marine.legitTargetlayermask = BLOCKS_SIGHT | maskOf(Layer::ALIEN_SIGHT_PROBE);
    marine.canSeeNestLayermask = maskOf(Layer::TERRAIN, Layer::NEST_SIGHT_PROBE);
}

void addBody(SceneObject& root, MarineScriptNew& marine) {
    constexpr Vec3 MIDDLE{0, 3, 0};
    marine.alienColliderObject = root.addChild("alienCollider").setTag(GameTagComparer::MARINE);
    // Centred 3 units up and 6 high, the capsule spans the body from the ground to 6.
    marine.alienColliderObject->add<CapsuleCollider>(1.2f, 6.0f, MIDDLE);
    // Aliens look from low down and miners from high up, so neither probe hides the other.
    root.addChild("isVisibleMarine", MIDDLE).setLayer(Layer::VICTIM_SIGHT_PROBE).add<SphereCollider>(0.5f);
    root.addChild("isVisible", {0, 6, 0}).setLayer(Layer::VICTIM_SIGHT_PROBE).add<SphereCollider>(0.5f);

    // Paths lead round everything else that is solid.
    marine.closeQuartersObject = root.addChild("closeQuarters").setLayer(Layer::SENSOR);
    marine.closeQuartersObject->add<SphereCollider>(2.0f, MIDDLE).sense(maskOf(Layer::NEST));
    marine.closeQuartersObject->add<MarinePhysicalCollider>().marineScript = marine;

    marine.objectSelectionObject =
        root.addChild("objectSelection").setTag(GameTagComparer::MARINE).setLayer(Layer::SELECTABLE);
    // Far wider than the body's 1.2, so that a marine is easy to pick. addMarineOverlays hangs the
    // map symbol on this object.
    marine.objectSelectionObject->add<SphereCollider>(4.2f, MIDDLE);
}

void addShoulderLight(MarineScriptNew& marine, const MarineFigure& figure) {
    marine.shoulderLight = figure.lamp;
    SceneObject& bulb = figure.lamp->addChild("light", {0, 0, 0.15f}).setLocalEulerAngles({17, 0, 0});
    auto& light = bulb.add<Light>(Light::Spot, Paint::LAMP, 15.0f, 46.0f);
    light.spotAngle = 46;
    light.halo = 0.7f;
    light.beam = 0.22f;
    marine.shoulderLightLight = light;
}

void addMotionScanner(MarineScriptNew& marine, const MarineFigure& figure) {
    addHandHeldScanner(marine);
    marine.handHeldScannerScreen = figure.scannerScreen->hide();
}

void addTrackingPoints(SceneObject& root, MarineScriptNew& marine) {
    // Both views look down on the marine from behind and turn with it. The usual one stands 26 up
    // and 44 back from this point; the closer one moves in by 2 and 4 but looks 5 units ahead, so
    // its line of sight is still about 51 long.
    SceneObject& tracking = root.addChild("trackingCamera", {0, 4, 0});
    marine.trackingCameraDronePosition = tracking.addChild("dronePosition", {0, 26, -44});
    marine.trackingCameraDroneLookAtPoint = tracking.addChild("lookAtPoint");
    marine.trackingCameraDronePositionCloser = tracking.addChild("dronePositionCloser", {0, 24, -40});
    marine.trackingCameraDroneLookAtPointCloser = tracking.addChild("lookAtPointCloser", {0, 0, 5});
}

void addSounds(SceneObject& root, MarineScriptNew& marine) {
    // This source has no clip and starts silent; the clips below are kept beside it for the script
    // to choose from.
    marine.audioSource = addSound(root);
    marine.shootingSound = AudioClip::named("rifleVolley");
    marine.shootingSoundGrenade = AudioClip::named("grenadeLaunch");
    marine.death1Sound = AudioClip::named("marineDeath1");
    marine.death2Sound = AudioClip::named("marineDeath2");
    marine.death3Sound = AudioClip::named("marineDeath3");
}

void furnishMarine(SceneObject& root) {
    auto& marine = root.setTag(GameTagComparer::MARINE).setLayer(Layer::MARINE).add<MarineScriptNew>();
    marine.maxHealth = MAX_HEALTH;
    marine.speed = RUN_SPEED;
    marine.rotationSpeed = 10;

    const MarineFigure figure = addMarineFigure(root);
    // The game keeps a marine this far above the ground.
    figure.body->setLocalPosition({0, -0.2f, 0});
    wireFigure(marine, figure);
    addFlameThrower(marine, figure);
    addShoulderLight(marine, figure);
    addMotionScanner(marine, figure);
    addSight(root, marine);
    addBody(root, marine);
    addTrackingPoints(root, marine);
    addSounds(root, marine);
    // The overlays come last because they need objectSelectionObject, which addBody has to have
    // stored by then.
    addMarineOverlays(marine);
}

void furnishGrenade(SceneObject& root) {
    // The root's scale sets the size of the blast sphere. Its collider starts disabled, so a
    // grenade senses nothing until that is switched on.
    auto& blast = root.setLayer(Layer::SENSOR).setLocalScale(BLAST_SCALE).add<SphereCollider>();
    blast.sense(maskOf(Layer::TERRAIN, Layer::ALIEN, Layer::NEST)).setEnabled(false);
    root.add<GrenadeShellScript>().collider = blast;
}

void furnishSmallGroundExplosion(SceneObject& root) {
    // The explosion's smoke sits on the root, which is why the root itself goes on the effects
    // layer. It is hidden before the parts are added, so that they wait for it to be shown.
    addExplosion(root.setLayer(Layer::EFFECTS).hide(), 6);
    addSound(root, "explosionSmall", Playing::OnEnable);
}

} // namespace

void defineMarineTemplates() {
    Scene::defineTemplate("Marine", furnishMarine);
    Scene::defineTemplate("Grenade", furnishGrenade);
    Scene::defineTemplate("SmallGroundExplosion", furnishSmallGroundExplosion);
}

} // namespace lw
