/*
 * Builds a jointed body from eight shape functions and makes the poses that its legs take. build()
 * nests the joints and runs each shape inside its own, so a turn of the chest carries the head and
 * arms, and a turn of the hips carries everything. The poses start from legs(), and adding poses
 * sums the turns and offsets of joints they share. A gait is written for one leg and mirrored for
 * the other.
 */
#include "content/models/human_figure.h"

namespace lw::Human {
namespace {

// Degrees: how far the thigh is raised, the knee bent and the toe pointed.
struct Leg {
    float raised, bent, pointed;
};

// The pitch of the sole is bent + pointed - raised, and a flat foot needs zero: in braced() the
// left leg gives 34 + 2 - 36 and the right 24 - 32 + 8. The foot also takes back the roll of the
// spread.
Pose legs(float hipsRise, Leg left, Leg right, float spread = 0) {
    return {{"hips", {}, {0, hipsRise, 0}},
            {"thighLeft", {-left.raised, -spread, -spread}},
            {"shinLeft", {left.bent, 0, 0}},
            {"footLeft", {left.pointed, 0, spread}},
            {"thighRight", {-right.raised, spread, spread}},
            {"shinRight", {right.bent, 0, 0}},
            {"footRight", {right.pointed, 0, -spread}}};
}

// The three turns cancel out, so the head keeps facing ahead: for 7 degrees they are 7, -11.2 and
// 4.2.
Pose twisted(float angle) {
    return {{"hips", {0, angle, 0}}, {"chest", {0, -1.6f * angle, 0}}, {"head", {0, 0.6f * angle, 0}}};
}

std::vector<Pose> withBothLegs(std::vector<Pose> stride, const Pose& carriage) {
    // The count is taken beforehand because the stride grows inside the loop. Three poses become
    // six.
    for (std::size_t i = 0, count = stride.size(); i < count; ++i)
        stride.push_back(stride[i].mirrored());
    for (Pose& pose : stride)
        pose = pose + carriage;
    return stride;
}

void buildArm(MeshBuilder& b, const Parts& parts) {
    b.joint("arm", SHOULDER, [&] {
        parts.arm(b);
        b.joint("forearm", ELBOW, [&] { parts.forearm(b); });
    });
}

void buildLeg(MeshBuilder& b, const Parts& parts) {
    b.joint("thigh", HIP, [&] {
        parts.thigh(b);
        b.joint("shin", KNEE, [&] {
            parts.shin(b);
            b.joint("foot", ANKLE, [&] { parts.foot(b); });
        });
    });
}

} // namespace

void build(MeshBuilder& b, const Parts& parts) {
    b.joint("hips", HIPS, [&] {
        parts.hips(b);
        b.mirrored([&] { buildLeg(b, parts); });
        b.joint("chest", WAIST, [&] {
            parts.chest(b);
            b.joint("head", NECK, [&] { parts.head(b); });
            b.mirrored([&] { buildArm(b, parts); });
        });
    });
}

void trunk(MeshBuilder& b, std::vector<MeshBuilder::HullSection> sections, float roundness) {
    // The hull runs along z until the turn of -90 degrees stands it up, taking (x, y, z) to (x, z,
    // -y). A centre of (0, 4.6, 0.05) is therefore stored as (0, -0.05, 4.6), and comes out where
    // it was written.
    for (MeshBuilder::HullSection& section : sections)
        section.centre = {section.centre.x, -section.centre.z, section.centre.y};
    b.at(ORIGIN, {-90, 0, 0}, [&] { b.hull(sections, roundness); });
}

Pose standing() {
    return legs(-0.06f, {12, 12, 0}, {0, 10, -10}, 7);
}

Pose braced() {
    return legs(-0.3f, {36, 34, 2}, {-8, 24, -32}, 10);
}

Pose kneeling() {
    return legs(-1.33f, {90, 92, -2}, {12, 96, 0}, 8);
}

std::vector<Pose> running() {
    return withBothLegs({legs(-0.1f, {48, 22, 0}, {-30, 48, 25}) + twisted(7),
                         legs(-0.28f, {32, 52, -26}, {4, 105, 25}) + twisted(2),
                         legs(0.02f, {-24, 14, 12}, {58, 88, 10}) + twisted(-5)},
                        {{"hips", {8, 0, 0}}, {"chest", {10, 0, 0}}, {"head", {-15, 0, 0}}});
}

std::vector<Pose> walking() {
    return withBothLegs({legs(-0.16f, {26, 6, 4}, {-18, 16, 0}) + twisted(4), legs(0, {4, 6, -2}, {18, 52, -6})},
                        {{"chest", {3, 0, 0}}});
}

Pose lyingOnBack() {
    return legs(-2.55f, {-4, 6, 30}, {30, 72, 20}, 20) +
           Pose{{"hips", {-80, 0, 0}, {0, 0, -1.3f}}, {"head", {-14, 40, 0}},    {"armLeft", {16, 0, -105}},
                {"forearmLeft", {0, 0, -35}},         {"armRight", {24, 0, 58}}, {"forearmRight", {0, 0, 20}}};
}

Pose lyingOnFace() {
    return legs(-2.5f, {4, 6, 60}, {6, 24, 50}, 16) + Pose{{"hips", {88, 0, 0}, {0, 0, 1.2f}},
                                                           {"head", {0, -55, 0}},
                                                           {"armLeft", {-10, 0, -38}},
                                                           {"armRight", {-10, 0, 125}},
                                                           {"forearmRight", {0, 0, 45}}};
}

} // namespace lw::Human
