/*
 * Builds the mine entrance as one mesh in three layers: a mass of rock, a concrete arch set into
 * it, and a tramway with a loaded cart leading out. All three draw into the same builder and share
 * its coordinates, with z pointing out of the mine. The rock comes first and lowers the builder's
 * grain when it is done, because that setting carries over to what is drawn next.
 */
#include "content/models/rescue_models.h"

#include "content/models/palette.h"
#include "engine/graphics/model.h"

namespace lw::Models {
namespace {

using namespace Paint;

void outcrop(MeshBuilder& b) {
    b.color(ROCK).grain(0.1f).rock({0, 4, -25}, {25, 25, 20}, 1).rock({3, 17, -11}, {13, 8, 9}, 2);
    b.color(ROCK.shaded(1.2f)).rock({-18, 1, -10}, {11, 16, 12}, 3).rock({19, 0, -11}, {12, 14, 12}, 4);
    b.color(RUST.shaded(0.75f)).rock({-28, -1, -18}, {10, 10, 12}, 5).rock({12, 4, -36}, {17, 17, 14}, 6);
    b.color(ROCK).rock({-14, 0, 3}, {3.4f, 2.8f, 3}, 7).rock({15, 0, 3.5f}, {2.4f, 2, 2.6f}, 8);
    b.grain(0.04f);
}

void portal(MeshBuilder& b) {
    // One outline goes round the outside of the arch and back along the inside, which leaves an
    // opening 13.2 wide that is free at the bottom.
    b.color(CONCRETE).extrudeZ({{-10, -3},
                                {-10, 9},
                                {-6.5f, 14},
                                {6.5f, 14},
                                {10, 9},
                                {10, -3},
                                {6.6f, -3},
                                {6.6f, 7.6f},
                                {4.6f, 10.4f},
                                {-4.6f, 10.4f},
                                {-6.6f, 7.6f},
                                {-6.6f, -3}},
                               -12, 1.5f);
    // A nearly black wall closes the passage 3.9 behind the front of the arch. At 14 wide it is
    // broader than the opening, so its edges are buried in the concrete.
    b.glow(Color::hex(0x0a0706)).box({0, 4, -2.6f}, {14, 14, 0.4f});
    b.color(TEAL).box({0, 12.2f, 1.6f}, {9, 2, 0.5f}, 0.15f);
    b.glow(LAMP).box({0, 10.3f, 1.2f}, {4, 0.4f, 0.9f});
    b.mirrored([&] {
        b.color(CONCRETE.shaded(0.75f)).taperedBox({10.4f, 2, 1}, {2.6f, 10, 6}, {0.7f, 0.3f}, {0, -1.6f}, 0.3f);
        for (const float y : {1.0f, 3.4f, 5.8f})
            b.color(HAZARD).beam({6.8f, y, 1.55f}, {8.8f, y + 1.3f, 1.55f}, {0.2f, 0.9f});
        b.glow(AMBER).box({6.4f, 14.4f, 0.4f}, {0.9f, 0.9f, 0.9f}, 0.2f);
        b.glow(HULL, 0.5f).box({1.9f, 12.2f, 1.85f}, {3, 0.45f, 0.1f});
    });
}

void tramway(MeshBuilder& b) {
    b.color(CONCRETE.shaded(0.6f)).box({0, -1.4f, 2}, {13.4f, 3, 10}, 0.3f);
    b.mirrored([&] { b.color(STEEL).box({1.4f, 0.3f, 3}, {0.3f, 0.4f, 11}); });
    for (float z = -1; z < 8; z += 2)
        b.color(SOOT).box({0, 0.12f, z}, {4.2f, 0.2f, 0.7f});
    // Lifted to the top of the rails, 0.3 + 0.2, so that the cart's heights are counted from
    // there.
    b.at({0, 0.5f, -0.4f}, [&] {
        b.color(RUST).taperedBox({0, 1.7f, 0}, {2.8f, 2.2f, 3.4f}, {1.3f, 1.2f}, {}, 0.15f);
        b.color(SOOT).cylinder({-1.6f, 0.5f, 1}, {1.6f, 0.5f, 1}, 0.6f, 6);
        b.glow(SCREEN, 0.5f).rock({0, 2.8f, 0}, {1.5f, 0.8f, 1.7f}, 9);
    });
}

} // namespace

MeshPtr minePortal() {
    return cachedMesh("mine portal", [](MeshBuilder& b) {
        outcrop(b);
        portal(b);
        tramway(b);
    });
}

} // namespace lw::Models
