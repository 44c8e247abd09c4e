/*
 * Shapes the marine, its vests and pads, and the things it holds. The functions from hips() to
 * foot() draw in the coordinates of the figure at rest, limbs for the right side alone, and
 * marine() hands them to Human::build, which places them on joints and mirrors the limbs. Vests
 * are drawn over that same figure and then moved to their own origin by wornAt(), while pads,
 * weapons and scanner are drawn about the origin directly. Each mesh is requested from cachedMesh
 * under its own key.
 */
#include "content/models/marine_model.h"

#include "content/models/human_figure.h"
#include "content/models/palette.h"
#include "engine/graphics/model.h"

namespace lw::Models {
namespace {

using namespace Paint;
using Human::trunk;

constexpr Color FATIGUES = OLIVE.shaded(0.72f), SHELL = OLIVE.shaded(1.15f), WEBBING = Color::hex(0x39352b);
// What faces the sky is pale, and glows a little, so that the drone can pick a marine out at night.
constexpr float PALE_GLOW = 0.14f;

void hips(MeshBuilder& b) {
    trunk(b.color(FATIGUES), {{{0, 2.65f, 0}, {1.0f, 0.7f}}, {{0, 3.15f, 0}, {1.45f, 0.95f}}});
    // The belt reaches up to 3.42 and the chest starts at 3.3, narrower, so its lower edge stays
    // hidden inside the belt when the waist bends.
    trunk(b.color(WEBBING), {{{0, 3.15f, 0}, {1.5f, 1.02f}}, {{0, 3.42f, 0}, {1.42f, 1.0f}}});
    b.color(SHELL).taperedBox({0, 2.9f, 0.46f}, {0.3f, 0.55f, 0.16f}, {1.8f, 1});
    b.mirrored([&] { b.color(BONE.shaded(0.7f)).box({0.56f, 3.2f, 0.46f}, {0.32f, 0.4f, 0.24f}); });
}

void backpack(MeshBuilder& b) {
    b.color(FATIGUES).taperedBox({0, 4.35f, -0.78f}, {1.2f, 1.35f, 0.6f}, {1.05f, 0.85f});
    b.glow(BONE, PALE_GLOW).taperedBox({0, 5.08f, -0.76f}, {1.3f, 0.2f, 0.58f}, {0.85f, 0.7f});
    b.color(WEBBING).cylinder({-0.65f, 3.52f, -0.74f}, {0.65f, 3.52f, -0.74f}, 0.24f, 5);
    // Stands slightly proud of the pack's sloping back. It also sits above the back plates of both
    // vests, the higher of which ends at 4.5, so it still shows when a vest is worn.
    b.glow(SCREEN).box({0, 4.65f, -1.07f}, {0.7f, 0.14f, 0.08f});
    b.color(SOOT).cone({0.5f, 5.1f, -0.85f}, {0.56f, 6.6f, -1.05f}, 0.05f, 3);
}

void chest(MeshBuilder& b) {
    trunk(b.color(FATIGUES), {{{0, 3.3f, 0}, {1.2f, 0.85f}}, {{0, 3.95f, 0}, {1.3f, 0.92f}}});
    trunk(
        b.color(SHELL),
        {{{0, 3.82f, 0.02f}, {1.4f, 1.02f}}, {{0, 4.6f, 0.05f}, {1.78f, 1.22f}}, {{0, 5.05f, -0.03f}, {1.35f, 0.85f}}});
    b.color(BONE).beam({0, 4.1f, 0.56f}, {0, 4.62f, 0.64f}, {0.3f, 0.12f}, {0.85f, 0.12f});
    backpack(b);
    // Everything here is placed from SHOULDER_LAMP, the front of the housing, so that moving the
    // constant moves the whole lamp. The strut ends 0.3 behind it, inside a housing that is 0.5
    // long.
    b.color(GUNMETAL)
        .beam({-0.66f, 4.9f, -0.35f}, SHOULDER_LAMP - Vec3(0, 0, 0.3f), {0.12f, 0.12f})
        .limb(SHOULDER_LAMP - Vec3(0, 0, 0.5f), SHOULDER_LAMP, 0.14f, 0.21f, 6);
    b.glow(LAMP).cone(SHOULDER_LAMP, SHOULDER_LAMP + Vec3(0, 0, 0.07f), 0.17f);
}

void head(MeshBuilder& b) {
    trunk(b.color(GUNMETAL), {{{0, 4.98f, 0.12f}, {0.56f, 0.7f}}, {{0, 5.4f, 0.06f}, {0.8f, 0.92f}}});
    trunk(b.glow(BONE, PALE_GLOW), {{{0, 5.25f, -0.14f}, {0.98f, 0.84f}},
                                    {{0, 5.68f, 0.03f}, {1.0f, 1.18f}},
                                    {{0, 5.94f, 0}, {0.84f, 0.96f}},
                                    {{0, 6.08f, -0.03f}, {0.46f, 0.56f}}});
    // The visor has to reach further forward than the helmet to be seen: at a height of 5.62 its
    // front is at 0.63, and the helmet's at about 0.57.
    trunk(b.glow(SCREEN, 0.9f), {{{0, 5.38f, 0.24f}, {0.78f, 0.62f}}, {{0, 5.62f, 0.28f}, {0.86f, 0.7f}}}, 0.6f);
    b.color(SHELL).beam({0, 6.06f, -0.36f}, {0, 6.04f, 0.34f}, {0.22f, 0.12f});
    b.color(GUNMETAL).box({0.54f, 5.62f, 0.08f}, {0.16f, 0.22f, 0.5f});
}

void arm(MeshBuilder& b) {
    // Runs 0.1 past the elbow, while the forearm starts 0.12 above it. The overlap keeps the joint
    // closed when the elbow bends.
    b.color(FATIGUES).limb(Human::SHOULDER, Human::ELBOW - Vec3(0, 0.1f, 0), 0.3f, 0.25f, 5);
    trunk(
        b.glow(BONE, PALE_GLOW),
        {{{1.06f, 4.36f, 0}, {0.66f, 0.74f}}, {{1.04f, 4.8f, 0}, {0.8f, 0.88f}}, {{0.96f, 5.04f, 0}, {0.46f, 0.54f}}});
}

void forearm(MeshBuilder& b) {
    b.color(SHELL).limb(Human::ELBOW + Vec3(0, 0.12f, 0), Human::PALM + Vec3(0, 0.2f, 0), 0.3f, 0.21f, 6);
    b.color(WEBBING).box(Human::PALM, {0.34f, 0.44f, 0.36f});
}

void thigh(MeshBuilder& b) {
    b.color(FATIGUES).limb(Human::HIP + Vec3(0, 0.1f, 0), Human::KNEE - Vec3(0, 0.1f, 0), 0.43f, 0.31f, 6);
    b.color(SHELL).taperedBox({0.45f, 2.35f, 0.3f}, {0.38f, 0.8f, 0.18f}, {1.35f, 1}, {0, 0.05f});
}

void shin(MeshBuilder& b) {
    b.color(SHELL).tube({{Human::KNEE, 0.3f}, {{0.43f, 1.2f, -0.04f}, 0.37f}, {Human::ANKLE, 0.26f}}, 6);
    // The knee guard belongs to the shin, so it swings with the lower leg when the knee bends.
    b.color(BONE).taperedBox({0.43f, 1.62f, 0.27f}, {0.36f, 0.56f, 0.26f}, {1.3f, 1});
}

void foot(MeshBuilder& b) {
    // The outline is a side view, given as z and y, with the sole at height 0. It is drawn out
    // from 0.16 to 0.7 across, which centres it on the ankle at 0.43.
    b.color(WEBBING).extrudeX({{-0.34f, 0}, {0.74f, 0}, {0.7f, 0.24f}, {0.26f, 0.42f}, {0.24f, 0.62f}, {-0.3f, 0.62f}},
                              0.16f, 0.7f);
}

// Shared by both weapons, so that the right hand finds the same grip at the origin of either one.
void gripAndStock(MeshBuilder& b) {
    b.color(SOOT).beam({0, -0.22f, -0.08f}, {0, 0.25f, 0.06f}, {0.16f, 0.22f});
    b.color(GUNMETAL).extrudeX({{-0.95f, 0.02f}, {-0.95f, 0.52f}, {-0.2f, 0.52f}, {-0.2f, 0.28f}}, -0.09f, 0.09f);
}

// Runs the recipe, written for a marine at rest, with `origin` as the model's origin.
MeshPtr wornAt(std::string_view key, Vec3 origin, const MeshRecipe& recipe) {
    // Moving by -origin brings the chosen point to zero: with the waist at 3.45, the lowest ring
    // of the heavy vest ends up at height 0.
    return cachedMesh(key, [&](MeshBuilder& b) { b.at(-origin, [&] { recipe(b); }); });
}

} // namespace

MeshPtr marine() {
    return cachedMesh("marine", [](MeshBuilder& b) {
        // The order must follow the fields of Human::Parts. They all have the same type, so two
        // swapped shapes would still compile and end up on the wrong joints.
        Human::build(b, {hips, chest, head, arm, forearm, thigh, shin, foot});
    });
}

MeshPtr mediumVest() {
    return wornAt("medium vest", Human::WAIST, [](MeshBuilder& b) {
        // Each ring is larger than the chest armour it covers, or the armour would poke through:
        // near the widest part, 1.86 by 1.44 against 1.78 by 1.22.
        trunk(
            b.color(TEAL.shaded(1.15f)),
            {{{0, 3.55f, 0.03f}, {1.45f, 1.16f}}, {{0, 4.58f, 0.1f}, {1.86f, 1.44f}}, {{0, 5.1f, 0}, {1.42f, 0.98f}}});
        b.color(BONE).beam({0, 4.05f, 0.72f}, {0, 4.58f, 0.82f}, {0.5f, 0.1f}, {0.95f, 0.1f});
        // Far enough back to lie on the outside of the backpack, whose rear face is at about
        // -1.08.
        b.color(TEAL.shaded(1.15f)).taperedBox({0, 4.1f, -1.1f}, {0.9f, 0.75f, 0.16f}, {1.3f, 1});
    });
}

MeshPtr heavyVest() {
    return wornAt("heavy vest", Human::WAIST, [](MeshBuilder& b) {
        trunk(b.color(STEEL),
              {{{0, 3.45f, 0.03f}, {1.6f, 1.25f}}, {{0, 4.55f, 0.1f}, {2.0f, 1.56f}}, {{0, 5.08f, 0}, {1.6f, 1.2f}}});
        trunk(b.color(GUNMETAL), {{{0, 5.0f, 0}, {1.3f, 1.3f}}, {{0, 5.24f, -0.02f}, {1.2f, 1.25f}}});
        b.color(HAZARD).beam({0, 4.2f, 0.8f}, {0, 4.52f, 0.88f}, {0.9f, 0.1f}, {1.05f, 0.1f});
        b.color(GUNMETAL).beam({0, 3.5f, 0.66f}, {0, 4.1f, 0.78f}, {0.7f, 0.14f}, {0.85f, 0.14f});
        b.color(STEEL).taperedBox({0, 4.05f, -1.1f}, {1.1f, 0.9f, 0.24f}, {1.3f, 1});
    });
}

// A pad is turned about its limb from one posture to the next, so it looks the same from every side.
MeshPtr armPad() {
    return cachedMesh("arm pad", [](MeshBuilder& b) {
        b.color(STEEL).lathe(ORIGIN, {{0.62f, -0.3f}, {0.64f, 0.12f}, {0.36f, 0.46f}}, 7);
        // Its upper edge has the radius and height of the steel's lower edge, 0.62 at -0.3, so the
        // two meet without a step.
        b.color(HAZARD).lathe(ORIGIN, {{0.52f, -0.5f}, {0.62f, -0.3f}}, 7);
    });
}

MeshPtr thighPad() {
    return cachedMesh("thigh pad", [](MeshBuilder& b) {
        // Ends 1.02 below the hip. The knee is 1.3 below it, which leaves the joint uncovered.
        b.color(STEEL).lathe({0, 0, 0.05f}, {{0.44f, -1.02f}, {0.54f, -0.2f}}, 7);
    });
}

MeshPtr pulseRifle() {
    return cachedMesh("pulse rifle", [](MeshBuilder& b) {
        gripAndStock(b);
        b.color(GUNMETAL).extrudeX({{-0.3f, 0.2f}, {-0.3f, 0.6f}, {0.7f, 0.6f}, {0.7f, 0.2f}}, -0.13f, 0.13f);
        b.color(BONE.shaded(0.9f))
            .extrudeX({{0.55f, 0.16f}, {0.7f, 0.64f}, {1.55f, 0.58f}, {1.8f, 0.3f}, {1.35f, 0.16f}}, -0.15f, 0.15f);
        // The muzzle block is 0.28 long and centred 0.14 behind MUZZLE, so its front face ends
        // exactly there.
        b.color(SOOT)
            .cylinder({0, MUZZLE.y, 1.6f}, MUZZLE, 0.075f, 5)
            .box(MUZZLE - Vec3(0, 0, 0.14f), {0.2f, 0.2f, 0.28f})
            .beam({0, 0.25f, 0.36f}, {0, -0.3f, 0.46f}, {0.16f, 0.26f})
            .box({0, 0.7f, 0.25f}, {0.14f, 0.18f, 0.5f});
        // A little wider than the body, 0.33 against 0.3, so that the strip shows on both sides.
        b.glow(SCREEN).box({0, 0.42f, 1.1f}, {0.33f, 0.07f, 0.55f});
    });
}

MeshPtr flameThrower() {
    return cachedMesh("flame thrower", [](MeshBuilder& b) {
        gripAndStock(b);
        b.color(GUNMETAL).cylinder({0, MUZZLE.y, -0.3f}, {0, MUZZLE.y, 1.8f}, 0.16f, 6);
        b.color(STEEL).limb({0, MUZZLE.y, 1.65f}, MUZZLE - Vec3(0, 0, 0.15f), 0.2f, 0.29f, 6);
        b.color(SAFETY_ORANGE.shaded(0.9f))
            .tube({{{0, 0.74f, 0.15f}, 0.12f},
                   {{0, 0.74f, 0.3f}, 0.25f},
                   {{0, 0.74f, 1.2f}, 0.25f},
                   {{0, 0.74f, 1.4f}, 0.1f}},
                  6);
        b.color(SOOT).beam(FOREGRIP - Vec3(0, 0.25f, 0), FOREGRIP + Vec3(0, 0.25f, 0), {0.16f, 0.2f});
        // The pilot flame starts below and behind MUZZLE and ends 0.25 beyond it.
        b.glow(COLD_LAMP).cone(MUZZLE - Vec3(0, 0.1f, 0.15f), MUZZLE + Vec3(0, 0, 0.25f), 0.08f, 4);
    });
}

MeshPtr handHeldScanner() {
    return cachedMesh("hand-held scanner", [](MeshBuilder& b) {
        const Vec3 middle = SCANNER_SCREEN + Vec3(0, 0, 0.15f);
        b.color(SOOT).beam({0, -0.2f, 0}, {0, 0.35f, 0}, {0.18f, 0.2f});
        b.color(HAZARD.shaded(0.85f)).box(middle, {SCANNER_SCREEN_SIZE + 0.16f, 0.26f}, 0.05f);
        // The case's near face is at z = -0.11 and this backing at -0.12, in front of it, so the
        // two do not flicker. SCANNER_SCREEN itself lies another 0.01 out, clear of both.
        b.glow(SCREEN.shaded(0.4f)).quad(SCANNER_SCREEN + Vec3(0, 0, 0.01f), SCANNER_SCREEN_SIZE);
        b.color(STEEL).cone(middle + Vec3(-0.28f, 0.3f, 0), middle + Vec3(-0.34f, 0.8f, 0.1f), 0.04f, 3);
    });
}

} // namespace lw::Models
