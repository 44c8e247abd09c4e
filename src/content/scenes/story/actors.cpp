/*
 * Puts together the figures of the cut-scenes. Each builder stands a root on the ground, turns it,
 * hangs a model on it, and then adds a script and fills in the references that the script needs,
 * such as the animator and the target. The figure must come before the wiring, since the
 * references point at its parts. Nothing moves here: the builders return the script or the root,
 * for the caller to adjust.
 */
#include "content/scenes/story/actors.h"

#include "content/models/alien.h"
#include "content/models/ground.h"
#include "content/models/palette.h"
#include "content/models/rescue_models.h"
#include "content/templates/effects.h"
#include "content/templates/marine_figure.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "game/aliens/dummy_aliens.h"
#include "game/layers.h"
#include "game/marines/dummy_marines.h"
#include "game/marines/marine_script_simplified.h"

namespace lw {
namespace {

// Chest height, where a marine looks when he looks at someone.
constexpr float EYE_LINE = 4.6f;

// Starts every figure on the marines' layer; the miner's builder changes it afterwards.
SceneObject& addFigureRoot(std::string name, Vec3 at, Vec3 lookingAt) {
    SceneObject& root = SceneObject::create(std::move(name), onGround(at)).setLayer(Layer::MARINE);
    // A marine whose goal is where he stands has no direction to turn to, so he keeps his first
    // heading. The point looked at is brought to the root's own height, so that a goal uphill does
    // not tilt the whole figure.
    if (flatDistance(at, lookingAt) > 0)
        root.lookAt(withY(lookingAt, root.position().y));
    return root;
}

void addShoulderLamp(const MarineFigure& figure) {
    // A child of the figure's lamp, so the light goes wherever the shoulder goes.
    SceneObject& bulb = figure.lamp->addChild("light", {0, 0, 0.15f}).setLocalEulerAngles({17, 0, 0});
    auto& light = bulb.add<Light>(Light::Spot, Paint::LAMP, 12.0f, 40.0f);
    light.spotAngle = 46;
    light.halo = 0.7f;
    light.beam = 0.22f;
}

// Adds the stance script to the body, not the root, and points it at the target. It sets neither
// isFighting nor isIdle: the caller does that, along with the animation's name.
MarineScriptSimplified& holdStance(const MarineFigure& figure, SceneObject& target) {
    auto& stance = figure.body->add<MarineScriptSimplified>();
    stance.chest = figure.chest;
    stance.pulseRifle = figure.pulseRifle;
    stance.flameThrower = figure.flameThrower;
    stance.helmetCameraPosition = figure.helmetCamera;
    stance.gunTarget = target;
    return stance;
}

} // namespace

SceneObject& addMark(std::string name, Vec3 at, float above) {
    return SceneObject::create(std::move(name), onGround(at, above));
}

// The root is turned to the goal once, here. The script keeps the goal itself, so it can follow a
// goal that moves.
DummyMarineScript& addRunningMarine(std::string name, Vec3 from, SceneObject& goal, bool hasLampOn) {
    SceneObject& root = addFigureRoot(std::move(name), from, goal.position());
    const MarineFigure figure = addMarineFigure(root);
    if (hasLampOn)
        addShoulderLamp(figure);
    auto& marine = root.add<DummyMarineScript>();
    marine.animator = figure.animator;
    marine.runTowardsTargetObject = goal;
    return marine;
}

// Two scripts share the work, a firing one on the root and a stance on the body. Both must be
// given the same target and the same animation.
DummyMarineFiringScript& addRearguard(std::string name, Vec3 at, SceneObject& target, bool crouching) {
    SceneObject& root = addFigureRoot(std::move(name), at, target.position());
    const MarineFigure figure = addMarineFigure(root);
    addShoulderLamp(figure);
    auto& marine = root.add<DummyMarineFiringScript>();
    marine.animator = figure.animator;
    marine.gunTarget = target;
    marine.gunfireFlare = figure.muzzleFlash;
    // The source starts without a clip and silent; the burst is given to the script instead.
    marine.audioSource = addSound(root, {}, Playing::WhenAsked, 0.8f);
    marine.shootingSound = AudioClip::named("rifleBurst");
    marine.fightingAnimationName = crouching ? "attack_crouching" : "attack1";
    marine.gunFiringRate = 0.45f;

    MarineScriptSimplified& stance = holdStance(figure, target);
    stance.isFighting = true;
    stance.isACroucher = crouching;
    // Copied from the firing script rather than chosen again, so that the two cannot disagree.
    stance.fightingAnimationName = marine.fightingAnimationName;
    // The offset in use and the one for standing start out equal, for a croucher too.
    stance.chestRotationOffset = stance.chestRotationOffsetWhenStanding = MarineFigure::CHEST_AIM_OFFSET;
    return marine;
}

MarineScriptSimplified& addSpeakingMarine(std::string name, Vec3 at, Vec3 lookingAt, bool isOfficer) {
    // The name is copied and not moved, because it is needed again for the mark below.
    SceneObject& root = addFigureRoot(name, at, lookingAt);
    const MarineFigure figure = addMarineFigure(root);
    figure.armourMedium->setActive(isOfficer);
    addShoulderLamp(figure);
    // The mark is an object of its own and no child of the marine, so it stays put when he turns.
    // On ground at a height of 2 it stands at 6.6.
    SceneObject& eyes = addMark(name + "Regard", lookingAt, EYE_LINE);
    // The stance's gun target doubles as the point he looks at; he is idle, so nothing is fired.
    MarineScriptSimplified& stance = holdStance(figure, eyes);
    stance.isIdle = true;
    stance.idleAnimationName = "idle1";
    return stance;
}

SceneObject& addSpeakingMiner(std::string name, Vec3 at, Vec3 lookingAt) {
    SceneObject& root = addFigureRoot(std::move(name), at, lookingAt).setLayer(Layer::MINER);
    addModel(root, "body", Models::miner());
    root.add<Animator>(Models::minerAnimations(), "idle1");
    // The lamp hangs from the head so that it moves with the animation. The model must be added
    // first and must have a part named "head", as the result is used without a check.
    addLamp(*root.findDescendant(ObjectName("head")), "capLamp", {0, 1, 1.6f}, Paint::LAMP, 3, 13);
    return root;
}

DummyAlienScript& addLurkingAlien(Vec3 at, float yaw) {
    SceneObject& root = SceneObject::create("Xenomorph", onGround(at)).setLayer(Layer::ALIEN);
    // Faces a fixed heading in degrees, as it has no victim to turn to.
    root.setEulerAngles({0, yaw, 0});
    auto& alien = root.add<DummyAlienScript>();
    alien.animator = addAlienFigure(root, Caste::Runner).animator;
    return alien;
}

DummyAlienRunningScript& addChargingAlien(Vec3 at, SceneObject& victim, float speed) {
    SceneObject& root = SceneObject::create("Xenomorph", onGround(at)).setLayer(Layer::ALIEN);
    // Levelled to the alien's own height, so that it starts upright on a slope.
    root.lookAt(withY(victim.position(), root.position().y));
    auto& alien = root.add<DummyAlienRunningScript>();
    alien.animator = addAlienFigure(root, Caste::Runner).animator;
    alien.victimTarget = victim;
    alien.speed = speed;
    return alien;
}

} // namespace lw
