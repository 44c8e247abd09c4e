/*
 * Shapes the miner and its clips on the skeleton of human_figure.h, and adds a mesh of salvaged
 * parts. The body functions draw the figure at rest and are handed to Human::build. The clips
 * start from the leg poses there and add arms, which are written for the right side and mirrored
 * by bothSides(). minerAnimations() runs the four define functions once on one set and then keeps
 * returning it.
 */
#include "content/models/rescue_models.h"

#include "content/models/human_figure.h"
#include "content/models/palette.h"
#include "engine/graphics/model.h"

namespace lw::Models {
namespace {

using namespace Human;
using namespace Paint;

constexpr Color SKIN = Color::hex(0xc08a66);
constexpr Color TROUSERS = SAFETY_ORANGE.shaded(0.82f);

// Returns the builder, so that a shape can follow directly. The glow stays set, so whatever is
// drawn next must choose its own colour.
MeshBuilder& reflective(MeshBuilder& b) {
    return b.glow(HULL, 0.4f);
}

void hips(MeshBuilder& b) {
    b.color(TROUSERS).box(HIPS, {1.5f, 0.7f, 1}, 0.15f).color(GUNMETAL).box(WAIST, {1.56f, 0.3f, 1.08f});
}

void chest(MeshBuilder& b) {
    b.color(SAFETY_ORANGE).taperedBox({0, 4.25f, 0}, {1.4f, 1.55f, 1}, {1.22f, 1.08f}, {}, 0.2f);
    reflective(b).box({0, 3.95f, 0}, {1.54f, 0.18f, 1.08f});
    b.mirrored([&] { reflective(b).box({0.45f, 4.55f, 0}, {0.18f, 1.02f, 1.12f}); });
    b.color(STEEL).cylinder({0, 3.6f, -0.8f}, {0, 4.9f, -0.8f}, 0.36f, 6);
}

void head(MeshBuilder& b) {
    // Inside this block heights are counted from the neck, unlike in the other parts, which use
    // the figure's own coordinates.
    b.at(NECK, [&] {
        b.color(SKIN).ellipsoid({0, 0.38f, 0.03f}, {0.42f, 0.48f, 0.44f}, 6);
        b.color(GUNMETAL).taperedBox({0, 0.17f, 0.37f}, {0.44f, 0.3f, 0.36f}, {1.2f, 0.8f});
        b.color(SOOT).box({0, 0.46f, 0.36f}, {0.66f, 0.15f, 0.22f});
        b.color(HAZARD).dome({0, 0.58f, 0}, {0.52f, 0.46f, 0.56f}).cylinder({0, 0.56f, 0.1f}, {0, 0.63f, 0.1f}, 0.65f);
        b.glow(LAMP).box({0, 0.8f, 0.5f}, {0.28f, 0.24f, 0.2f});
    });
}

void arm(MeshBuilder& b) {
    b.color(SAFETY_ORANGE).limb(SHOULDER + WORLD_UP * 0.2f, ELBOW, 0.36f, 0.28f);
}

void forearm(MeshBuilder& b) {
    b.color(SAFETY_ORANGE).limb(ELBOW + WORLD_UP * 0.1f, PALM + WORLD_UP * 0.25f, 0.28f, 0.23f);
    b.color(GUNMETAL).box(PALM, {0.36f, 0.55f, 0.46f});
}

void thigh(MeshBuilder& b) {
    b.color(TROUSERS).limb(HIP, KNEE, 0.44f, 0.35f);
}

void shin(MeshBuilder& b) {
    b.color(TROUSERS).limb(KNEE + WORLD_UP * 0.1f, ANKLE, 0.35f, 0.3f);
    // Slightly thicker than the leg it goes round, 0.36 against at most 0.35, or the band would
    // vanish inside it.
    reflective(b).cylinder(withY(KNEE, 0.9f), withY(KNEE, 1.1f), 0.36f, 5);
}

void foot(MeshBuilder& b) {
    b.color(SOOT).taperedBox({ANKLE.x, 0.22f, 0.17f}, {0.6f, 0.7f, 1.1f}, {0.9f, 0.6f}, {0, -0.18f});
}

Pose bothSides(const Pose& right) {
    // Meant for limbs of the right side alone. A chest or head in the pose would be added to its
    // own mirror image, and a nod of 10 degrees would become 20.
    return right + right.mirrored();
}

Pose arms(Vec3 upper, float elbow) {
    return bothSides({{"armRight", upper}, {"forearmRight", {elbow, 0, 0}}});
}

void defineRunning(AnimationSet& set) {
    std::vector<Pose> poses = running();
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // One full swing over the stride: with six poses 45, 22.5, -22.5, -45, -22.5 and 22.5. In
        // the first the left thigh is raised and the right arm is forward, and three poses later
        // it is the other way round, in step with the mirrored half.
        const float swing = 45 * std::cos(2 * PI * float(i) / float(poses.size()));
        poses[i] = poses[i] + arms({0, 0, 8}, -75) + Pose{{"armRight", {-swing, 0, 0}}, {"armLeft", {swing, 0, 0}}};
    }
    set.cycle("running1", 0.75f, poses);
}

void defineStanding(AnimationSet& set) {
    const Pose ease = standing() + arms({0, 0, 8}, -14);
    const Pose glance{{"head", {0, 38, 0}}, {"chest", {2, 8, 0}}};
    set.cycle("idle1", 6, {ease, ease + glance, ease + Pose{{"chest", {4, 0, 0}}}, ease + glance.mirrored()});

    const Pose cower = braced() + arms({-95, 0, -12}, -70) + Pose{{"chest", {-12, 0, 0}}};
    // Added to the cower, this opens the elbow from -70 to -15 degrees and twists the chest behind
    // the push. Its mirror image does the same with the other arm.
    const Pose shove{{"armRight", {10, 0, 0}}, {"forearmRight", {55, 0, 0}}, {"chest", {10, -22, 0}}};
    set.cycle("closeQuarters1", 0.7f, {cower + shove, cower + shove.mirrored()});
}

void defineSeated(AnimationSet& set) {
    const Pose kneel = kneeling() + arms({-55, 0, -8}, -45) + Pose{{"chest", {20, 0, 0}}, {"head", {14, 0, 0}}};
    const Pose heave{{"armRight", {-55, 0, 0}}, {"forearmRight", {-25, 0, 0}}, {"chest", {-8, 10, 0}}};
    set.cycle("working", 0.8f, {kneel, kneel + heave});

    // Puts the middle of the hips 0.4 above the bench. The hips are 0.7 high, so their underside
    // clears it by 0.05. Thigh and shin nearly cancel, -88 and 84, which leaves the shins almost
    // upright.
    const Pose seated = bothSides({{"thighRight", {-88, 6, 0}}, {"shinRight", {84, 0, 0}}}) + arms({-22, 0, -8}, -52) +
                        Pose{{"hips", {}, {0, TRUCK_BENCH_HEIGHT + 0.4f - HIPS.y, 0}}};
    set.cycle("sitting", 2.4f, {seated + Pose{{"chest", {8, 0, 2}}}, seated + Pose{{"chest", {11, 0, -2}}}});
}

void defineDeath(AnimationSet& set) {
    const Pose reeling = braced() + arms({-70, 0, 30}, -40) + Pose{{"chest", {-22, 0, 0}}};
    // Standing poses the legs alone, so the arms start from rest, are thrown up by 0.3 seconds and
    // drop with the body until 0.85.
    set.once("death1", {{0, standing()}, {0.3f, reeling, Ease::Out}, {0.85f, lyingOnBack(), Ease::In}});
}

} // namespace

MeshPtr miner() {
    // The shapes go in the order of the fields of Parts; as these share one type, the compiler
    // would not notice a swap.
    return cachedMesh("miner", [](MeshBuilder& b) { build(b, {hips, chest, head, arm, forearm, thigh, shin, foot}); });
}

AnimationSetPtr minerAnimations() {
    static const AnimationSetPtr animations = [] {
        auto set = std::make_shared<AnimationSet>();
        for (const auto define : {defineStanding, defineRunning, defineSeated, defineDeath})
            define(*set);
        return set;
    }();
    return animations;
}

MeshPtr salvagedParts() {
    return cachedMesh("salvaged parts", [](MeshBuilder& b) {
        b.color(TEAL).box({0, 1, -1.3f}, {1.9f, 1.7f, 1.2f}, 0.15f);
        b.color(RUST).cylinder({-1.3f, 2.2f, -1.3f}, {1.3f, 2.2f, -1.3f}, 0.4f, 6);
        b.glow(SCREEN).box({0, 1, -1.9f}, {1.2f, 0.25f, 0.1f});
    });
}

} // namespace lw::Models
