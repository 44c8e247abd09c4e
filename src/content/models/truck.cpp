/*
 * Models the truck whole, in parts and wrecked. body() puts frame(), ram(), cab() and bed()
 * together in one set of coordinates, while wheel() and tailgate() are made about their own
 * turning points. The public functions choose the colours, so the running truck and its wrecks
 * share one shape. truckLamps() and truckDamage() use the body's coordinates, and have to follow
 * any change to it.
 */
#include "content/models/rescue_models.h"

#include "content/models/palette.h"
#include "engine/graphics/model.h"

namespace lw::Models {
namespace {

using namespace Paint;

// The colours that differ between a running truck and a wreck. The frame and the ram look the same
// on both.
struct Livery {
    Color body, trim, glass;
};
constexpr Livery IN_SERVICE{OLIVE, BONE, Color::hex(0x1d3a42)};
constexpr Livery BURNT_OUT{RUST.shaded(0.8f), STEEL.shaded(0.8f), SOOT};

constexpr float HALF_WIDTH = 4.2f;
// The top edge of the bed's sides, where the feet of the hoop stand.
constexpr float SIDE_TOP = TRUCK_DECK + 2;

void frame(MeshBuilder& b) {
    b.color(SOOT).box({0, 2.7f, -0.4f}, {4.6f, 1.6f, 20.4f});
    // No colour is set here, so the axles keep the frame's.
    for (const float z : TRUCK_AXLES)
        b.cylinder({-TRUCK_HALF_TRACK, TRUCK_WHEEL_RADIUS, z}, {TRUCK_HALF_TRACK, TRUCK_WHEEL_RADIUS, z}, 0.45f, 4);
    b.mirrored([&] {
        b.color(GUNMETAL).box({3.3f, 2.8f, 1.7f}, {1.9f, 1.7f, 4.2f}, 0.3f);
        b.color(HAZARD).box({4.25f, 2.8f, 1.7f}, {0.12f, 0.45f, 3});
    });
}

void ram(MeshBuilder& b) {
    b.color(GUNMETAL).extrudeY({{0, 12}, {4.7f, 10.6f}, {4.7f, 9.6f}, {-4.7f, 9.6f}, {-4.7f, 10.6f}}, 1.3f, 3.3f,
                               0.94f);
    b.mirrored([&] {
        // The stripes follow the blade's slope, which falls back 1.4 in z over 4.7 in x, or 0.3
        // for each unit.
        for (const float x : {1.0f, 2.4f, 3.8f})
            b.color(HAZARD).beam({x, 1.4f, 12.05f - x * 0.3f}, {x - 0.4f, 3.3f, 11.95f - x * 0.3f}, {0.7f, 0.25f});
        b.color(STEEL).beam({2, 3.2f, 10.9f}, {2, 5.3f, 10.5f}, {0.35f, 0.35f});
    });
    b.color(STEEL).beam({-2.2f, 5.3f, 10.5f}, {2.2f, 5.3f, 10.5f}, {0.35f, 0.35f});
}

void cab(MeshBuilder& b, const Livery& livery) {
    b.color(livery.body).taperedBox({0, 4.9f, 6.3f}, {7.8f, 2.8f, 7.8f}, {0.97f, 0.93f}, {0, -0.25f}, 0.35f);
    b.color(livery.glass).taperedBox({0, 7.15f, 5.7f}, {7.2f, 1.8f, 6.3f}, {0.9f, 0.8f}, {0, -0.55f});
    b.color(livery.body).taperedBox({0, 8.3f, 5.2f}, {7, 0.7f, 5.7f}, {0.92f, 0.9f}, {}, 0.2f);
    b.box({0, 7.1f, 3.2f}, {7.3f, 2, 1.6f}, 0.2f).beam({0, 6.2f, 8.85f}, {0, 8.1f, 7.7f}, {0.35f, 0.3f});
    b.color(livery.trim).box({0, 8.66f, 5.2f}, {1.6f, 0.1f, 5.1f}).box({0, 6.3f, 9.2f}, {1.6f, 0.1f, 0.9f});
    // The top is level with TRUCK_GUN_MOUNT, and the foot sinks 0.05 into the roof, whose top is
    // at 8.65.
    b.color(GUNMETAL).cylinder(TRUCK_GUN_MOUNT - Vec3(0, 0.4f, 0), TRUCK_GUN_MOUNT, 1.5f);
    b.color(SOOT).box({0, 4.6f, 10.1f}, {3.4f, 1.5f, 0.3f});
    b.mirrored([&] {
        b.color(livery.body).beam({3.5f, 6.2f, 8.75f}, {3.15f, 8.1f, 7.6f}, {0.45f, 0.45f});
        // The arch over the front wheel, as pairs of z and y. Its underside at 4.3 leaves 0.3
        // above the tyre, which reaches 4.
        b.color(livery.body.shaded(0.75f))
            .extrudeX({{3.9f, 3.2f},
                       {4.7f, 4.75f},
                       {8.6f, 4.75f},
                       {9.7f, 3.4f},
                       {9.3f, 3.3f},
                       {8.4f, 4.3f},
                       {4.9f, 4.3f},
                       {4.3f, 3.2f}},
                      3.6f, 5.1f);
        b.color(livery.trim).box({3.86f, 5.55f, 6}, {0.1f, 0.45f, 5.6f});
        b.color(SOOT).box({2.9f, 5, 10}, {1.5f, 1.1f, 0.5f}).box({4.35f, 7, 7.7f}, {0.7f, 1.1f, 0.25f});
    });
    // Outside the mirrored part, so there is just one.
    b.color(STEEL).limb({-3.1f, 8.4f, 2.9f}, {-3.1f, 13, 2.2f}, 0.12f, 0.05f, 3);
}

void bed(MeshBuilder& b, const Livery& livery) {
    b.color(GUNMETAL).box({0, TRUCK_DECK - 0.3f, -4.4f}, {2 * HALF_WIDTH, 0.6f, 13.2f});
    b.color(livery.body).box({0, TRUCK_DECK + 1.4f, 2}, {2 * HALF_WIDTH, 2.8f, 0.4f});
    for (const float z : TRUCK_BENCHES)
        b.color(livery.trim.shaded(0.7f))
            .box({0, TRUCK_DECK + TRUCK_BENCH_HEIGHT / 2, z}, {7.4f, TRUCK_BENCH_HEIGHT, 1.2f}, 0.15f);
    b.mirrored([&] {
        b.color(livery.body).box({HALF_WIDTH - 0.1f, TRUCK_DECK + 0.9f, -4.4f}, {0.45f, 2.2f, 13.2f}, 0.12f);
        b.color(livery.trim).box({HALF_WIDTH + 0.1f, TRUCK_DECK + 1.05f, -4.4f}, {0.1f, 0.45f, 12.6f});
        // One guard spans both rear wheels: it runs from -10.25 to -0.65 in z, and they from -9.7
        // to -1.2.
        b.color(livery.body.shaded(0.75f)).box({4.4f, TRUCK_DECK - 0.1f, -5.45f}, {1.5f, 0.4f, 9.6f}, 0.12f);
        for (const float z : {1.6f, -2.6f, -6.7f, -10.7f})
            b.color(GUNMETAL).box({HALF_WIDTH, TRUCK_DECK + 1.1f, z}, {0.7f, 2.5f, 0.45f});
        // The crossbar starts at x = 0, so that the mirrored halves of the hoop meet in the
        // middle.
        b.color(STEEL)
            .tube({{{HALF_WIDTH, SIDE_TOP, -2.6f}, 0.22f},
                   {{3.7f, 9.2f, 0.2f}, 0.22f},
                   {{3.7f, 9.2f, 1.7f}, 0.22f},
                   {{HALF_WIDTH, SIDE_TOP, 1.7f}, 0.22f}},
                  4)
            .beam({0, 9.2f, 1.7f}, {3.7f, 9.2f, 1.7f}, {0.4f, 0.4f});
    });
}

void body(MeshBuilder& b, const Livery& livery) {
    frame(b);
    ram(b);
    cab(b, livery);
    bed(b, livery);
}

void wheel(MeshBuilder& b, Color hub) {
    constexpr float R = TRUCK_WHEEL_RADIUS;
    // Turned shapes stand along y, so the wheel is tipped over to bring its axle along x.
    b.at(ORIGIN, {0, 0, 90}, [&] {
        b.color(SOOT).grain(0.2f).lathe(ORIGIN, {{R - 0.4f, -0.85f}, {R, -0.5f}, {R, 0.5f}, {R - 0.4f, 0.85f}}, 12);
        b.grain(0.04f).color(hub).cylinder({0, -0.92f, 0}, {0, 0.92f, 0}, 1.05f, 6);
        b.color(GUNMETAL).cylinder({0, -1.1f, 0}, {0, 1.1f, 0}, 0.4f, 4);
    });
}

void tailgate(MeshBuilder& b, const Livery& livery) {
    // The lower edge is at the origin, so that a turn there swings the gate on its hinge.
    b.color(livery.body).box({0, 1.15f, 0}, {2 * HALF_WIDTH - 0.5f, 2.3f, 0.4f}, 0.12f);
    for (const float x : {-2.7f, -0.9f, 0.9f, 2.7f})
        b.color(HAZARD).taperedBox({x - 0.3f, 1.15f, 0}, {0.8f, 1.5f, 0.5f}, {1, 1}, {0.6f, 0});
}

void wreckage(MeshBuilder& b, Vec3 looseWheel) {
    // Tipped by 82 degrees, the axle is nearly upright and the wheel lies almost flat.
    b.at(looseWheel, {0, 20, 82}, [&] { wheel(b, BURNT_OUT.trim); });
    b.at({-3, 0.4f, -15}, {84, 35, 0}, [&] { tailgate(b, BURNT_OUT); });
    b.color(ROCK).rock({3, 0, 11.5f}, {4, 2.4f, 3}, 3).rock({-2.5f, 0, 12.5f}, {3, 1.6f, 2.4f}, 5);
    b.at({7.5f, 0.7f, -9}, {8, 30, 12}, [&] { b.color(TEAL).box(ORIGIN, {2.6f, 2, 2.6f}, 0.2f); });
}

} // namespace

MeshPtr truckBody() {
    return cachedMesh("truck body", [](MeshBuilder& b) { body(b, IN_SERVICE); });
}

MeshPtr truckWheel() {
    return cachedMesh("truck wheel", [](MeshBuilder& b) { wheel(b, IN_SERVICE.trim.shaded(0.8f)); });
}

MeshPtr truckTailgate() {
    return cachedMesh("truck tailgate", [](MeshBuilder& b) { tailgate(b, IN_SERVICE); });
}

MeshPtr truckLamps() {
    return cachedMesh("truck lamps", [](MeshBuilder& b) {
        b.mirrored([&] {
            // Stands 0.1 in front of the housing in cab(), which ends at 10.25, and is smaller, so
            // that a dark rim is left.
            b.glow(LAMP).box({2.9f, 5, 10.2f}, {1.2f, 0.8f, 0.3f});
            b.glow(AMBER).box({2.3f, 8.75f, 7.4f}, {0.9f, 0.35f, 0.45f});
            b.glow(WARNING).box({3.6f, 3.6f, -10.9f}, {1, 0.55f, 0.4f});
            b.glow(SCREEN, 0.8f).box({4.27f, 3.3f, 1.7f}, {0.1f, 0.25f, 2.2f});
        });
    });
}

MeshPtr truckDamage() {
    return cachedMesh("truck damage", [](MeshBuilder& b) {
        // Scorches are rocks pressed flat against the panel they lie on: thin in y on top of the
        // cab, thin in x on the sides.
        b.color(SOOT).rock({1.4f, 8.6f, 6.2f}, {2.2f, 0.25f, 1.8f}, 1).rock({-1, 6.2f, 9.2f}, {2.8f, 0.4f, 1}, 2);
        b.rock({3.85f, 5.3f, 5.6f}, {0.25f, 1, 2.2f}, 3).rock({-3.85f, 5.2f, 7}, {0.25f, 1.1f, 1.8f}, 4);
        b.rock({4.3f, 5.4f, -4.6f}, {0.25f, 1, 1.9f}, 5).rock({-4.3f, 5.5f, -8.4f}, {0.25f, 0.9f, 1.6f}, 6);
        b.at({0, 6.3f, 9.9f}, {50, 8, 6}, [&] { b.color(OLIVE.shaded(0.55f)).box({0, 1.2f, 0}, {5.6f, 2.4f, 0.2f}); });
        // The panel reaches from 0 back to -3 in z, so it hangs by its front edge.
        b.at({4, 4.9f, 7.6f}, {0, -55, 8}, [&] { b.color(OLIVE.shaded(0.7f)).box({0, 0.5f, -1.5f}, {0.2f, 2.8f, 3}); });
        b.glow(FLAME).rock({-0.6f, 6.4f, 9.3f}, {1.1f, 0.35f, 0.5f}, 7);
    });
}

MeshPtr crashedTruck(int kind) {
    // The name carries the kind, as the two wrecks must not share one mesh.
    return cachedMesh("crashed truck " + std::to_string(kind), [=](MeshBuilder& b) {
        const bool isOnItsSide = kind == 1;
        const Vec3 place = isOnItsSide ? Vec3(4.6f, 3.3f, 0) : Vec3(0, -0.6f, 0);
        b.at(place, isOnItsSide ? Vec3(3, 0, 76) : Vec3(9, 0, -11), [&] {
            body(b, BURNT_OUT);
            // The front right wheel is the one that came off.
            for (const float z : TRUCK_AXLES)
                for (const float x : {-TRUCK_HALF_TRACK, TRUCK_HALF_TRACK})
                    if (x < 0 || z < 0)
                        b.at({x, TRUCK_WHEEL_RADIUS, z}, [&] { wheel(b, BURNT_OUT.trim); });
        });
        // Placed outside the truck's tilt, so that the debris lies on the ground. The loose wheel
        // is the sixth, which the loop left out.
        wreckage(b, {10, 0.8f, 6});
    });
}

} // namespace lw::Models
