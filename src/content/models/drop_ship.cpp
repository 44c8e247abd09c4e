/*
 * Builds the drop ship whole and wrecked from the same helpers, so a change to fuselage, sponson
 * or tail shows in both. The hasPower flag passes down from fuselage and sponson to the fans and
 * switches the glowing parts. The whole ship stands level on its gear, while the wreck tilts the
 * hull and places the torn-off parts on their own.
 */
#include "content/models/colony.h"

#include "content/models/palette.h"
#include "engine/graphics/model.h"

namespace lw::Models {
namespace {

using namespace Paint;

constexpr Color SKIN = Color::hex(0x77806a);

// A blunt cargo lifter: a deep hold under a raised flight deck.
void fuselage(MeshBuilder& b, bool hasPower) {
    b.color(SKIN).hull({{{0, 7.5f, -15}, {9, 6}},
                        {{0, 6.5f, -10}, {13, 10}},
                        {{0, 6.5f, 9}, {13, 10}},
                        {{0, 5.5f, 17}, {10, 7}},
                        {{0, 4.6f, 22}, {5.5f, 3.4f}}},
                       0.45f);
    // A painted band 0.3 wider and higher than the hull, so it lies 0.15 outside the skin all
    // round.
    b.color(BONE).hull({{{0, 6.5f, 2}, {13.3f, 10.3f}}, {{0, 6.5f, 5}, {13.3f, 10.3f}}}, 0.45f);
    b.color(SKIN.shaded(0.8f)).taperedBox({0, 12.2f, -2}, {6, 1.8f, 18}, {0.6f, 0.85f}, {}, 0.3f);
    b.glow(hasPower ? SCREEN : SOOT, hasPower ? 0.8f : 0)
        .taperedBox({0, 10.3f, 13.6f}, {6.4f, 2.6f, 8}, {0.6f, 0.45f}, {0, -1.8f});
    b.color(GUNMETAL).box({0, 6.2f, -14.2f}, {6.6f, 5.6f, 2.2f}, 0.3f);
    b.mirrored([&] {
        b.color(GUNMETAL).box({6.4f, 5.6f, -4}, {0.6f, 5, 6}, 0.2f);
        b.color(HAZARD).box({6.6f, 8.5f, -4}, {0.4f, 0.5f, 6});
    });
}

void ductedFan(MeshBuilder& b, bool hasPower) {
    // The profile goes up the outside, over the lip and down the inside, and ends on its first
    // point to close the shell.
    b.color(SKIN).lathe(ORIGIN, {{3.7f, -1.8f}, {4.9f, -1.2f}, {5.1f, 1}, {4.5f, 1.7f}, {4, 1}, {3.7f, -1.8f}}, 10);
    b.color(SOOT).cylinder({0, -1.5f, 0}, {0, 0.2f, 0}, 3.8f, 10);
    b.color(STEEL).cone({0, 0.2f, 0}, {0, 1.8f, 0}, 1.1f);
    b.around(5, [&] { b.beam({0, 0.5f, 0.8f}, {0, 0.5f, 3.9f}, {1, 0.2f}); });
    if (hasPower)
        b.glow(COLD_LAMP).ring({0, -1.85f, 0}, 1.6f, 3.5f, 10);
}

void sponson(MeshBuilder& b, float z, bool hasPower) {
    // The arm ends at 9.6, within the thickness of the duct's wall, so it neither leaves a gap nor
    // pokes into the airway.
    b.color(SKIN.shaded(0.85f)).beam({5, 9.6f, z}, {9.6f, 10, z}, {4.6f, 1.6f}, {3, 1.1f});
    b.at({13.6f, 10, z}, [&] { ductedFan(b, hasPower); });
}

void tail(MeshBuilder& b) {
    // Starts at z = -12, inside the hull that ends at -15, so the joint is covered.
    b.color(SKIN).beam({0, 10.5f, -12}, {0, 12, -23}, {4, 3}, {2, 1.4f});
    b.mirrored([&] { b.color(BONE).beam({0.5f, 12, -21.5f}, {5.6f, 17, -23.5f}, {4.4f, 0.6f}, {2.4f, 0.4f}); });
}

} // namespace

MeshPtr dropShip() {
    return cachedMesh("drop ship", [](MeshBuilder& b) {
        fuselage(b, true);
        tail(b);
        b.mirrored([&] {
            for (const float z : {8.0f, -9.0f}) {
                sponson(b, z, true);
                // The gear pads are 0.6 high and centred at 0.3, which puts their soles exactly on
                // y = 0.
                b.color(GUNMETAL)
                    .beam({4.5f, 3, z}, {6.5f, 0.4f, z}, {0.9f, 0.9f})
                    .box({6.5f, 0.3f, z}, {2, 0.6f, 4}, 0.2f);
            }
            b.glow(LAMP).box({1.5f, 4.2f, 22}, {1, 0.7f, 0.4f});
            b.glow(WARNING).sphere({18.8f, 10.4f, 8}, 0.4f, 5);
        });
    });
}

MeshPtr crashedDropShip() {
    return cachedMesh("crashed drop ship", [](MeshBuilder& b) {
        b.at({0, -2.6f, 0}, {7, 0, 14}, [&] {
            fuselage(b, false);
            sponson(b, 8, false);
            // A negative x scale moves the rear sponson to the left. The right front and left rear
            // ones stay on the wreck, and the sooty lumps cover the other two roots.
            b.at(ORIGIN, ORIGIN, {-1, 1, 1}, [&] { sponson(b, -9, false); });
            b.color(SOOT).rock({4.6f, 9.6f, -8}, {3.4f, 2.6f, 4.4f}, 3).rock({-5, 9, 8}, {2.6f, 2.4f, 3.4f}, 4);
        });
        // The tail is modelled 10.5 and more above the origin, so it needs this large drop to lie
        // near the ground.
        b.at({7, -9, -17}, {-4, 38, -16}, [&] { tail(b); });
        b.at({19, 1.6f, -14}, {24, 0, -18}, [&] { ductedFan(b, false); });
        // The earth that it ploughed up.
        for (int i = 0; i < 7; ++i) {
            // Seven pairs of clods run back from the nose, from z = 22 to -44, and shrink from 5
            // to 2.3. The first pair sits closer in, at x = 3, to close the furrow ahead.
            const float along = 22 - 11.0f * float(i), size = 5 - 0.45f * float(i);
            b.mirrored([&] {
                b.color(ROCK).rock({i == 0 ? 3.0f : 8.5f, 0, along}, {size * 0.8f, size * 0.55f, size * 1.4f}, 10 + i);
            });
        }
    });
}

} // namespace lw::Models
