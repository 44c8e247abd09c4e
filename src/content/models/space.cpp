/*
 * Makes the meshes seen from orbit. The planet, its storms and the moon come from globe(), which
 * joins six cube sides from globeSide() and asks a Geography function for radius, colour and glow
 * in each direction; those functions draw on solidNoise(). The halo is laid out by hand as rings
 * of points, and the ship is put together with a MeshBuilder. The globes are kept after their
 * first call, while airglow() builds a new mesh each time.
 */
#include "content/models/space.h"

#include "content/models/noise.h"
#include "content/models/palette.h"
#include "engine/core/random.h"
#include "engine/graphics/model.h"

namespace lw::Models {
namespace {

using namespace Paint;

// What a globe is like in one direction from its centre.
struct Surface {
    float radius = 1;
    Color colour;
    // From 0 to 1, since globeSide() scales it by 255 into one byte.
    float glow = 0;
};
using Geography = Surface (*)(Vec3 direction);

// Adds flat noise on three planes, each with its own seed, so a call uses up seed to seed + 2:
// storms() takes 50 to 52 and 53 to 55. Each term lies within -1 to 1, so the result lies within
// 1.8 of 0. The 9 keeps a globe off the point 0, where the lattices of all octaves have a corner.
float solidNoise(Vec3 point, float wavelength, int octaves, int seed) {
    return (fractalNoise({point.x + 9, point.y + 9}, wavelength, octaves, seed) +
            fractalNoise({point.y + 9, point.z + 9}, wavelength, octaves, seed + 1) +
            fractalNoise({point.z + 9, point.x + 9}, wavelength, octaves, seed + 2)) *
           0.6f;
}

// One side of a cube, cut into facets and blown out into a sphere. Facets without colour are left out.
Mesh::Piece globeSide(Quat facing, int cells, Geography surfaceAt) {
    Mesh::Piece side;
    Random random(5);
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column) {
            // Points on the edge of a side stay put, as the next side has its own copy of them and
            // a shift would open a gap.
            const bool isOnSeam = row % cells == 0 || column % cells == 0;
            const Vec2 corner = Vec2(column, row) + random.insideUnitCircle() * (isOnSeam ? 0 : 0.3f);
            // Steps of equal angle keep the facets of like size. With 52 cells, column 0 gives
            // tan(-45 degrees) = -1, column 26 gives 0 and column 52 gives 1.
            const Vec2 onCube = glm::tan((corner / float(cells) - 0.5f) * (PI / 2));
            const Vec3 direction = facing * normalized(Vec3(onCube, 1));
            side.points.push_back(direction * surfaceAt(direction).radius);
        }
    const auto addFacet = [&](int a, int b, int c) {
        const Surface surface = surfaceAt(normalized(side.points[a] + side.points[b] + side.points[c]));
        const PackedColor colour = PackedColor::of(surface.colour.shaded(random.range(0.97f, 1.03f)));
        // The points of a facet left out remain, so the indices of the others hold. These are 16
        // bits wide, which allows up to 255 cells.
        if (colour.a > 0)
            side.faces.push_back({{std::uint16_t(a), std::uint16_t(b), std::uint16_t(c)},
                                  {colour, colour, colour},
                                  std::uint8_t(surface.glow * 255)});
    };
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            const int corner = row * (cells + 1) + column, above = corner + cells + 1;
            addFacet(corner, corner + 1, above);
            addFacet(corner + 1, above + 1, above);
        }
    return side;
}

MeshPtr globe(int cells, Geography surfaceAt) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2 turn : {Vec2(0, 0), Vec2(0, 90), Vec2(0, 180), Vec2(0, 270), Vec2(90, 0), Vec2(270, 0)})
        mesh->pieces.push_back(globeSide(euler(turn.x, turn.y, 0), cells, surfaceAt));
    mesh->measure();
    return mesh;
}

Surface tephra(Vec3 direction) {
    constexpr Color ASH_SEA = Color::hex(0x45424f), LOWLAND = Color::hex(0xa2583a), SAND = Color::hex(0xd09a62),
                    FROST = Color::hex(0xe6dcd2);
    const float height = solidNoise(direction, 0.42f, 4, 30);
    Color colour = lerp(ASH_SEA, LOWLAND, smoothStep(-0.2f, -0.08f, height));
    colour = lerp(colour, SAND, smoothStep(0.05f, 0.4f, height));
    // Height shifts the edge of the ice: it starts at 0.9 where height is 0, and at 0.84 where it
    // is 0.4.
    colour = lerp(colour, FROST, smoothStep(0.9f, 0.95f, std::abs(direction.y) + 0.15f * height));
    // The blight spreads along the rifts of the sea beds.
    const float blight =
        (1 - smoothStep(0.01f, 0.05f, std::abs(solidNoise(direction, 0.4f, 2, 40)))) * smoothStep(0.16f, 0.3f, -height);
    // Ground below a height of -0.15 is levelled, so the sea beds are flat.
    return {1 + 0.035f * std::max(height, -0.15f), lerp(colour, VIOLET, blight * 0.8f), blight * 0.75f};
}

Surface storms(Vec3 direction) {
    const Vec3 swirled = rotationAbout(WORLD_UP, 32 * solidNoise(direction, 0.5f, 1, 50)) * direction;
    // The noise runs 2.6 times as fast along y, which draws the clouds out into belts.
    const float cover = solidNoise(swirled * Vec3(1, 2.6f, 1), 0.36f, 3, 53);
    // 1.028 clears tephra()'s ground up to a height of 0.8, as 0.035 * 0.8 = 0.028. Cover of 0.2
    // or less has no alpha, and so no facet.
    return {1.028f, Color::hex(0xe4d8d0, 0.7f * smoothStep(0.2f, 0.5f, cover))};
}

Surface barren(Vec3 direction) {
    const float height = solidNoise(direction, 0.6f, 3, 60);
    return {1 + 0.09f * height, lerp(STEEL, HULL, 0.5f + height)};
}

void habitatWheel(MeshBuilder& b) {
    b.at({0, 0, 18}, {90, 0, 0}, [&] {
        // Sixteen boxes at radius 21 need a width of 8.35 to touch; at 9.2 they overlap and close
        // the ring.
        b.around(16, [&] { b.color(HULL).box({0, 0, 21}, {9.2f, 7, 4.4f}, 0.6f); });
        b.color(STEEL).cylinder({0, -5, 0}, {0, 5, 0}, 6, 8);
        b.around(4, [&] { b.beam({0, 0, 5}, {0, 0, 19.5f}, {1.8f, 2.4f}); });
        b.around(16, [&] { b.glow(LAMP).box({0, 0, 21}, {4, 7.3f, 0.8f}).box({0, 0, 23}, {4, 0.8f, 0.7f}); });
    });
}

void prow(MeshBuilder& b) {
    b.color(HULL).hull({{{0, 0, 30}, {11, 10}}, {{0, 0, 37}, {20, 15}}, {{0, 0, 58}, {18, 13}}, {{0, -2, 74}, {8, 5}}});
    b.color(TEAL).hull({{{0, 0, 41}, {20.1f, 15.1f}}, {{0, 0, 45}, {19.7f, 14.7f}}});
    b.color(STEEL).taperedBox({0, 9, 50}, {9, 5, 14}, {0.7f, 0.6f}, {0, -1.5f}, 0.4f);
    b.glow(SCREEN).box({0, 9.4f, 52}, {8, 0.9f, 7.6f});
    b.color(GUNMETAL).limb({0, 11, 46}, {0, 23, 44}, 0.5f, 0.15f);
    b.glow(WARNING).sphere({0, 23, 44}, 0.6f, 5);
    // The hull narrows by 2 from z = 37 to 58, which is 0.25 for the 2.6 between decks. The
    // windows narrow alike, to stay just outside it.
    for (int deck = 0; deck < 4; ++deck)
        b.glow(LAMP).box({0, 0.5f, 48 + 2.6f * float(deck)}, {19.4f - 0.25f * float(deck), 0.8f, 1.3f});
}

void driveSection(MeshBuilder& b) {
    b.color(HULL).hull({{{0, 0, -68}, {24, 13}}, {{0, 0, -50}, {24, 15}}, {{0, 0, -38}, {9, 9}}});
    for (const float x : {-8.0f, 0.0f, 8.0f}) {
        b.color(GUNMETAL).limb({x, 0, -67}, {x, 0, BASE_SHIP_STERN}, 2.6f, 3.9f, 8);
        // The glowing disc ends 0.3 behind the nozzle's mouth, and is narrower, so a dark rim is
        // left round it.
        b.glow(COLD_LAMP).cylinder({x, 0, BASE_SHIP_STERN}, {x, 0, BASE_SHIP_STERN - 0.3f}, 3.1f);
    }
    b.mirrored([&] {
        b.color(GUNMETAL).beam({11, 0, -56}, {42, 5, -60}, {15, 0.8f}, {9, 0.5f});
        b.glow(FLAME, 0.7f).beam({14, 0.5f, -56.4f}, {40, 4.7f, -59.7f}, {1, 1.1f});
    });
}

} // namespace

MeshPtr planet() {
    static const MeshPtr mesh = globe(52, tephra);
    return mesh;
}

MeshPtr planetStorms() {
    static const MeshPtr mesh = globe(44, storms);
    return mesh;
}

MeshPtr moon() {
    static const MeshPtr mesh = globe(7, barren);
    return mesh;
}

MeshPtr airglow() {
    constexpr int SIDES = 128;
    constexpr Color DEEP = Color::hex(0x3b6fd0);
    constexpr std::pair<float, Color> BANDS[] = {{0.9f, FLAME.withAlpha(0)},
                                                 {1, Color::hex(0xffd2a8, 0.6f)},
                                                 {1.015f, Color::hex(0x6fb4e8, 0.5f)},
                                                 {1.045f, DEEP.withAlpha(0.16f)},
                                                 {1.12f, DEEP.withAlpha(0)}};
    Mesh::Piece halo;
    std::vector<PackedColor> colours;
    for (const auto& [radius, colour] : BANDS)
        for (int side = 0; side <= SIDES; ++side) {
            // The last point of a ring repeats the first, so that the faces need no wrapping
            // round.
            const Vec3 outwards = euler(0, 0, 360.0f * float(side) / SIDES) * WORLD_UP;
            halo.points.push_back(outwards * radius);
            colours.push_back(PackedColor::of(colour.withAlpha(colour.a * lerp(0.2f, 1, 0.5f + 0.7f * outwards.y))));
        }
    const auto addFace = [&](int a, int b, int c) {
        halo.faces.push_back(
            {{std::uint16_t(a), std::uint16_t(b), std::uint16_t(c)}, {colours[a], colours[b], colours[c]}, 255});
    };
    for (int band = 0; band + 1 < int(std::size(BANDS)); ++band)
        for (int side = 0; side < SIDES; ++side) {
            const int inner = band * (SIDES + 1) + side, outer = inner + SIDES + 1;
            addFace(inner, inner + 1, outer);
            addFace(inner + 1, outer + 1, outer);
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->pieces.push_back(std::move(halo));
    mesh->measure();
    return mesh;
}

MeshPtr baseShip() {
    return cachedMesh("base ship", [](MeshBuilder& b) {
        // Runs 2 units into the prow and 2 into the drive section, so that no gap shows.
        b.color(GUNMETAL).cylinder({0, 0, -40}, {0, 0, 32}, 3.2f, 6);
        prow(b);
        b.joint("wheel", {0, 0, 18}, [&] { habitatWheel(b); });
        constexpr Color CARGO[] = {RUST, CONCRETE, TEAL, HAZARD, STEEL};
        // Four rings of four: pod / 4 drops the remainder, which gives z of -31, -20, -9 and 2.
        for (int pod = 0; pod < 16; ++pod)
            b.at({0, 0, -31 + 11.0f * float(pod / 4)}, {0, 0, 45 + 90.0f * float(pod)}, [&] {
                // The next pod along the ship is 4 further on, and 4 * 3 % 5 = 2, so the two
                // differ in colour.
                b.color(CARGO[pod * 3 % 5]).box({0, 6, 0}, {6, 5.5f, 9.6f}, 0.5f);
            });
        driveSection(b);
    });
}

} // namespace lw::Models
