/*
 * Draws the barriers that stand on the battlefield: pallets, containers, pipes, concrete walls and
 * a dumpster. Each public function takes a mesh builder and a grade, which picks the paint or size
 * and adds bracing; the pallet wall and the dumpster ignore it. Lengths run along x and thickness
 * along z, and inBays spreads repeated parts evenly along x. Many parts start below 0, so that no
 * gap shows where the ground is uneven. A coarse build leaves out small details.
 */
#include "content/models/structures.h"

#include "content/models/palette.h"

namespace lw::Models {
namespace {

using namespace Paint;

constexpr Color TIMBER = Color::hex(0xb08a55), SANDBAG = Color::hex(0x8c8062);
// Indexed by grade, 0 to 2. The lookups use at(), so a grade beyond the list throws instead of
// reading past its end.
constexpr std::array CONTAINER_PAINTS{Color::hex(0x35679c), Color::hex(0xa23d2c), Color::hex(0xd8d6cc)};
constexpr std::array PIPE_PAINTS{Color::hex(0xa5602f), Color::hex(0x4f8f86), Color::hex(0xc9a23a)};
constexpr Color SKIP_GREEN = Color::hex(0x3e6a48);

// Calls `shape` with the middle of each of `count` equal bays of a length.
template <class Shape>
void inBays(float length, int count, Shape shape) {
    // The middles are symmetrical about 0. A length of 15 in 3 bays gives -5, 0 and 5.
    for (int bay = 0; bay < count; ++bay)
        shape(length * ((float(bay) + 0.5f) / float(count) - 0.5f));
}

void uprightPallet(MeshBuilder& b, Color timber) {
    for (const float y : {0.8f, 2.4f, 4.0f, 5.5f})
        b.color(timber.shaded(1 - 0.03f * y)).box({0, y, 0}, {5.4f, 1.15f, 1.1f});
    b.mirrored([&] { b.color(timber.shaded(0.65f)).box({2, 2.6f, 0}, {0.8f, 7, 1.6f}); });
}

void pipe(MeshBuilder& b, Vec3 centre, float length, float radius, Color paint) {
    // The pipe lies along x, so only that half-length is needed to find both of its ends.
    const Vec3 half{length / 2, 0, 0};
    b.color(paint).cylinder(centre - half, centre + half, radius, 7);
    // The dark bore is a solid cylinder a trifle longer than the pipe, so that its ends show in
    // front of the painted ones. On a pipe 20 long it stands out by 0.04 at each end.
    if (!b.isCoarse())
        b.color(SOOT).cylinder(centre - half * 1.004f, centre + half * 1.004f, radius * 0.72f, 5);
}

} // namespace

void palletWall(MeshBuilder& b, int) {
    inBays(PALLET_WALL_SIZE.x, 3, [&](float x) {
        // The turn grows with the distance from the middle and changes sign with it, so the centre
        // pallet stands straight while the outer two lean opposite ways.
        b.at({x, 0, std::abs(x) * 0.05f}, {x * 0.7f, x * 1.1f, 0},
             [&] { uprightPallet(b, TIMBER.shaded(1 + x * 0.02f)); });
        b.color(RUST).beam({x, 4.4f, -0.4f}, {x, -1, -3.4f}, {0.7f, 0.7f});
        b.color(SANDBAG).taperedBox({x, 0.1f, 1.5f}, {4.8f, 2.4f, 2.2f}, {0.75f, 0.5f});
    });
}

void container(MeshBuilder& b, int grade) {
    const Color paint = CONTAINER_PAINTS.at(grade);
    const Vec3 size = CONTAINER_SIZE;
    // Lifts the box by half its height, less 0.2 that sinks into the ground.
    const Vec3 middle{0, size.y / 2 - 0.2f, 0};
    // The core is thinner than the full size, which leaves room for the ribs and the end frames to
    // stand out from it.
    b.color(paint.shaded(0.78f)).box(middle, size - Vec3(0.5f, 0.7f, 0.7f));
    inBays(size.x - 2.4f, 7, [&](float x) { b.color(paint).box(middle + WORLD_RIGHT * x, {1.2f, 6.55f, 6.55f}); });
    b.mirrored([&] {
        b.color(grade == 2 ? GUNMETAL : paint.shaded(0.55f)).box(middle + Vec3(8.1f, 0, 0), {0.7f, size.y, size.z});
        for (const float z : {-1.1f, 1.1f})
            b.color(STEEL).box(middle + Vec3(8.5f, 0, z), {0.25f, 6, 0.3f});
    });
    // The dearer grades are braced: with a rail along the roof, or with plates all round.
    if (grade == 0)
        b.color(BONE).box(middle + Vec3(-4.2f, 1.2f, 0), {3.4f, 1.3f, 6.7f});
    // The bands are solid boxes through the whole container and show only where they are thicker
    // than the ribs. The ribs measure 6.55, this bracing 6.8 and the plates of grade 2 6.95, so
    // keep that order when changing one.
    if (grade == 1)
        b.color(BONE).box(middle, {size.x - 1.4f, 6.8f, 1.1f}).box(middle, {size.x - 1.4f, 1.1f, 6.8f});
    if (grade == 2)
        b.mirrored([&] { b.color(SAFETY_ORANGE).box(middle + Vec3(4.2f, 0, 0), {1.5f, 6.95f, 6.95f}); });
}

void pipeWall(MeshBuilder& b, int grade) {
    const Vec3 size = PIPE_WALL_SIZES.at(grade);
    const Color paint = PIPE_PAINTS.at(grade);
    // Two pipes side by side fill the wall's depth: each is two radii wide, and their centres lie
    // one radius to either side of the middle.
    const float radius = size.z / 4;
    for (const float side : {-1.0f, 1.0f})
        pipe(b, {side * 0.3f, radius - 0.3f, side * radius}, size.x - 0.6f, radius, paint.shaded(0.85f));
    // The top pipe rests in the groove between the lower two. Its centre lies 1.73 radii above
    // theirs, the height of a triangle whose sides are two radii long.
    pipe(b, {0, radius * 2.73f - 0.3f, 0}, size.x - 1.6f, radius, paint);
    // A dearer wall is held at more places: two frames for grade 0, four for grade 2.
    inBays(size.x, grade + 2, [&](float x) {
        b.color(CONCRETE.shaded(0.8f)).box({x, -0.7f, 0}, {1.8f, 2.2f, size.z + 2});
        b.color(GUNMETAL).box({x, radius * 3.8f, 0}, {0.9f, 0.5f, size.z * 0.75f});
        for (const float side : {-1.0f, 1.0f})
            b.color(STEEL).beam({x, 0, side * (size.z / 2 + 0.6f)}, {x, size.y, side * size.z * 0.27f}, {0.7f, 0.7f});
    });
}

void concreteWall(MeshBuilder& b, int grade) {
    const Vec3 size = CONCRETE_WALL_SIZES.at(grade);
    // Grade 0 has three slabs and grade 2 has five. The crown's half thickness grows with them,
    // from 1 to 1.5.
    const int slabs = grade + 3;
    const float width = size.x / float(slabs), foot = size.z / 2, crown = 1 + 0.25f * float(grade);
    inBays(size.x, slabs, [&](float x) {
        // The sine gives neighbouring slabs slightly different greys. Each slab stops 0.12 short
        // of its bay at both ends, which leaves a joint 0.24 wide, and its foot goes down to -2.
        b.color(CONCRETE.shaded(1.05f + 0.08f * std::sin(x)))
            .extrudeX({{-foot, -2},
                       {-foot, 1},
                       {-crown - 0.3f, 2.8f},
                       {-crown, size.y - 0.6f},
                       {crown, size.y - 0.6f},
                       {crown + 0.3f, 2.8f},
                       {foot, 1},
                       {foot, -2}},
                      x - width / 2 + 0.12f, x + width / 2 - 0.12f);
        b.color(grade == 0 ? HAZARD : GUNMETAL).box({x, size.y - 0.7f, 0}, {width * 0.55f, 0.9f, crown * 2 + 0.3f});
        if (grade == 2)
            b.color(TEAL).taperedBox({x, 5, 0}, {width * 0.7f, 4, 4}, {1, 0.85f});
    });
    // The cheapest wall ends here; the others get a pillar with a light on it at each end.
    if (grade == 0)
        return;
    b.mirrored([&] {
        const float x = size.x / 2 - 1.2f;
        b.color(CONCRETE.shaded(0.75f))
            .taperedBox({x, size.y / 2 - 0.7f, 0}, {3.2f, size.y + 2.6f, size.z + 1.4f}, {0.85f, 0.55f});
        b.glow(grade == 1 ? AMBER : SCREEN).box({x, size.y + 0.7f, 0}, {1.2f, 0.5f, 1.2f});
    });
}

void dumpster(MeshBuilder& b, int) {
    const Color paint = SKIP_GREEN;
    // The body's bottom and top, and how far its sloping ends reach along x at each.
    constexpr float bottom = 0.7f, top = 4.4f, bottomEnd = 3.6f, topEnd = 5.3f;
    // The outer and inner faces of the long sides.
    constexpr float outer = 2.5f, inner = 2.15f;
    // Has to equal the distance between `outer` and `inner`, so that the sloping ends are as thick
    // as the long sides.
    constexpr float wall = 0.35f;
    // Used for the copies across z; mirrored() makes those across x. Inside both, a part appears
    // at four corners.
    const std::array sides{-1.0f, 1.0f};

    for (const float side : sides) {
        b.color(GUNMETAL).box({0, 0.05f, side * 1.6f}, {7.8f, 1.5f, 0.7f});
        // The bounds along z always go from the lesser to the greater: -2.5 to -2.15 on one side,
        // 2.15 to 2.5 on the other.
        b.color(paint).extrudeZ({{-bottomEnd, bottom}, {bottomEnd, bottom}, {topEnd, top}, {-topEnd, top}},
                                side > 0 ? inner : -outer, side > 0 ? outer : -inner);
    }
    b.color(paint.shaded(0.55f)).box({0, bottom + 0.2f, 0}, {2 * bottomEnd - wall, 0.4f, 2 * inner});
    b.mirrored([&] {
        // The end wall leans outwards, from x 3.6 at the bottom to 5.3 at the rim, in line with
        // the slope of the long sides.
        b.color(paint.shaded(0.9f))
            .extrudeZ({{bottomEnd - wall, bottom}, {bottomEnd, bottom}, {topEnd, top}, {topEnd - wall, top}}, -inner,
                      inner);
        b.color(paint.shaded(0.7f)).box({topEnd - 0.15f, top + 0.15f, 0}, {0.55f, 0.45f, 2 * outer + 0.4f});
        for (const float side : sides) {
            // The lugs by which a truck lifts it.
            b.color(STEEL).box({4.3f, 3.4f, side * 2.55f}, {0.9f, 0.9f, 0.15f});
            b.cylinder({4.3f, 3.4f, side * 2.5f}, {4.3f, 3.4f, side * 3}, 0.32f, 6);
            b.color(HAZARD).box({topEnd - 0.3f, top + 0.2f, side * (outer - 0.1f)}, {0.9f, 0.55f, 0.9f});
        }
    });
    for (const float side : sides)
        b.color(paint.shaded(0.7f)).box({0, top + 0.15f, side * (outer - 0.05f)}, {2 * topEnd, 0.45f, 0.55f});
    // The shell above is enough for the coarse mesh. What follows is ribs, rust and the load.
    if (b.isCoarse())
        return;

    for (const float side : sides) {
        inBays(2 * bottomEnd, 4, [&](float x) {
            b.color(paint.shaded(0.8f)).box({x, 2.5f, side * (outer + 0.12f)}, {0.35f, 3.5f, 0.25f});
        });
        // The streaks are shifted by 0.4 in opposite directions, so that the two sides don't look
        // like copies.
        for (const float x : {-2.2f, 0.9f, 3.1f})
            b.color(RUST.shaded(0.7f)).box({x + side * 0.4f, 3.3f, side * (outer + 0.03f)}, {0.35f, 1.7f, 0.08f});
    }
    // Scrap, with a plank that shows over the rim.
    b.color(SOOT.shaded(1.4f)).rock({1.2f, 2, 0.3f}, {2.3f, 1.5f, 1.6f}, 3);
    b.color(CONCRETE.shaded(0.7f)).rock({-1.8f, 1.7f, 0.9f}, {1.7f, 1.1f, 1.2f}, 7);
    b.color(RUST).cylinder({-3.2f, 2, -0.9f}, {-0.9f, 2.4f, -1.2f}, 0.8f, 7);
    b.color(TIMBER.shaded(0.8f)).beam({-2.9f, 2.4f, 1.3f}, {3.3f, 4.7f, 0.5f}, {0.55f, 0.25f});
}

} // namespace lw::Models
