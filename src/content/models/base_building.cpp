/*
 * Builds the meshes of the colony's base: the building with its bunker, tower and raised wings,
 * and apart from it the blast doors, the radar dish and the helipad. Private helpers draw one part
 * each about their own origin, and the public functions place and repeat them, then cache the
 * result by name. The building is modelled around the middle of the bunker, with a doorway on each
 * of four sides. The doors use the same radius as the doorways, so that the two meshes fit when
 * they share an origin.
 */
#include "content/models/colony.h"

#include "content/map.h"
#include "content/models/palette.h"
#include "engine/graphics/model.h"

namespace lw::Models {
namespace {

using namespace Paint;

constexpr float RADIUS = Map::BUNKER_RADIUS;
// The wings stand high enough for a queen to pass beneath them.
constexpr float DECK = 13;
// The distance from the bunker's middle to the middle of a wing. The deck is 21 long, so it
// reaches from 20.9 to 41.9.
constexpr float WING = 31.4f;

MeshBuilder::Outline octagon(float halfWidth, float cut) {
    // A square with its corners cut off, `cut` being what each corner takes from a side. A half
    // width of 10.2 and a cut of 4.2 give corners such as {6, 10.2} and {10.2, 6}.
    const float a = halfWidth, b = halfWidth - cut;
    return {{b, a}, {a, b}, {a, -b}, {b, -a}, {-b, -a}, {-a, -b}, {-a, b}, {-b, a}};
}

void doorway(MeshBuilder& b) {
    // Drawn for the +z side only; the caller turns it to the others.
    b.color(CONCRETE.shaded(0.8f)).box({0, -0.6f, RADIUS + 1}, {10, 1.6f, 5}, 0.3f);
    b.color(GUNMETAL).box({0, 8.4f, RADIUS - 0.9f}, {11.6f, 1.4f, 2.4f}, 0.3f);
    b.mirrored([&] {
        b.color(HAZARD).box({5.1f, 3.6f, RADIUS - 0.7f}, {1, 8.4f, 1.8f}, 0.2f);
        b.glow(LAMP).box({3, 7.7f, RADIUS + 0.1f}, {1.6f, 0.35f, 0.6f});
    });
}

void bunker(MeshBuilder& b) {
    // Starts at -2, so that the walls still meet the ground where it dips.
    b.color(CONCRETE).extrudeY(octagon(RADIUS - 0.8f, 4.2f), -2, 9.4f, 0.97f);
    b.color(CONCRETE.shaded(0.85f)).extrudeY(octagon(RADIUS - 0.2f, 4.6f), 9.4f, 11.2f, 0.88f);
    b.around(4, [&] {
        doorway(b);
        // Half of a quarter turn puts the buttress and the roof block on the cut corner between
        // two doorways.
        b.at(ORIGIN, {0, 45, 0}, [&] {
            b.color(CONCRETE.shaded(0.72f))
                .taperedBox({0, 3.5f, RADIUS}, {3.4f, 11, 4.4f}, {0.7f, 0.4f}, {0, -1.3f}, 0.3f);
            b.color(STEEL).box({0, 11.6f, 7.6f}, {2.6f, 1, 1.8f}, 0.2f);
        });
    });
}

void tower(MeshBuilder& b) {
    // Begins at 11, just under the bunker's roof at 11.2, so that no seam shows. Each storey above
    // starts at the height where the last one ends.
    b.color(HULL).extrudeY(octagon(4.6f, 1.8f), 11, 17.5f, 0.92f);
    b.color(TEAL).extrudeY(octagon(5, 2), 17.5f, 18.8f, 1.25f);
    b.glow(SCREEN, 0.85f).extrudeY(octagon(5.9f, 2.4f), 18.8f, 20.7f, 1.06f);
    b.color(HULL).extrudeY(octagon(6.8f, 2.7f), 20.7f, 22, 0.8f);
    b.color(STEEL).cylinder({0, 22, 0}, {0, 23.4f, 0}, 1.3f);
    b.limb({-3.6f, 22, -3}, {-3.6f, 31, -3}, 0.25f, 0.1f, 4).limb({3.4f, 22, -3.4f}, {3.4f, 27, -3.4f}, 0.2f, 0.1f, 4);
    b.glow(WARNING).sphere({-3.6f, 31.2f, -3}, 0.45f, 5);
    b.around(4, [&] {
        // Mirrored within four turns, this makes eight posts, two in front of each side of the
        // glowing storey.
        b.mirrored([&] { b.color(GUNMETAL).beam({3.5f, 18.7f, 5.95f}, {3.7f, 20.8f, 6.3f}, {0.4f, 0.4f}); });
    });
}

// The deck and its walkway, on the right of the bunker.
void wingDeck(MeshBuilder& b) {
    // The walkway spans x 4 to 22. It runs into the tower at one end and overlaps the deck at the
    // other. The top of the deck lies exactly at DECK, where the cabins and machines are placed.
    b.color(STEEL).box({WING, DECK - 0.5f, 0}, {21, 1, 18}, 0.3f).box({13, DECK - 0.5f, 0}, {18, 0.8f, 4.4f});
    for (const float side : {-1.0f, 1.0f}) {
        b.color(HAZARD).beam({5, DECK + 1.6f, side * 2.1f}, {21, DECK + 1.6f, side * 2.1f}, {0.25f, 0.25f});
        b.beam({WING - 10, DECK + 0.1f, side * 8.6f}, {WING + 10, DECK + 0.1f, side * 8.6f}, {0.6f, 0.3f});
        for (const float x : {8.0f, 14.0f, 20.0f})
            b.color(GUNMETAL).beam({x, DECK, side * 2.1f}, {x, DECK + 1.6f, side * 2.1f}, {0.25f, 0.25f});
        for (const float x : {WING - 8, WING + 8}) {
            // The legs spread outwards as they go down and end at -3, inside the concrete feet and
            // below the ground.
            b.color(GUNMETAL).beam({x, DECK - 1, side * 6.5f}, {x, -3, side * 7.8f}, {1.3f, 1.3f}, {0.9f, 0.9f});
            b.color(CONCRETE).taperedBox({x, -1, side * 7.6f}, {3, 3.4f, 3}, {0.6f, 0.6f});
        }
    }
}

void cabin(MeshBuilder& b, Color band) {
    // The cabin is drawn along z and then turned, so that its 18 units lie along the deck's length
    // of 21.
    b.at(ORIGIN, {0, 90, 0}, [&] {
        b.color(HULL).hull(
            {{{0, 3, -9}, {5.5f, 4}}, {{0, 3, -7.6f}, {7.6f, 6}}, {{0, 3, 7.6f}, {7.6f, 6}}, {{0, 3, 9}, {5.5f, 4}}},
            0.45f);
        for (const float z : {-5.6f, 5.6f})
            b.color(band).hull({{{0, 3, z - 0.7f}, {8, 6.4f}}, {{0, 3, z + 0.7f}, {8, 6.4f}}}, 0.45f);
        // One box right through the cabin makes a window on both sides, because it is 7.75 wide
        // and the hull 7.6.
        for (const float z : {-3.0f, 0.0f, 3.0f})
            b.glow(LAMP, 0.9f).box({0, 3.4f, z}, {7.75f, 1.2f, 1.8f});
        b.color(STEEL).box({0, 6.2f, 0}, {2.4f, 0.7f, 5}, 0.2f);
    });
}

// A marine stands in it at the game's fixed place while he is revived.
void lazarusChamber(MeshBuilder& b) {
    b.color(GUNMETAL)
        .cylinder(ORIGIN, {0, 0.3f, 0}, 3.2f)
        .color(HULL)
        .lathe({0, 7.2f, 0}, {{3, 0}, {3, 0.6f}, {1.4f, 1.5f}});
    // The rings mark the floor and the ceiling. Between them there are only the four posts, so the
    // figure inside stays visible.
    b.glow(SCREEN).torus({0, 0.4f, 0}, 2.6f, 0.25f).torus({0, 7, 0}, 2.6f, 0.25f);
    b.around(4, [&] { b.color(STEEL).beam({1.9f, 0, 1.9f}, {1.9f, 7.3f, 1.9f}, {0.4f, 0.4f}); });
}

void generator(MeshBuilder& b) {
    for (const float x : {-5.5f, 0.0f}) {
        b.color(RUST).lathe({x, 0, 0}, {{2.3f, 0}, {2.3f, 4.4f}, {1.2f, 5.4f}});
        b.color(HULL).torus({x, 3.2f, 0}, 2.3f, 0.25f, 8);
    }
    b.color(GUNMETAL).box({5.6f, 1.6f, 0}, {5, 3.2f, 4.6f}, 0.4f).limb({6.4f, 3, 0}, {6.4f, 10, 0}, 0.9f, 0.7f, 6);
    // Deeper than the housing by 0.15, so that a lit strip shows on its front and back.
    b.glow(AMBER).box({5.6f, 1.8f, 0}, {3, 0.5f, 4.75f});
}

} // namespace

MeshPtr baseBuilding() {
    return cachedMesh("base building", [](MeshBuilder& b) {
        bunker(b);
        tower(b);
        // The decks are mirror images, but what stands on them is not, so that is placed one by
        // one below.
        b.mirrored([&] { wingDeck(b); });
        b.at({-WING, DECK, -4.2f}, [&] { cabin(b, TEAL); });
        b.at({-WING, DECK, 3.8f}, [&] { lazarusChamber(b); });
        b.at({WING, DECK, -4.2f}, [&] { cabin(b, SAFETY_ORANGE.shaded(0.85f)); });
        b.at({WING, DECK, 4.6f}, [&] { generator(b); });
    });
}

MeshPtr blastDoor() {
    return cachedMesh("blast door", [](MeshBuilder& b) {
        b.around(4, [&] {
            b.mirrored([&] {
                // A leaf reaches from x 0.1 to 4.6, where the doorway's jamb begins. The lit bar
                // in the middle covers the slit between the two leaves.
                b.color(STEEL).box({2.35f, 3.9f, RADIUS - 0.7f}, {4.5f, 7.6f, 1}, 0.25f);
                b.color(GUNMETAL).beam({0.7f, 2.6f, RADIUS - 0.15f}, {4, 6.8f, RADIUS - 0.15f}, {0.5f, 0.5f});
                for (const float x : {0.8f, 2.3f, 3.8f})
                    b.color(HAZARD).taperedBox({x - 0.3f, 1.2f, RADIUS - 0.2f}, {0.8f, 1.4f, 0.2f}, {1, 1}, {0.6f, 0});
            });
            b.glow(WARNING).box({0, 4.4f, RADIUS - 0.2f}, {0.5f, 1.6f, 0.3f});
        });
    });
}

MeshPtr radarDish() {
    return cachedMesh("radar dish", [](MeshBuilder& b) {
        // Tilts the bowl and its feed together about a point above the origin, while the foot
        // below stays upright.
        b.at({0, 1.6f, 0}, {58, 0, 0}, [&] {
            b.color(HULL).lathe(ORIGIN, {{0.6f, -0.5f}, {3.2f, 0.8f}, {2.9f, 0.8f}, {0.4f, 0}}, 10);
            b.color(GUNMETAL).limb(ORIGIN, {0, 2.6f, 0}, 0.2f, 0.1f, 4);
        });
        b.color(GUNMETAL).box({0, 0.6f, -0.3f}, {1, 1.6f, 1});
    });
}

MeshPtr helipad() {
    return cachedMesh("helipad", [](MeshBuilder& b) {
        b.color(CONCRETE.shaded(0.8f)).extrudeY(octagon(12, 6), -1.5f, 0.3f, 0.96f);
        // The layers are stacked from 0.3 to 0.42 to 0.52, so that no two upper faces share a
        // height and flicker.
        b.color(GUNMETAL).extrudeY(octagon(10.3f, 5.2f), 0.3f, 0.42f);
        b.color(HAZARD).ring({0, 0.5f, 0}, 7.4f, 8.3f);
        b.glow(SCREEN, 0.8f)
            .extrudeY({{1.6f, 5}, {-3, -0.8f}, {-0.4f, -0.8f}, {-1.6f, -5}, {3, 0.8f}, {0.4f, 0.8f}}, 0.42f, 0.52f);
        b.around(8, [&] { b.glow(AMBER).box({0, 0.55f, 10.9f}, {1.2f, 0.4f, 0.6f}); });
    });
}

} // namespace lw::Models
