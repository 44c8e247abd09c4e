/*
 * Assembles a marine's body with its weapons, scanner and armour, and returns references to the
 * parts for a script to drive. Pieces that the pose tables move hang under mounts that convert the
 * tables' small units, while their models are scaled back to world size. The animator poses joints
 * and pieces, and Hands then bends the arms to reach whatever is held. addHands has to come before
 * addWeapons and addScanner, which fill in the models that Hands reads in every late frame.
 */
#include "content/templates/marine_figure.h"

#include "content/models/human_figure.h"
#include "content/models/marine_model.h"
#include "content/models/palette.h"
#include "content/templates/effects.h"
#include "content/tuning/marines.h"
#include "engine/animation/animator.h"
#include "engine/graphics/model.h"
#include "engine/particles/particle_system.h"
#include "game/layers.h"
#include "game/marines/rig_poses.h"

namespace lw {
namespace {

// World units for each unit of the pose tables.
constexpr float RIG_UNIT = 0.002f;
// The game aims a flame this many degrees to the right of its target.
constexpr float FLAME_AIM_ERROR = 5;

// Bends a figure's arms, after its animator has posed it, so that its hands lie on what it holds.
class Hands : public Behaviour {
public:
    struct Arm {
        Ref<SceneObject> upper, lower;
        // 1 on the right and -1 on the left.
        float side;
    };

    Arm left, right;
    // The models, which are held at their origins.
    Ref<SceneObject> rifle, flameThrower, scanner;
    // The animations raise this joint from 0 to 1 to have the arms for themselves.
    Ref<SceneObject> looseHands;

private:
    void lateFrame() override {
        // The model is asked, although it is the piece above it that gets hidden. The flame
        // thrower wins if both weapons are shown, and a scanner takes only the left hand off the
        // weapon.
        const SceneObject& weapon = flameThrower->isActive() ? *flameThrower : *rifle;
        reach(right, weapon.position());
        reach(left, scanner->isActive() ? scanner->position() : weapon.toWorld(Models::FOREGRIP));
    }

    // The elbow goes down and outwards.
    void reach(const Arm& arm, Vec3 point) const {
        // Solves the arm as a triangle with the shoulder at the origin, in the space of the upper
        // arm's parent. The sides are the two arm bones and the span to the target, and the elbow
        // is the corner to be found.
        const float upper = distance(Human::SHOULDER, Human::ELBOW), lower = distance(Human::ELBOW, Human::PALM);
        const Vec3 wanted = arm.upper->parent()->toLocal(point) - arm.upper->localPosition();
        // The upper limit keeps the elbow slightly bent when the target is out of reach, and the
        // lower one keeps the division below away from zero. The square root stays real as long as
        // the two bones differ by no more than 0.3.
        const float span = std::clamp(length(wanted), 0.3f, upper + lower - 0.01f);
        const Vec3 along = normalized(wanted), sag{arm.side * 0.7f, -1, -0.3f};
        // By the law of cosines, this is how far along the span the elbow lies. With both bones 1
        // long and a span of 1.6 it is 2.56 / 3.2 = 0.8, and the elbow then stands sqrt(1 - 0.64)
        // = 0.6 off the line, towards the part of sag at right angles to it.
        const float toElbow = (span * span + upper * upper - lower * lower) / (2 * span);
        const Vec3 elbow =
            along * toElbow + normalized(sag - along * dot(sag, along)) * std::sqrt(upper * upper - toElbow * toElbow);

        const Quat shoulderTurn = rotationBetween(-WORLD_UP, elbow);
        // The forearm hangs from the upper arm, so its direction is first brought into the turned
        // upper arm's space. Both bones point straight down when unrotated.
        const Quat elbowTurn = rotationBetween(-WORLD_UP, inverse(shoulderTurn) * (along * span - elbow));
        // At height 0 the hands hold fully, at 1 the animated pose is left as it is, and at 0.25
        // the arms go three quarters of the way to the hold.
        const float grip = 1 - looseHands->localPosition().y;
        arm.upper->setLocalRotation(slerp(arm.upper->localRotation(), shoulderTurn, grip));
        arm.lower->setLocalRotation(slerp(arm.lower->localRotation(), elbowTurn, grip));
    }
};

// A piece that the pose tables move. In the pose `rest` its model, which is returned, is square with the joint.
SceneObject& addPiece(SceneObject& joint, const std::string& name, MeshPtr mesh, const RigPoses::Pose& rest) {
    // The mount is shifted so that the piece, once in its rest pose, lies at the joint's origin.
    // The model then undoes the piece's rotation and the mount's scale, 1 / 0.002 = 500, so the
    // pose has to be applied before the rotation is read. Callers get the model; its parent is the
    // piece that is animated and hidden.
    SceneObject& piece = addRigMount(joint, name + "Mount", ORIGIN, rest.position).addChild(name);
    rest.applyTo(piece);
    return addModel(piece, "model", std::move(mesh))
        .object()
        .setLocalRotation(inverse(piece.localRotation()))
        .setLocalScale(1 / RIG_UNIT);
}

SceneObject& addFlameJet(SceneObject& parent) {
    constexpr Color CORE = Color::hex(0x9fc4ff), WHITE_HOT = Color::hex(0xffe9a8), EMBER = Color::hex(0xb3280c);
    constexpr float FLIGHT = 0.85f;
    SceneObject& flame = parent.addChild("flame").setLayer(Layer::EFFECTS).hide();
    // Speed is range over flight time, so before gravity acts a particle covers from 0.7 times the
    // flame range, when slowest and shortest-lived, to 1.2 times.
    flame.add<ParticleSystem>(ParticleSettings{
        .looping = true,
        .rate = 110,
        .shape = EmitterShape::cone(2.2f),
        .lifetime = {FLIGHT * 0.7f, FLIGHT},
        .speed = {Tuning::Marines::FLAME_RANGE / FLIGHT, 1.2f * Tuning::Marines::FLAME_RANGE / FLIGHT},
        .gravity = -5,
        .size = {1.3f, 1.9f},
        .growth = 7,
        .colors = {WHITE_HOT, Paint::FLAME, Paint::FLAME.withAlpha(0.7f), EMBER.withAlpha(0.6f), EMBER.withAlpha(0)},
        .additive = true});
    flame.addChild("core").add<ParticleSystem>(ParticleSettings{.looping = true,
                                                                .rate = 70,
                                                                .lifetime = 0.14f,
                                                                .speed = 60,
                                                                .localSpace = true,
                                                                .size = 0.6f,
                                                                .growth = 3,
                                                                .colors = {CORE, WHITE_HOT, Paint::FLAME.withAlpha(0)},
                                                                .additive = true});
    addLamp(flame, "light", {0, 0, 14}, Paint::FLAME, 14, 34);
    return flame;
}

void addWeapons(MarineFigure& figure, Hands& hands) {
    const RigPoses::Pose& rest = RigPoses::WEAPONS_ATTACKING.pulseRifle;
    SceneObject& weapon = figure.chest->addChild("weapon");
    hands.rifle = addPiece(weapon, "pulseRifle", Models::pulseRifle(), rest);
    figure.pulseRifle = hands.rifle->parent();
    figure.muzzleFlash = addMuzzleFlash(*hands.rifle, "gunfireFlare", Models::MUZZLE, 2.4f, 55);

    SceneObject& flameSide = weapon.addChild("flameSide").setLocalEulerAngles({0, -FLAME_AIM_ERROR, 0});
    hands.flameThrower = addPiece(flameSide, "flameThrower", Models::flameThrower(), rest);
    figure.flameThrower = hands.flameThrower->parent()->hide();
    // The nozzle hangs on the turned side and not on the thrower's model, so the flame's direction
    // does not follow the animated piece.
    figure.nozzle = flameSide.addChild("nozzle", Models::MUZZLE);
    figure.flame = addFlameJet(figure.nozzle->addChild("flameMount"));
}

void addScanner(MarineFigure& figure, Hands& hands) {
    SceneObject& hold = figure.chest->addChild("scannerHold", {-0.2f, 0.7f, 1.65f}).setLocalEulerAngles({34, -8, 0});
    hands.scanner = addPiece(hold, "handHeldScanner", Models::handHeldScanner(), RigPoses::SCANNER_STANDING);
    figure.handHeldScanner = hands.scanner->parent()->hide();
    figure.scannerScreen = hands.scanner->addChild("screen", Models::SCANNER_SCREEN);
}

void addArmour(MarineFigure& figure) {
    figure.armourMedium = addModel(*figure.chest, "armourMedium", Models::mediumVest()).object().hide();
    figure.armourHeavy = addModel(*figure.chest, "armourHeavy", Models::heavyVest()).object().hide();
    const auto pad = [&](const std::string& joint, MeshPtr mesh, const RigPoses::Pose& rest) -> SceneObject& {
        return addPiece(*figure.body->findDescendant(ObjectName(joint)), joint + "Pad", std::move(mesh), rest)
            .parent()
            ->hide();
    };
    const RigPoses::Pads& rest = RigPoses::PADS_STANDING;
    // The order is fixed, because whoever reads the pads picks them by index.
    figure.heavyPads = {
        pad("armLeft", Models::armPad(), rest.leftArm), pad("armRight", Models::armPad(), rest.rightArm),
        pad("thighLeft", Models::thighPad(), rest.leftThigh), pad("thighRight", Models::thighPad(), rest.rightThigh)};
}

Hands& addHands(SceneObject& body) {
    auto& hands = body.add<Hands>();
    hands.left = {body.findDescendant(ObjectName("armLeft")), body.findDescendant(ObjectName("forearmLeft")), -1};
    hands.right = {body.findDescendant(ObjectName("armRight")), body.findDescendant(ObjectName("forearmRight")), 1};
    // It starts at the origin, so the hands hold on until an animation raises it.
    hands.looseHands = body.addChild("looseHands");
    return hands;
}

} // namespace

// The weapon is above the waist and to its right, so it is turned in a little to meet the line at a usual range.
const Vec3 MarineFigure::CHEST_AIM_OFFSET = toEuler(euler(1.8f, -1, 0) * euler(0, Models::AIMING_STANCE, 0));

SceneObject& addRigMount(SceneObject& parent, std::string name, Vec3 position, Vec3 rigPosition) {
    // With a rigPosition of (0, 500, 0) and a position at the origin, the mount sits at (0, -1,
    // 0), and a child at 500 units comes back up by 500 * 0.002 = 1.
    return parent.addChild(std::move(name), position - rigPosition * RIG_UNIT).setLocalScale(RIG_UNIT);
}

MarineFigure addMarineFigure(SceneObject& parent, std::string_view firstState) {
    MarineFigure figure;
    figure.body = addModel(parent, "body", Models::marine()).object();
    figure.chest = figure.body->findDescendant(ObjectName("chest"));
    figure.head = figure.body->findDescendant(ObjectName("head"));
    // The lamp's point is given from the body's origin, so the waist is subtracted to place it
    // under the chest joint.
    figure.lamp = figure.chest->addChild("lamp", Models::SHOULDER_LAMP - Human::WAIST);
    figure.helmetCamera = figure.head->addChild("helmetCamera", {0.1f, 0.75f, 0.3f});

    Hands& hands = addHands(*figure.body);
    addWeapons(figure, hands);
    addScanner(figure, hands);
    addArmour(figure);
    figure.animator = figure.body->add<Animator>(Models::marineAnimations(), firstState);
    return figure;
}

} // namespace lw
