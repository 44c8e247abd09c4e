/*
 * Builds the defences' meshes by adding parts to a MeshBuilder that the caller owns, so nothing is
 * returned. A colour or glow stays current for the parts that follow it, so a part moved to
 * another place in the chain can change its paint. Where the grade is used, it picks sizes and
 * colours from tables or switches between two designs. Stand and head, or mast and lenses, are
 * separate functions that agree through shared height constants. Bases start below y = 0 to hide
 * gaps on uneven ground.
 */
#include "content/models/structures.h"

#include "content/models/noise.h"
#include "content/models/palette.h"
#include "content/tuning/structures.h"

namespace lw::Models {
namespace {

using namespace Paint;

constexpr Color MUD = Color::hex(0x3b3324), SLUDGE = Color::hex(0x3f5a34), SANDBAG = Color::hex(0x9a8c68);
constexpr Color COPPER = Color::hex(0xc07a3e);

// The barrel starts one unit under its foot. The band is 6% wider than the barrel, so its surface
// does not coincide with the barrel's: at height 3.6 it runs from 1.98 to 2.7.
void drum(MeshBuilder& b, Vec3 foot, float radius, float height, Color paint) {
    b.color(paint).cylinder(foot - WORLD_UP, foot + WORLD_UP * height, radius, 7);
    b.color(HULL).cylinder(foot + WORLD_UP * height * 0.55f, foot + WORLD_UP * height * 0.75f, radius * 1.06f, 7);
}

// One leg is modelled along +Z and repeated about the Y axis. The hip is a height close to the
// axis, the reach is the foot's distance from it, and the leg thins to 70% on its way down.
void legs(MeshBuilder& b, int count, float hip, float reach, float thickness) {
    b.around(count, [&] {
        b.color(STEEL).beam({0, hip, 0.4f}, {0, 0, reach}, Vec2(thickness), Vec2(thickness * 0.7f));
        b.color(HAZARD).taperedBox({0, -0.2f, reach}, {1.7f, 1.4f, 1.9f}, {0.6f, 0.6f});
    });
}

// The noise is sampled on the unit direction, not on the scaled point, so two shores of different
// radius have the same bays and headlands. The bog relies on this to keep its sludge inside its
// mud.
MeshBuilder::Outline shoreline(float radius) {
    MeshBuilder::Outline shore;
    // Steps of 24 degrees give 15 points, from 0 to 336. 360 is left out because it would repeat
    // the first point.
    for (float angle = 0; angle < 360; angle += 24) {
        const Vec2 direction{std::sin(radians(angle)), std::cos(radians(angle))};
        shore.push_back(direction * radius * (1 + 0.13f * smoothNoise(direction, 0.6f, 5)));
    }
    return shore;
}

} // namespace

void landmine(MeshBuilder& b, int grade) {
    constexpr std::array CASINGS{OLIVE, STEEL, RUST};
    constexpr std::array LAMPS{SCREEN, AMBER, WARNING};
    const float radius = 1.3f + 0.35f * float(grade);
    b.color(CASINGS.at(grade)).lathe(ORIGIN, {{radius, -0.5f}, {radius, 0.45f}, {radius * 0.6f, 0.85f}});
    b.glow(LAMPS.at(grade)).cylinder({0, 0.8f, 0}, {0, 1.15f, 0}, 0.5f, 6);
    b.around(grade + 2, [&] {
        b.color(HAZARD).taperedBox({0, 0.3f, radius + 0.2f}, {0.7f, 0.8f, 1.3f}, {0.7f, 0.5f});
    });
}

void fireWall(MeshBuilder& b, int grade) {
    const Vec3 size = FIRE_WALL_SIZES.at(grade);
    // Leaves 2.5 units free at either end for the drums or the globes.
    const float run = size.x - 5;
    b.color(SOOT).taperedBox({0, -0.5f, 0}, {size.x, 2.2f, size.z + 1}, {0.97f, 0.75f});
    for (const float side : {-1.0f, 1.0f})
        b.color(grade == 0 ? RUST : STEEL).box({0, 0.8f, side * size.z * 0.3f}, {run, 1.1f, 0.7f});
    b.glow(grade == 0 ? FLAME : COLD_LAMP, 0.9f).box({0, 0.6f, 0}, {run, 0.3f, grade == 0 ? 2 : 0.9f});
    // Places five nozzles: with a run of 25 they stand at -10.5, -5.25, 0, 5.25 and 10.5. The
    // limit lies two units past the last one, so rounding cannot drop it. The loop needs a run
    // above 4, or the step would not be positive.
    for (float x = -run / 2 + 2; x < run / 2; x += (run - 4) / 4) {
        if (grade == 0)
            b.color(GUNMETAL).box({x, 1.3f, 0}, {0.6f, 0.4f, 3.8f});
        else
            b.color(GUNMETAL).limb({x, 0.5f, 0}, {x, 2.4f, 0}, 1.1f, 0.6f);
    }
    b.mirrored([&] {
        // The return leaves only this lambda, so the lowest grade gets a drum at each end in place
        // of the globe and its post.
        if (grade == 0)
            return drum(b, {size.x / 2 - 1.4f, 0, 0}, 1.5f, 3.6f, WARNING.shaded(0.7f));
        b.color(HULL).sphere({size.x / 2 - 1, 2.6f, 0}, 2.5f, 7);
        b.color(TEAL).cylinder({size.x / 2 - 1, -1, 0}, {size.x / 2 - 1, 5.4f, 0}, 1.1f, 6);
    });
}

// The grade is ignored: each bog looks the same.
void bog(MeshBuilder& b, int) {
    constexpr float RADIUS = Tuning::BOG_RADIUS;
    b.color(MUD).extrudeY(shoreline(RADIUS * 1.12f), -2, 0.5f, 0.88f);
    // The sludge starts at 0.4, under the mud's top at 0.5, and ends at 0.62. It therefore shows
    // above the mud without a gap below it.
    b.glow(SLUDGE, 0.35f).extrudeY(shoreline(RADIUS * 0.86f), 0.4f, 0.62f);
    // Turning 137 degrees a step, close to the golden angle, scatters the seven bubbles without
    // visible rows. The third, for example, lies at 274 degrees, 5.6 units out and at full scale;
    // later ones are farther out and smaller.
    for (float turn = 0; turn < 7; ++turn)
        b.glow(SLUDGE.shaded(1.5f), 0.4f)
            .dome(euler(0, turn * 137, 0) * Vec3(0, 0.6f, 3 + turn * 1.3f),
                  Vec3(1.6f, 0.8f, 1.6f) * (1.2f - turn * 0.1f), 5);
    // The stakes stand at exactly BOG_RADIUS, whereas the shores waver around their own radii.
    b.around(5, [&] {
        b.color(HAZARD).beam({0, -1, RADIUS}, {0.2f, 3, RADIUS + 0.3f}, {0.45f, 0.45f});
        b.glow(AMBER).box({0.2f, 3.2f, RADIUS + 0.3f}, Vec3(0.7f));
    });
    drum(b, {RADIUS * 0.72f, 0, RADIUS * 0.55f}, 1.7f, 3.6f, OLIVE);
    // The hose's first point follows the drum, but the other two are fixed numbers and need
    // adjusting by hand if BOG_RADIUS changes.
    b.color(STEEL).tube(
        {{{RADIUS * 0.72f, 3, RADIUS * 0.55f}, 0.5f}, {{8.6f, 3.2f, 6.5f}, 0.5f}, {{7.4f, 0, 5.6f}, 0.6f}});
}

// The post stops a little short of the pivot, where the head's body takes over. Both must use the
// same grade, since the pivot height and the design depend on it.
void sentryStand(MeshBuilder& b, int grade) {
    const float pivot = SENTRY_PIVOT_HEIGHTS.at(grade);
    if (grade == 0) {
        legs(b, 3, 3.6f, 3.8f, 0.9f);
        b.color(GUNMETAL).cylinder({0, 2.2f, 0}, {0, pivot - 0.6f, 0}, 0.85f, 6);
        b.color(OLIVE).cylinder({0, 3.1f, 0}, {0, 4.1f, 0}, 1.4f, 6);
        return;
    }
    // Turned by 45 degrees so that the four legs stand on the diagonals.
    b.at(ORIGIN, {0, 45, 0}, [&] { legs(b, 4, 3, 5, 1.3f); });
    b.color(CONCRETE).lathe(ORIGIN, {{3.5f, -1.5f}, {3.3f, 1.2f}, {2.2f, 3.6f}});
    b.color(HAZARD).cylinder({0, 3.6f, 0}, {0, 4.1f, 0}, 2.4f);
    b.color(GUNMETAL).cylinder({0, 4.1f, 0}, {0, pivot - 0.8f, 0}, 1.4f, 6);
}

// The origin is the pivot and the barrels point along +Z. They end at the grade's entry in
// SENTRY_MUZZLE_REACHES, so that table sets their length.
void sentryHead(MeshBuilder& b, int grade) {
    const float muzzle = SENTRY_MUZZLE_REACHES.at(grade);
    if (grade == 0) {
        b.color(OLIVE.shaded(1.2f))
            .hull({{{0, 0, -2.3f}, {1.7f, 1.4f}},
                   {{0, 0, -1.2f}, {2.4f, 2.1f}},
                   {{0, 0, 1.2f}, {2.4f, 2.1f}},
                   {{0, 0, 2.2f}, {1.3f, 1.2f}}},
                  0.3f);
        b.color(GUNMETAL).cylinder({0, 0, 2}, {0, 0, muzzle}, 0.36f, 5).box({0, 0, muzzle - 0.4f}, {1, 0.7f, 0.9f});
        b.color(BONE).cylinder({1.1f, 0, -0.4f}, {2.3f, 0, -0.4f}, 1.15f, 7).box({-0.3f, 1.3f, 0.3f}, {1, 0.7f, 2});
        b.glow(SCREEN).box({-0.3f, 1.4f, 1.2f}, {0.75f, 0.65f, 0.5f});
        return;
    }
    b.color(HULL).hull({{{0, 0, -3.2f}, {2.8f, 1.8f}},
                        {{0, 0.1f, -1.8f}, {4, 2.9f}},
                        {{0, 0.1f, 1.4f}, {4, 2.9f}},
                        {{0, 0, 2.8f}, {3, 1.5f}}},
                       0.3f);
    b.color(TEAL).box({0, 1.5f, -0.3f}, {1.2f, 0.4f, 3.6f});
    b.glow(AMBER).box({0, 1.3f, 1.8f}, {1.6f, 0.6f, 0.6f});
    b.mirrored([&] {
        b.color(GUNMETAL).cylinder({0.9f, 0, 2.4f}, {0.9f, 0, muzzle}, 0.42f, 5);
        b.color(STEEL).box({0.9f, 0, muzzle - 0.6f}, {1.2f, 0.9f, 1.2f});
        b.color(TEAL).taperedBox({2.6f, 0, -0.4f}, {1.5f, 2.4f, 3.8f}, {0.7f, 0.75f});
    });
}

void truckGunMount(MeshBuilder& b) {
    b.color(HAZARD).cylinder({0, -0.3f, 0}, {0, 0.4f, 0}, 1.9f);
    b.color(GUNMETAL).limb(ORIGIN, {0, TRUCK_GUN_PIVOT_HEIGHT - 0.5f, 0}, 1.3f, 0.8f, 6);
}

void mortar(MeshBuilder& b, int) {
    constexpr Vec3 BREECH{0, 1, -1.4f};
    // Measures along the barrel, with 0 at the breech and 1 at the muzzle. Tube, collar, bore and
    // bipod all use it, so they follow when MORTAR_MUZZLE moves.
    const auto along = [&](float share) { return lerp(BREECH, MORTAR_MUZZLE, share); };
    b.color(GUNMETAL).lathe(ORIGIN, {{4.4f, -1.5f}, {4.2f, 0.5f}, {2.4f, 0.9f}});
    // Half of the 360 / 7 degree spacing. It puts a gap between sandbags in front, at +Z, and a
    // bag straight behind.
    b.at(ORIGIN, {0, 180.0f / 7, 0}, [&] {
        b.around(7, [&] { b.color(SANDBAG).taperedBox({0, 0.4f, 5.2f}, {4.9f, 3.2f, 2.2f}, {0.8f, 0.5f}); });
    });
    b.color(OLIVE.shaded(1.2f)).cylinder(BREECH, along(0.88f), 1.15f, 7).sphere(BREECH, 1.7f, 6);
    b.color(HAZARD).cylinder(along(0.85f), MORTAR_MUZZLE, 1.4f, 7);
    // The dark bore runs 0.5% of the barrel's length past the muzzle, because ending level with
    // the collar would make the two faces flicker.
    b.color(SOOT).cylinder(along(0.9f), MORTAR_MUZZLE + (MORTAR_MUZZLE - BREECH) * 0.005f, 1, 7);
    b.mirrored([&] { b.color(STEEL).beam(along(0.62f), {2.4f, 0.3f, 2.6f}, {0.55f, 0.55f}); });
    for (const float z : {-2.0f, -0.9f, 0.2f})
        b.color(BONE).limb({2.9f, 0.5f, z}, {2.9f, 3, z}, 0.55f, 0.25f, 4);
    b.glow(SCREEN).box({-2.7f, 1.5f, -1}, {1, 1.4f, 1.3f});
}

void floodlightMast(MeshBuilder& b, int) {
    b.at(ORIGIN, {0, 45, 0}, [&] { legs(b, 4, 1.8f, 3.4f, 0.6f); });
    b.color(HAZARD).box({0, 1.7f, 0}, {4, 2.6f, 2.8f}, 0.35f);
    b.color(STEEL).limb({0, 2.8f, 0}, {0, FLOODLIGHT_HEIGHT, 0}, 0.55f, 0.3f);
    b.around(4, [&] {
        b.color(GUNMETAL).beam({0, FLOODLIGHT_HEIGHT - 1, 0}, {0, FLOODLIGHT_HEIGHT, 2}, {0.35f, 0.35f});
        b.at({0, FLOODLIGHT_HEIGHT, 2.2f}, {35, 0, 0}, [&] { b.color(HULL).box(ORIGIN, {2.4f, 1.6f, 1}); });
    });
}

void floodlightLenses(MeshBuilder& b) {
    b.around(4, [&] {
        // This placement must equal that of the lamp housings in floodlightMast. The housing's
        // front face is at 0.5, and the lens, slightly wider and taller, spans 0.35 to 0.75 and so
        // caps it.
        b.at({0, FLOODLIGHT_HEIGHT, 2.2f}, {35, 0, 0}, [&] {
            b.glow(COLD_LAMP).box({0, 0, 0.55f}, {2.5f, 1.7f, 0.4f});
        });
    });
}

void substation(MeshBuilder& b, int) {
    b.color(CONCRETE.shaded(0.85f)).taperedBox({0, -0.5f, 0}, {11, 2.4f, 8}, {0.92f, 0.9f});
    b.color(TEAL).box({-1, 2.7f, 0}, {6.4f, 4, 4.2f}, 0.35f);
    for (const float x : {-3.1f, -1.0f, 1.1f}) {
        // Six deep against the tank's 4.2, so each fin sticks out 0.9 at front and back.
        b.color(STEEL).box({x, 2.5f, 0}, {0.8f, 3, 6});
        b.color(COPPER).lathe({x, 4.7f, 0}, {{0.9f, 0}, {0.4f, 0.8f}, {0.85f, 1}, {0.3f, 2.4f}}, 5);
        b.glow(SCREEN).box({x, 7.3f, 0}, Vec3(0.9f));
    }
    b.color(HAZARD).box({3.7f, 2.9f, 0}, {2, 4.6f, 3.4f});
    // The bar passes through all three caps at 7.3, and its post reaches down to 4.9, inside the
    // cabinet that ends at 5.2.
    b.color(GUNMETAL).beam({-3.1f, 7.3f, 0}, {3.7f, 7.3f, 0}, {0.25f, 0.25f}).box({3.7f, 6.2f, 0}, {0.4f, 2.6f, 0.4f});
    // Slightly deeper than the cabinet, 3.55 against 3.4, so one box shows as a lamp on both
    // faces.
    b.glow(AMBER).box({3.7f, 4, 0}, {1.1f, 0.8f, 3.55f});
}

void scannerMast(MeshBuilder& b, int) {
    legs(b, 3, SCANNER_MAST_HEIGHT - 1.5f, 3.3f, 0.5f);
    b.color(HULL).cylinder({0, 1.4f, 0}, {0, 3.8f, 0}, 1.6f, 6);
    b.glow(SCREEN).cylinder({0, 2.7f, 0}, {0, 3.1f, 0}, 1.68f, 6);
    b.color(GUNMETAL).cylinder({0, 3.8f, 0}, {0, SCANNER_MAST_HEIGHT, 0}, 0.6f, 5);
}

void scannerAerial(MeshBuilder& b) {
    // The outline lies in X and Z: five points along the hollow side, then five back along the
    // outer one. The hollow faces +Z, where the arm carries the feed.
    b.color(HULL).extrudeY({{-4, 1.3f},
                            {-2.2f, 0.2f},
                            {0, -0.1f},
                            {2.2f, 0.2f},
                            {4, 1.3f},
                            {4.2f, 0.7f},
                            {2.3f, -0.6f},
                            {0, -1},
                            {-2.3f, -0.6f},
                            {-4.2f, 0.7f}},
                           0, 2.4f);
    b.color(GUNMETAL).beam({0, 0.2f, 0}, {0, 1.2f, 2.8f}, {0.35f, 0.35f});
    b.glow(SCREEN).box({0, 1.3f, 2.9f}, Vec3(0.8f));
}

} // namespace lw::Models
