/*
 * Turns short descriptions of solids and sheets into rings of points in space. Flat outlines are
 * laid into a cross-section by ringOf; rows of rings then go to loft and single rings to sheet,
 * while torus and ring call skin themselves. Shapes build on each other: box on taperedBox,
 * cylinder and cone on limb and so on tube, ellipsoid and dome on lathe. A coarse builder takes
 * simpler outlines or fewer rings for the same call.
 */
#include "engine/core/random.h"
#include "engine/graphics/mesh_builder.h"

namespace lw {
namespace {

using Outline = MeshBuilder::Outline;
using Ring = MeshBuilder::Ring;

// The axes of a cross-section.
struct Section {
    Vec3 across;
    Vec3 up;
};

constexpr Section LYING{WORLD_RIGHT, WORLD_FORWARD};
constexpr Section UPRIGHT{WORLD_RIGHT, WORLD_UP};
constexpr Section SIDEWAYS{WORLD_FORWARD, WORLD_UP};

Section sectionAcross(Vec3 direction) {
    const Vec3 along = normalized(direction);
    // Close to vertical, the cross product with up shrinks towards zero and gives no usable
    // direction, so a fixed one stands in.
    const Vec3 across = std::abs(along.y) > 0.999f ? WORLD_RIGHT : normalized(cross(WORLD_UP, along));
    return {across, cross(along, across)};
}

Ring ringOf(const Outline& outline, Vec3 centre, Section section, Vec2 scale = Vec2(1)) {
    Ring ring;
    for (const Vec2 point : outline)
        ring.push_back(centre + section.across * point.x * scale.x + section.up * point.y * scale.y);
    return ring;
}

Vec2 onCircle(float degrees) {
    return {std::sin(radians(degrees)), std::cos(radians(degrees))};
}

// With a flat side at the bottom.
Outline circle(int sides) {
    Outline outline;
    // The half step sets the first and last points level at the bottom: with four sides they are
    // (-0.71, -0.71) and (0.71, -0.71).
    for (int i = 0; i < sides; ++i)
        outline.push_back(-onCircle(360 * (float(i) + 0.5f) / float(sides)));
    return outline;
}

Outline rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Outline cutRectangle(Vec2 size, Vec2 cut) {
    const Vec2 outer = size / 2.0f;
    // A cut longer than half a side stops at the middle, so the corners do not cross over.
    const Vec2 inner = glm::max(outer - cut, 0.0f);
    return {{-inner.x, -outer.y}, {inner.x, -outer.y}, {outer.x, -inner.y}, {outer.x, inner.y},
            {inner.x, outer.y},   {-inner.x, outer.y}, {-outer.x, inner.y}, {-outer.x, -inner.y}};
}

// The profile of a unit ball, from an angle off its top up to the top.
Outline meridian(float fromDegrees, int steps) {
    Outline profile;
    for (int i = steps; i >= 0; --i) {
        const Vec2 point = onCircle(fromDegrees * float(i) / float(steps));
        // In floats the sine of 180 degrees is not quite 0; made exact, the ring at a pole falls
        // together in one point on the axis.
        profile.push_back({std::abs(point.x) < 1e-4f ? 0 : point.x, point.y});
    }
    return profile;
}

std::vector<Ring> spun(const Outline& profile, Vec3 base, int sides) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile)
        rings.push_back(ringOf(circle(sides), base + WORLD_UP * point.y, LYING, Vec2(point.x)));
    return rings;
}

} // namespace

MeshBuilder& MeshBuilder::box(Vec3 centre, Vec3 size, float chamfer) {
    return taperedBox(centre, size, {1, 1}, {}, chamfer);
}

MeshBuilder& MeshBuilder::taperedBox(Vec3 centre, Vec3 size, Vec2 topScale, Vec2 topShift, float chamfer) {
    const float cut = coarse ? 0 : std::min(chamfer, 0.49f * std::min({size.x, size.y, size.z}));
    const auto level = [&](float height, float inset, float corner) {
        const Vec2 plan = glm::max(Vec2(size.x, size.z) * glm::mix(Vec2(1), topScale, height) - 2 * inset, 0.0f);
        const Vec3 middle = centre + Vec3(topShift.x * height, size.y * (height - 0.5f), topShift.y * height);
        return ringOf(cut > 0 ? cutRectangle(plan, Vec2(corner)) : rectangle(plan), middle, LYING);
    };
    if (cut <= 0)
        return loft({level(0, 0, 0), level(1, 0, 0)});
    // A box 2 high with a cut of 0.1 gets rings at heights 0, 0.05, 0.95 and 1. The outer two are
    // drawn in by 0.1 on each side and have no corner cut, but still hold eight points, in
    // coinciding pairs, to match the inner two.
    const float rise = cut / size.y;
    return loft({level(0, cut, 0), level(rise, 0, cut), level(1 - rise, 0, cut), level(1, cut, 0)});
}

MeshBuilder& MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 fromSize, Vec2 toSize) {
    const Section section = sectionAcross(to - from);
    return loft({ringOf(rectangle(fromSize), from, section), ringOf(rectangle(toSize), to, section)});
}

MeshBuilder& MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return limb(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::cone(Vec3 base, Vec3 tip, float radius, int sides) {
    return limb(base, tip, radius, 0, sides);
}

MeshBuilder& MeshBuilder::limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    return tube({{from, fromRadius}, {to, toRadius}}, sides);
}

MeshBuilder& MeshBuilder::tube(const std::vector<TubePoint>& path, int sides) {
    const Outline outline = circle(sidesFor(sides));
    std::vector<Ring> rings;
    Section section{};
    Vec3 lastHeading{};
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 here = path[i].centre;
        // The average of the directions into and out of this point, so the ring splits the angle
        // of a bend.
        const Vec3 heading = normalized(normalized(here - path[i > 0 ? i - 1 : i].centre) +
                                        normalized(path[std::min(i + 1, path.size() - 1)].centre - here));
        // Carrying the section round each bend keeps the tube from twisting.
        const Quat bend = i == 0 ? NO_ROTATION : rotationBetween(lastHeading, heading);
        section = i == 0 ? sectionAcross(heading) : Section{bend * section.across, bend * section.up};
        lastHeading = heading;
        rings.push_back(ringOf(outline, here, section, Vec2(path[i].radius)));
    }
    return loft(rings);
}

MeshBuilder& MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    // Built as a unit ball in a space scaled by the radii. If sidesFor gives 8, there are 4 steps
    // and rings at 180, 135, 90, 45 and 0 degrees. Lathe gets the count as it was passed in,
    // because it calls sidesFor itself.
    return at(centre, {}, radii, [&] { lathe(ORIGIN, meridian(180, (sidesFor(sides) + 1) / 2), sides); });
}

MeshBuilder& MeshBuilder::dome(Vec3 base, Vec3 radii, int sides) {
    return at(base, {}, radii, [&] { lathe(ORIGIN, meridian(90, sidesFor(sides) / 4 + 1), sides); });
}

MeshBuilder& MeshBuilder::lathe(Vec3 base, const Outline& profile, int sides) {
    return loft(spun(profile, base, sidesFor(sides)));
}

MeshBuilder& MeshBuilder::torus(Vec3 centre, float radius, float thickness, int sides) {
    Outline profile = circle(sidesFor(5));
    // The last ring repeats the first, so the skin closes on itself and needs no caps at its ends.
    profile.push_back(profile.front());
    for (Vec2& point : profile)
        point = Vec2(radius, 0) + point * thickness / 2.0f;
    return addSolid(skin(spun(profile, centre, sidesFor(sides)), Ends::Open));
}

MeshBuilder& MeshBuilder::rock(Vec3 centre, Vec3 radii, int seed) {
    Random random(static_cast<std::uint64_t>(seed));
    std::vector<Ring> rings = spun({{0.6f, -0.9f}, {1, -0.2f}, {0.88f, 0.45f}, {0.42f, 0.92f}}, ORIGIN, 6);
    float twist = random.range(0, 360);
    for (Ring& ring : rings) {
        twist += 24;
        for (Vec3& point : ring)
            point = centre + (euler(0, twist, 0) * point + random.insideUnitSphere() * 0.24f) * radii;
    }
    // Dropped only after every ring has drawn its random numbers, so the three left sit just where
    // they do in the full rock.
    if (coarse)
        rings.erase(rings.begin() + 2);
    return loft(rings);
}

MeshBuilder& MeshBuilder::extrudeY(const Outline& plan, float bottom, float top, float topScale) {
    Vec2 middle{};
    for (const Vec2 point : plan)
        middle += point / float(plan.size());
    // Scaling is about the origin, so the top is moved back over the middle of the plan: with the
    // middle at x = 4 and a scale of 0.5, the shift is 2 and the middle stays at 4.
    const Vec2 shift = middle * (1 - topScale);
    return loft({ringOf(plan, {0, bottom, 0}, LYING), ringOf(plan, {shift.x, top, shift.y}, LYING, Vec2(topScale))});
}

MeshBuilder& MeshBuilder::extrudeX(const Outline& side, float left, float right) {
    return loft({ringOf(side, {left, 0, 0}, SIDEWAYS), ringOf(side, {right, 0, 0}, SIDEWAYS)});
}

MeshBuilder& MeshBuilder::extrudeZ(const Outline& front, float back, float fore) {
    return loft({ringOf(front, {0, 0, back}, UPRIGHT), ringOf(front, {0, 0, fore}, UPRIGHT)});
}

MeshBuilder& MeshBuilder::hull(const std::vector<HullSection>& sections, float roundness) {
    // A coarse hull keeps the width and most of the bulk with six sides.
    const float shoulder = 0.5f - roundness * 0.45f;
    // At a roundness of 0.4 the full outline cuts 0.2 off each corner, which leaves 0.3 beside the
    // middle; the six-sided one has its shoulders at 0.32. Below that roundness a coarse hull has
    // a plain rectangular section.
    const Outline outline = coarse && roundness >= 0.4f ? Outline{{-shoulder, -0.5f}, {shoulder, -0.5f}, {0.5f, 0},
                                                                  {shoulder, 0.5f},   {-shoulder, 0.5f}, {-0.5f, 0}}
                            : coarse                    ? rectangle({1, 1})
                                                        : cutRectangle({1, 1}, Vec2(roundness / 2));
    std::vector<Ring> rings;
    for (const HullSection& section : sections)
        rings.push_back(ringOf(outline, section.centre, UPRIGHT, section.size));
    return loft(rings);
}

MeshBuilder& MeshBuilder::quad(Vec3 centre, Vec2 size) {
    return sheet(ringOf(rectangle(size), centre, UPRIGHT));
}

MeshBuilder& MeshBuilder::disc(Vec3 centre, float radius, int sides) {
    return sheet(ringOf(circle(sidesFor(sides)), centre, LYING, Vec2(radius)));
}

MeshBuilder& MeshBuilder::ring(Vec3 centre, float innerRadius, float outerRadius, int sides, float arc) {
    // The skin over a row of two-point rings has both of its sides already.
    std::vector<Ring> spokes;
    const int steps = sidesFor(sides);
    // One spoke more than there are steps: an arc of 360 degrees ends on a repeat of its first
    // spoke, and a shorter one at its far edge.
    for (int i = 0; i <= steps; ++i) {
        const Vec2 outwards = onCircle(arc * float(i) / float(steps));
        spokes.push_back(ringOf({outwards * innerRadius, outwards * outerRadius}, centre, LYING));
    }
    mesh.pieces.push_back(skin(spokes, Ends::Open));
    return *this;
}

} // namespace lw
