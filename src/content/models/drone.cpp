/*
 * Builds the drone as separate meshes, each under a cachedMesh name of its own. Body, armour and
 * main ducts share the lens as origin, so they fit together without offsets, while blades, blur
 * and missile are modelled about their own centres for placing at a hub or rail. The same duct and
 * blade helpers serve the main rotors and the smaller tail rotor, scaled by radius. Most side
 * parts are modelled on the right and mirrored.
 */
#include "content/models/drone.h"

#include "content/models/palette.h"
#include "engine/graphics/model.h"

namespace lw::Models {
namespace {

using namespace Paint;

constexpr float ROTOR_RADIUS = 2.2f;
constexpr int DUCT_SIDES = 20;
constexpr int BLADE_COUNT = 3;
constexpr Vec3 TAIL_HUB{0, 2.9f, -8.6f};

void duct(MeshBuilder& b, float radius) {
    // Half the side of a regular polygon drawn around the circle. For radius 2.2 it is about
    // 0.348, so an exact panel would be 0.697 wide; the factor 2.1 makes it 0.732, and the overlap
    // closes the corners.
    const float half = radius * std::tan(PI / DUCT_SIDES);
    b.around(DUCT_SIDES, [&] { b.color(GUNMETAL).box({0, 0, radius}, {2.1f * half, 0.3f, 0.1f}); });
    b.color(HULL).torus({0, 0.17f, 0}, radius + 0.03f, 0.1f, DUCT_SIDES);
    b.color(STEEL).cylinder({0, 0.1f, 0}, {0, 0.85f, 0}, radius * 0.19f);
}

void blades(MeshBuilder& b, float radius) {
    // Each section begins with the width and thickness at which the last one ended, so the blade
    // has no steps. The tip stops at 93% of the radius, 2.05 of 2.2, clear of the duct wall.
    b.around(BLADE_COUNT, [&] {
        b.color(SOOT.shaded(1.4f)).beam({0, 0, 0.1f}, {0, 0, radius * 0.55f}, {0.2f, 0.06f}, {0.55f, 0.05f});
        b.beam({0, 0, radius * 0.55f}, {0, 0, radius * 0.82f}, {0.55f, 0.05f}, {0.42f, 0.04f});
        b.color(HAZARD).beam({0, 0, radius * 0.82f}, {0, 0, radius * 0.93f}, {0.42f, 0.04f}, {0.25f, 0.04f});
    });
}

void fuselage(MeshBuilder& b) {
    b.color(HULL).hull({{{0, 2.4f, -6.2f}, {1.4f, 1}},
                        {{0, 2.3f, -4}, {3, 2}},
                        {{0, 2.3f, -0.6f}, {3.4f, 2.2f}},
                        {{0, 2.4f, 1.2f}, {2.5f, 1.6f}},
                        {{0, 2.4f, 2.6f}, {1.1f, 0.7f}}},
                       0.45f);
    b.color(TEAL).hull({{{0, 3, -4.6f}, {1, 0.6f}},
                        {{0, 3.2f, -3}, {1.7f, 1}},
                        {{0, 3.2f, -0.4f}, {1.7f, 1}},
                        {{0, 2.9f, 1.3f}, {1, 0.6f}}});
    b.glow(SCREEN).box({0, 2.4f, 2.55f}, {0.8f, 0.22f, 0.25f});
    b.color(GUNMETAL).limb({0.4f, 3.5f, -3}, {0.5f, 5.2f, -3.8f}, 0.08f, 0.04f, 4);
}

void cameraPod(MeshBuilder& b) {
    b.color(STEEL).cylinder({0, 1.4f, -0.9f}, {0, 0.5f, -0.9f}, 0.45f);
    b.color(GUNMETAL).sphere({0, 0, -0.9f}, 0.9f, 10).cylinder({0, 0, -0.4f}, {0, 0, 0.15f}, 0.5f, 10);
    // Reaches 0.05 past the barrel's end at 0.15, so that the glowing lens is not buried in it.
    b.glow(SCREEN, 0.9f).cylinder({0, 0, 0.1f}, {0, 0, 0.2f}, 0.34f, 10);
}

// On the right.
void limbs(MeshBuilder& b) {
    // Ends 0.7 above the hub, inside the motor that duct() puts there between 0.1 and 0.85.
    b.color(HULL).beam({1.2f, 2.9f, 0}, DRONE_ROTOR_HUB + Vec3(0, 0.7f, 0), {1.1f, 0.45f}, {0.6f, 0.3f});
    b.color(TEAL).beam({1.2f, 1.7f, -3}, {3.6f, 1.5f, -3.3f}, {2, 0.3f}, {1.2f, 0.2f});
    // These x values match DRONE_MISSILE_RAILS. A missile on a rail at 0.75 reaches up to 1.05,
    // just into the pylon, whose underside is at 1; move them together.
    for (const float x : {2.1f, 3.2f})
        b.color(GUNMETAL).box({x, 1.25f, -3.1f}, {0.2f, 0.5f, 1.2f});
    b.color(STEEL).beam({0.6f, 2.5f, -5.2f}, TAIL_HUB + Vec3(1.6f, 0, 0.2f), {0.4f, 0.4f}, {0.25f, 0.25f});
    b.color(SAFETY_ORANGE)
        .taperedBox(TAIL_HUB + Vec3(1.65f, 0.8f, -0.2f), {0.14f, 1.7f, 1.7f}, {1, 0.45f}, {0.5f, -0.7f});
    b.color(GUNMETAL).tube({{{1.4f, -1.2f, -5}, 0.12f}, {{1.4f, -1.3f, -0.5f}, 0.12f}, {{1.4f, -0.9f, 0.2f}, 0.1f}});
    for (const float z : {-1.4f, -4.0f})
        b.limb({0.9f, 1.5f, z}, {1.4f, -1.25f, z}, 0.14f, 0.1f, 4);
}

void sidePlates(MeshBuilder& b, Color color, float thickness) {
    b.mirrored([&] {
        // The small z term draws the plates in towards the tail as the hull narrows: x is 1.605 at
        // the front plate and 1.521 at the rear. Plates are 1.25 long at a spacing of 1.4, which
        // leaves narrow gaps.
        for (const float z : {-3.3f, -1.9f, -0.5f})
            b.color(color).box({1.62f + z * 0.03f, 2.4f, z}, {thickness, 1.35f, 1.25f}, 0.1f);
        // Turned to follow the narrowing nose.
        b.at({1.15f, 2.4f, 1.2f}, {0, -24, 0}, [&] { b.color(color).box(ORIGIN, {thickness, 1.1f, 1.9f}, 0.1f); });
    });
}

} // namespace

MeshPtr droneBody() {
    return cachedMesh("drone body", [](MeshBuilder& b) {
        fuselage(b);
        cameraPod(b);
        b.mirrored([&] { limbs(b); });
        // The tail rotor's blades are part of the body mesh, so they cannot turn apart from it.
        b.at(TAIL_HUB, [&] {
            duct(b, 1.55f);
            blades(b, 1.55f);
            b.color(STEEL).box({0, 0.3f, 0}, {3.1f, 0.12f, 0.25f});
        });
    });
}

MeshPtr droneArmourMedium() {
    return cachedMesh("drone medium armour", [](MeshBuilder& b) { sidePlates(b, OLIVE, 0.4f); });
}

MeshPtr droneArmourHeavy() {
    return cachedMesh("drone heavy armour", [](MeshBuilder& b) {
        sidePlates(b, STEEL, 0.75f);
        for (const float z : {-3.2f, -1.8f, -0.4f}) {
            b.color(STEEL).taperedBox({0, 3.6f, z}, {3.1f, 0.7f, 1.3f}, {0.6f, 0.9f}, {}, 0.08f);
            b.color(HAZARD).box({0, 3.97f, z}, {0.5f, 0.08f, 1});
        }
        b.mirrored([&] { b.color(STEEL).beam({1.7f, 3.1f, 0.5f}, {3.6f, 3.2f, 2.6f}, {1.3f, 0.5f}, {1, 0.45f}); });
    });
}

MeshPtr droneDucts() {
    return cachedMesh("drone ducts", [](MeshBuilder& b) {
        b.mirrored([&] {
            b.at(DRONE_ROTOR_HUB, [&] {
                duct(b, ROTOR_RADIUS);
                b.at(ORIGIN, {0, 50, 0}, [&] { b.color(STEEL).box({0, 0.3f, 0}, {0.2f, 0.1f, 2 * ROTOR_RADIUS}); });
                // 18 degrees is one duct panel, 360 / 20, so the lamp sits in the middle of a
                // panel and not on a corner.
                b.at(ORIGIN, {0, -18, 0}, [&] { b.glow(SCREEN).box({0, -0.04f, ROTOR_RADIUS}, {0.3f, 0.07f, 0.14f}); });
            });
        });
    });
}

MeshPtr droneWreckedDucts() {
    return cachedMesh("drone wrecked ducts", [](MeshBuilder& b) {
        // The two sides differ, so nothing is mirrored here: the right duct hangs bent and
        // squashed near its hub, and the left one lies loose ahead of the body.
        b.at(DRONE_ROTOR_HUB - Vec3(0, 0.9f, 0), {18, 10, -32}, {1, 1, 0.8f}, [&] {
            duct(b, ROTOR_RADIUS);
            b.color(SOOT).beam(ORIGIN, {0.5f, 1.1f, 1.3f}, {0.45f, 0.06f});
        });
        b.at({-7.5f, 0.3f, 6.5f}, {-8, 40, 12}, [&] { duct(b, ROTOR_RADIUS); });
        b.color(SOOT)
            .beam({-3, 0.1f, 8}, {-1.4f, 0.5f, 9}, {0.5f, 0.06f})
            .beam({3, 0.1f, 8}, {4, 1.3f, 8.6f}, {0.5f, 0.06f});
    });
}

MeshPtr droneBlades() {
    return cachedMesh("drone blades", [](MeshBuilder& b) { blades(b, ROTOR_RADIUS); });
}

MeshPtr droneBladeBlur() {
    return cachedMesh("drone blade blur", [](MeshBuilder& b) {
        constexpr float TIP = ROTOR_RADIUS - 0.12f;
        b.grain(0).color(SOOT.withAlpha(0.2f)).ring(ORIGIN, 0.3f, TIP, DUCT_SIDES);
        b.color(HAZARD.withAlpha(0.16f)).ring(ORIGIN, TIP - 0.2f, TIP, DUCT_SIDES);
        b.around(BLADE_COUNT, [&] {
            // The three arcs overlap, so each blade's smear fades in steps: three layers of 0.09
            // where all cover, then two, then one at the widest.
            for (const float arc : {22.0f, 45.0f, 70.0f})
                b.color(SOOT.withAlpha(0.09f)).ring(ORIGIN, 0.3f, TIP, 4, arc);
        });
    });
}

MeshPtr droneMissile() {
    return cachedMesh("drone missile", [](MeshBuilder& b) {
        b.color(BONE).cylinder({0, 0, -1.8f}, {0, 0, 1.2f}, 0.3f);
        b.color(WARNING.shaded(0.8f)).cone({0, 0, 1.2f}, {0, 0, 2.1f}, 0.3f, 8);
        b.color(HAZARD).cylinder({0, 0, 0.6f}, {0, 0, 0.85f}, 0.32f);
        // Each plate spans the missile from side to side, so two of them at right angles make four
        // fins.
        for (const float roll : {45.0f, 135.0f})
            b.at(ORIGIN, {0, 0, roll}, [&] {
                b.color(GUNMETAL).extrudeY({{-0.7f, -1.9f}, {-0.2f, -1}, {0.2f, -1}, {0.7f, -1.9f}}, -0.03f, 0.03f);
            });
    });
}

} // namespace lw::Models
