#include "content/models/rescue_models.h"

#include "content/models/palette.h"
#include "engine/graphics/model.h"

namespace lw::Models {
namespace {

using namespace Paint;

constexpr Color SKIN = Color::hex(0xc08a66);
constexpr float HIP = 2.75f, KNEE = 1.5f, SHOULDER = 4.45f, ELBOW = 3.5f;

void leg(MeshBuilder& b) {
    b.joint("thigh", {0.45f, HIP, 0}, [&] {
        b.color(SAFETY_ORANGE.shaded(0.85f)).limb({0.45f, HIP, 0}, {0.5f, KNEE, 0.05f}, 0.46f, 0.37f);
        b.joint("shin", {0.5f, KNEE, 0.05f}, [&] {
            b.limb({0.5f, KNEE + 0.1f, 0.05f}, {0.5f, 0.5f, 0}, 0.37f, 0.32f);
            b.glow(HULL, 0.4f).cylinder({0.5f, 0.85f, 0}, {0.5f, 1.05f, 0}, 0.38f, 5);
            b.color(SOOT).taperedBox({0.5f, 0.2f, 0.17f}, {0.66f, 0.8f, 1.15f}, {0.9f, 0.6f}, {0, -0.18f});
        });
    });
}

void arm(MeshBuilder& b) {
    b.joint("arm", {1.05f, SHOULDER, 0}, [&] {
        b.color(SAFETY_ORANGE).limb({1, SHOULDER + 0.15f, 0}, {1.2f, ELBOW, 0}, 0.38f, 0.29f);
        b.joint("forearm", {1.2f, ELBOW, 0}, [&] {
            b.limb({1.2f, ELBOW + 0.1f, 0}, {1.22f, 2.8f, 0.1f}, 0.29f, 0.25f);
            b.color(GUNMETAL).box({1.22f, 2.6f, 0.12f}, {0.42f, 0.55f, 0.5f});
        });
    });
}

void head(MeshBuilder& b) {
    b.joint("head", {0, 4.75f, 0}, [&] {
        b.color(SKIN).ellipsoid({0, 5.2f, 0.03f}, {0.46f, 0.52f, 0.48f}, 6);
        b.color(GUNMETAL).taperedBox({0, 4.97f, 0.4f}, {0.5f, 0.36f, 0.4f}, {1.2f, 0.8f});
        b.color(SOOT).box({0, 5.3f, 0.4f}, {0.72f, 0.17f, 0.24f});
        b.color(HAZARD).dome({0, 5.42f, 0}, {0.58f, 0.52f, 0.62f}).cylinder({0, 5.4f, 0.1f}, {0, 5.48f, 0.1f}, 0.72f);
        b.glow(LAMP).box({0, 5.68f, 0.56f}, {0.3f, 0.26f, 0.2f});
    });
}

void chest(MeshBuilder& b) {
    b.joint("chest", {0, 3.1f, 0}, [&] {
        b.color(SAFETY_ORANGE).taperedBox({0, 3.9f, 0}, {1.5f, 1.7f, 1.05f}, {1.22f, 1.05f}, {}, 0.2f);
        b.glow(HULL, 0.4f).box({0, 3.65f, 0}, {1.66f, 0.2f, 1.13f});
        b.mirrored([&] { b.glow(HULL, 0.4f).box({0.48f, 4.27f, 0}, {0.2f, 1.04f, 1.16f}); });
        b.color(STEEL).cylinder({0, 3.2f, -0.8f}, {0, 4.6f, -0.8f}, 0.38f, 6);
        head(b);
        b.mirrored([&] { arm(b); });
    });
}

Pose arms(Vec3 upper, float elbow) {
    const Pose right{{"armRight", upper}, {"forearmRight", {elbow, 0, 0}}};
    return right + right.mirrored();
}

Pose legs(float thigh, float shin, float drop) {
    const Pose right{{"thighRight", {thigh, 0, 0}}, {"shinRight", {shin, 0, 0}}};
    return right + right.mirrored() + Pose{{"hips", {}, {0, -drop, 0}}};
}

void defineRunning(AnimationSet& set) {
    const Pose stride{{"thighRight", {-48, 0, 0}}, {"shinRight", {22, 0, 0}}, {"thighLeft", {32, 0, 0}},
                      {"shinLeft", {48, 0, 0}},    {"armRight", {42, 0, 0}},  {"armLeft", {-48, 0, 0}},
                      {"hips", {}, {0, 0.1f, 0}}};
    const Pose passing{{"thighRight", {4, 0, 0}},
                       {"shinRight", {22, 0, 0}},
                       {"thighLeft", {-28, 0, 0}},
                       {"shinLeft", {100, 0, 0}},
                       {"hips", {}, {0, -0.15f, 0}}};
    const Pose lean = arms({0, 0, 6}, -75) + Pose{{"chest", {14, 0, 0}}, {"head", {-10, 0, 0}}};
    set.cycle("running1", 0.72f, {lean + stride, lean + passing, lean + stride.mirrored(), lean + passing.mirrored()});
}

void defineStanding(AnimationSet& set) {
    const Pose ease = arms({0, 0, 4}, -14);
    const Pose glance{{"head", {0, 38, 0}}, {"chest", {2, 8, 0}}};
    set.cycle("idle1", 6, {ease, ease + glance, ease + Pose{{"chest", {4, 0, 0}}}, ease + glance.mirrored()});

    const Pose cower = legs(-28, 45, 0.25f) + arms({-95, 0, -12}, -70) + Pose{{"chest", {-12, 0, 0}}};
    const Pose shove{{"armRight", {10, 0, 0}}, {"forearmRight", {55, 0, 0}}, {"chest", {10, -22, 0}}};
    set.cycle("closeQuarters1", 0.7f, {cower + shove, cower + shove.mirrored()});
}

void defineSeated(AnimationSet& set) {
    const Pose kneel = arms({-55, 0, -8}, -45) + Pose{{"hips", {}, {0, -1.15f, 0}}, {"thighRight", {-88, 0, 0}},
                                                      {"shinRight", {88, 0, 0}},    {"shinLeft", {92, 0, 0}},
                                                      {"chest", {20, 0, 0}},        {"head", {14, 0, 0}}};
    const Pose heave{{"armRight", {-55, 0, 0}}, {"forearmRight", {-25, 0, 0}}, {"chest", {-8, 10, 0}}};
    set.cycle("working", 0.8f, {kneel, kneel + heave});

    const Pose seated = legs(-88, 84, HIP - TRUCK_BENCH_HEIGHT - 0.35f) + arms({-22, 0, -8}, -52);
    set.cycle("sitting", 2.4f, {seated + Pose{{"chest", {8, 0, 2}}}, seated + Pose{{"chest", {11, 0, -2}}}});
}

void defineDeath(AnimationSet& set) {
    const Pose reeling = legs(-25, 55, 0.4f) + arms({-70, 0, 30}, -40) + Pose{{"chest", {-22, 0, 0}}};
    const Pose fallen = arms({0, 0, 62}, -20) + Pose{{"hips", {-86, 0, 0}, {0, -2.2f, -1.4f}},
                                                     {"thighLeft", {-24, 0, -10}},
                                                     {"shinLeft", {44, 0, 0}},
                                                     {"head", {0, 40, 0}}};
    set.once("death1", {{0, {}}, {0.3f, reeling, Ease::Out}, {0.85f, fallen, Ease::In}});
}

} // namespace

MeshPtr miner() {
    return cachedMesh("miner", [](MeshBuilder& b) {
        b.joint("hips", {0, HIP, 0}, [&] {
            b.color(GUNMETAL).box({0, 2.9f, 0}, {1.6f, 0.5f, 1.1f}, 0.12f);
            b.mirrored([&] { leg(b); });
            chest(b);
        });
    });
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
