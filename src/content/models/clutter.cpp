/*
 * Builds the small scenery around the base: lamps, crates, drums, tanks, a derrick, road markers
 * and rocks. Each public function returns a mesh cached under its name, so what it draws must
 * depend on nothing that the name leaves out. Shapes stand on the origin, and many reach below it
 * to stay rooted on uneven ground. Colour, glow and grain set on the builder last until they are
 * changed.
 */
#include "content/models/colony.h"

#include "content/models/palette.h"
#include "engine/core/random.h"
#include "engine/graphics/model.h"

#include <fmt/format.h>

namespace lw::Models {
namespace {

using namespace Paint;

void crate(MeshBuilder& b, Vec3 base, float yaw, Color paint) {
    b.at(base, {0, yaw, 0}, [&] {
        b.color(paint).box({0, 1.3f, 0}, {3.6f, 3, 2.8f}, 0.2f);
        // The straps are 0.1 taller and deeper than the crate, so they stand out by 0.05 on each
        // face.
        b.mirrored([&] { b.color(GUNMETAL).box({1.1f, 1.3f, 0}, {0.35f, 3.1f, 2.9f}); });
    });
}

} // namespace

MeshPtr lampPost() {
    return cachedMesh("lamp post", [](MeshBuilder& b) {
        b.color(CONCRETE).taperedBox({0, 0, 0}, {1.8f, 2, 1.8f}, {0.6f, 0.6f});
        b.color(GUNMETAL)
            .limb(ORIGIN, {0, LAMP_POST_HEIGHT, 0}, 0.35f, 0.22f, 5)
            .box({0, LAMP_POST_HEIGHT + 0.3f, 0.9f}, {1.5f, 0.4f, 2.6f});
        b.glow(LAMP).box({0, LAMP_POST_HEIGHT, 1.2f}, {1.7f, 0.35f, 1.7f});
    });
}

MeshPtr crates() {
    return cachedMesh("crates", [](MeshBuilder& b) {
        crate(b, {-2, 0, 0}, 6, OLIVE);
        crate(b, {2, 0, 0.6f}, -11, TEAL);
        // The lower crates are 2.8 high and this one's bottom comes to 2.7, so it rests on them
        // without a gap.
        crate(b, {-0.4f, 2.9f, 0.2f}, 24, HULL);
    });
}

MeshPtr drums() {
    return cachedMesh("drums", [](MeshBuilder& b) {
        for (const auto& [base, paint] :
             {std::pair{Vec3(0, 0, 0), RUST}, {{2.2f, 0, 0.5f}, HAZARD}, {{0.7f, 0, 2.1f}, RUST}}) {
            // One unit of the drum is below its base, and 2.8 are above.
            b.color(paint).cylinder(base - WORLD_UP, base + WORLD_UP * 2.8f, 1);
            b.color(GUNMETAL).cylinder(base + WORLD_UP * 1.3f, base + WORLD_UP * 1.6f, 1.06f);
        }
        // The last drum lies on its side. Its axis is 0.8 high and its radius 1, so it is sunk a
        // little into the ground.
        b.color(TEAL).cylinder({-3.6f, 0.8f, 1}, {-1.6f, 0.8f, 3}, 1);
    });
}

MeshPtr storageTanks() {
    return cachedMesh("storage tanks", [](MeshBuilder& b) {
        b.color(CONCRETE.shaded(0.8f)).box({0, -1, 0}, {23, 3, 12}, 0.4f);
        b.mirrored([&] {
            b.color(HULL).lathe({5.5f, 0, 0}, {{4.6f, 0}, {4.6f, 10}, {3.4f, 11.6f}, {1, 12.2f}}, 10);
            b.color(RUST).cylinder({5.5f, 7, 0}, {5.5f, 8.6f, 0}, 4.7f, 10);
            // The pipe ends at x 0, where it meets its mirror image, and so the two halves join
            // the tanks.
            b.color(STEEL).tube({{{5.5f, 12, 0}, 0.45f}, {{5, 13.6f, 0}, 0.45f}, {{0, 13.6f, 0}, 0.45f}});
        });
        b.glow(WARNING).sphere({0, 14.4f, 0}, 0.4f, 5);
    });
}

MeshPtr derrick() {
    return cachedMesh("derrick", [](MeshBuilder& b) {
        constexpr float HEIGHT = 34, STOREY = HEIGHT / 4;
        // Follows the taper of the corner legs, so that the braces end on them. At the first
        // storey's top, 8.5, the half width is 4.075.
        const auto halfWidth = [](float y) { return lerp(5, 1.3f, y / HEIGHT); };
        b.color(CONCRETE.shaded(0.75f)).box({0, -1.5f, 0}, {14, 5, 14}, 0.5f);
        b.around(4, [&] {
            b.color(HAZARD).beam({5, 0, 5}, {1.3f, HEIGHT, 1.3f}, {0.7f, 0.7f});
            // The storey height of 8.5 is exact in a float, so the loop runs at 0, 8.5, 17 and
            // 25.5 and stops at 34 without a stray fifth round.
            for (float y = 0; y < HEIGHT; y += STOREY) {
                const float low = halfWidth(y), high = halfWidth(y + STOREY);
                b.color(RUST).beam({-low, y, low}, {high, y + STOREY, high}, {0.35f, 0.35f});
            }
        });
        b.color(GUNMETAL).cylinder(ORIGIN, {0, HEIGHT, 0}, 0.5f, 5).box({0, HEIGHT + 0.8f, 0}, {4, 1.8f, 4}, 0.3f);
        b.color(TEAL).box({0, 3, 0}, {5, 4, 6}, 0.4f).glow(WARNING).sphere({0, HEIGHT + 2.2f, 0}, 0.55f, 5);
    });
}

MeshPtr roadMarker() {
    return cachedMesh("road marker", [](MeshBuilder& b) {
        b.color(GUNMETAL).limb({0, -1, 0}, {0, 3.4f, 0}, 0.25f, 0.2f, 3).glow(AMBER).box({0, 3.7f, 0}, Vec3(0.7f));
    });
}

MeshPtr boulder(int kind) {
    // The kind is part of the cache name, because it changes the height, the colour and the shape.
    // Without it the first boulder built would stand in for the rest.
    return cachedMesh(fmt::format("boulder {}", kind), [=](MeshBuilder& b) {
        b.grain(0.09f)
            .color(kind % 2 == 0 ? ROCK : Color::hex(0x6e4d3b))
            .rock({0, 0.25f, 0}, {1, 0.55f + 0.1f * float(kind), 0.8f}, kind);
        // The pebble beside the boulder is dropped from the coarse mesh. Its number is moved by 20
        // to keep it from using the boulder's own.
        if (!b.isCoarse())
            b.rock({1.1f, 0.05f, 0.5f}, {0.4f, 0.3f, 0.35f}, kind + 20);
    });
}

MeshPtr basaltColumns() {
    return cachedMesh("basalt columns", [](MeshBuilder& b) {
        // A fixed seed, so that the columns have the same heights in each run.
        Random random(5);
        b.grain(0.1f).color(ROCK.shaded(0.8f));
        for (int i = 0; i < 7; ++i) {
            // The first column stands in the middle and the other six around it, 60 degrees apart.
            // At 1.9 the middle one is always the tallest, since the others reach 1.5 at most.
            const Vec3 base = i == 0 ? ORIGIN : euler(0, 60.0f * float(i), 0) * Vec3(0, 0, 0.62f);
            b.cylinder(withY(base, -0.5f), base + Vec3(0.1f, 1, 0) * (i == 0 ? 1.9f : random.range(0.4f, 1.5f)), 0.36f,
                       6);
        }
    });
}

MeshPtr oreCrystals() {
    return cachedMesh("ore crystals", [](MeshBuilder& b) {
        // The grain and glow are set after the rock is drawn, so they touch only the crystals.
        b.color(ROCK).rock(ORIGIN, {1, 0.4f, 0.9f}, 9).grain(0.2f).glow(Color::hex(0x49b8b0), 0.55f);
        for (const Vec3 tip :
             {Vec3(0.1f, 1.7f, 0), Vec3(0.9f, 1, 0.3f), Vec3(-0.7f, 1.1f, 0.5f), Vec3(-0.2f, 0.9f, -0.8f)})
            b.tube({{withY(tip * 0.3f, 0), 0.17f}, {tip * 0.8f, 0.22f}, {tip, 0.01f}}, 4);
    });
}

} // namespace lw::Models
