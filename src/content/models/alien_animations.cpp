/*
 * Writes the aliens' animations as sums of small poses. The helpers at the top bend one part of
 * the body, mirror it for the other side and add the results, and the makers below put such poses
 * on timelines under the names that the header lists. Angles are in degrees. alienAnimations
 * builds one set for each caste and hands out the same set from then on.
 */
#include "content/models/alien.h"

#include <fmt/format.h>

namespace lw {
namespace {

Pose bothSides(const Pose& right) {
    return right + right.mirrored();
}

// Both signs are turned round so that callers can think in plain terms: a positive `forward`
// swings the leg to the front, and a positive `curl` bends the shin down and in.
Pose rightLeg(const std::string& leg, float forward, float lift, float curl = 0) {
    return {{leg + "Right", {0, -forward, lift}}, {leg + "ShinRight", {0, 0, -curl}}};
}

Pose allLegs(float lift, float curl) {
    return bothSides(rightLeg("fore", 0, lift, curl) + rightLeg("middle", 0, lift, curl) +
                     rightLeg("hind", 0, lift, curl));
}

Pose jaws(float opening) {
    return bothSides({{"jawRight", {0, opening, 0}}});
}

// Three legs move as one, so that it always stands on the other three.
Pose tripod(float forward, float lift) {
    // The right fore and hind legs go with the left middle one. Mirroring the result gives the
    // other three legs.
    return rightLeg("fore", forward, lift) + rightLeg("hind", forward, lift) +
           rightLeg("middle", forward, lift).mirrored();
}

std::vector<Pose> gait(float stride, const Pose& carriage) {
    const Pose reach = tripod(stride, 0) + tripod(-stride, 0).mirrored() +
                       Pose{{"thorax", {0, -4, 0}}, {"abdomen", {0, 9, 0}}, {"head", {0, 5, 0}}};
    const Pose swing = tripod(0, stride * 0.8f) + Pose{{"thorax", {0, 0, 3}, {0, 0.14f, 0}}};
    // The order matters. After the first reach the mirrored tripod is behind, so it is the one
    // lifted next, and it comes down in front while the other pushes back along the ground. A
    // stride of 27 lifts the feet by 21.6 degrees.
    return {carriage + reach, carriage + swing.mirrored(), carriage + reach.mirrored(), carriage + swing};
}

void addMovement(AnimationSet& set, float slowness) {
    const Pose carriages[] = {{{"head", {8, 0, 0}}, {"abdomen", {10, 0, 0}}},
                              jaws(25) + Pose{{"abdomen", {28, 0, 0}}},
                              {{"thorax", {4, 0, 0}, {0, -0.15f, 0}}},
                              {{"head", {-10, 0, 0}}}};
    for (int i = 0; i < 4; ++i) {
        // There are four ways of walking but only three of running, so the last carriage is used
        // for walking alone.
        if (i < 3)
            set.cycle(fmt::format("running{}", i + 1), (0.3f + 0.03f * float(i)) * slowness, gait(27, carriages[i]));
        // A slowness above 1 marks the queen here. Her walk has a longer stride and a shorter
        // cycle, while her runs take 2.4 times as long as a runner's.
        set.cycle(fmt::format("walking{}", i + 1), slowness > 1 ? 0.9f : 1.1f,
                  gait(slowness > 1 ? 24.0f : 15.0f, carriages[i]));
    }
    for (int i = 1; i <= 5; ++i) {
        // The higher the number, the further the head turns and the longer the cycle: 8 degrees in
        // 1.2 for "idle1", 40 degrees in 2 for "idle5".
        const Pose glance = jaws(20) + Pose{{"head", {-6, 8.0f * float(i), 0}}, {"abdomen", {12, 0, 0}}};
        set.cycle(fmt::format("idle{}", i), 1 + 0.2f * float(i),
                  {{}, glance, {{"thorax", {}, {0, -0.12f, 0}}}, glance.mirrored()});
    }
}

// The game plays these two or three times as fast as they are written.
void addAttacks(AnimationSet& set) {
    const Pose rearing = Pose{{"thorax", {-30, 0, 0}, {0, 0.6f, -0.5f}}, {"abdomen", {38, 0, 0}}} + jaws(40) +
                         bothSides(rightLeg("hind", 0, 18));
    const Pose lunging =
        Pose{{"thorax", {7, 0, 0}, {0, 0, 1}}, {"head", {14, 0, 0}}, {"abdomen", {16, 0, 0}}} + jaws(-12);
    const Pose raised = rightLeg("fore", 28, 52, -30), struck = rightLeg("fore", 52, 4, 12);
    const auto strike = [&](const char* name, const Pose& windUp, const Pose& blow) {
        // The wind-up takes 0.6 and the blow only 0.22, which leaves 0.43 before the loop starts
        // again.
        set.loop(name, 1.25f, {{0, jaws(10), Ease::Smooth}, {0.6f, windUp, Ease::Smooth}, {0.82f, blow, Ease::In}});
    };
    strike("attack1", rearing + bothSides(raised), lunging + bothSides(struck));
    // Without bothSides only the right foreleg strikes; "attack3" is the same blow with the left.
    strike("attack2", rearing * 0.6f + raised, lunging + struck);
    strike("attack3", rearing * 0.6f + raised.mirrored(), lunging + struck.mirrored());
    strike("attack4", rearing * 0.3f + jaws(30), lunging * 1.4f + Pose{{"head", {0, 0, 30}}});
    set.alias("attack5", "attack1", 1.2f);
}

void addDeaths(AnimationSet& set) {
    const Pose throes =
        Pose{{"thorax", {-26, 0, 0}, {0, 0.7f, 0}}, {"head", {-25, 0, 0}}} + jaws(45) + allLegs(14, -20);
    const Pose flat = Pose{{"thorax", {4, 0, 0}, {0, -1.15f, 0}}, {"head", {12, 20, 0}}, {"abdomen", {-18, 0, 0}}} +
                      allLegs(8, -32) + jaws(30);
    const Pose curled = allLegs(-50, 45) + jaws(30);
    const Pose onItsBack = curled + Pose{{"thorax", {0, 20, 176}, {0, -0.7f, 0}}};
    const Pose onItsSide = curled + Pose{{"thorax", {0, -25, 100}, {0, -0.6f, 0}}, {"head", {25, 0, 0}}};
    // Three ways to lie and their mirror images make the six numbered deaths, so the loop's bound
    // has to match this list.
    const Pose endings[] = {flat, onItsBack, onItsSide, flat.mirrored(), onItsBack.mirrored(), onItsSide.mirrored()};
    for (int i = 0; i < 6; ++i)
        set.once(fmt::format("death{}", i + 1), {{0, {}},
                                                 {0.22f, throes, Ease::Out},
                                                 {0.7f, endings[i], Ease::In},
                                                 {0.9f, endings[i] + allLegs(12, 0), Ease::Out},
                                                 {1.5f, endings[i], Ease::Smooth}});
    // There is no fall to show, so the pose is held from the start and nothing is blended into it.
    set.hold("death_instant", onItsBack).fadingIn(0);
    set.once("deathFromGroundExplosion",
             {{0, {}},
              {0.4f, allLegs(25, -30) + Pose{{"thorax", {-110, 0, 20}, {0, 6, -4}}}, Ease::Out},
              {0.85f, curled + Pose{{"thorax", {-182, 25, 0}, {0, -0.7f, -8}}}, Ease::In}});
}

AnimationSetPtr makeSet(float slowness) {
    auto set = std::make_shared<AnimationSet>();
    addMovement(*set, slowness);
    addAttacks(*set);
    addDeaths(*set);
    return set;
}

} // namespace

AnimationSetPtr alienAnimations(Caste caste) {
    // Both sets are built on the first call, whichever caste asks. The slowness reaches only the
    // movements, so attacks and deaths are timed alike for both.
    static const AnimationSetPtr runner = makeSet(1), queen = makeSet(2.4f);
    return caste == Caste::Queen ? queen : runner;
}

} // namespace lw
