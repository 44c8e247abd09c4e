#pragma once

#include "engine/graphics/mesh.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// Writes a low-poly model as a list of shapes. Models stand on y = 0 and face +z. Calls chain, a colour holds until the
// next, and solids come out closed and facing outwards whichever way their points are listed.
//
//     b.color(STEEL).taperedBox({0, 1, 0}, {6, 2, 6}, {0.7f, 0.7f});
//     b.mirrored([&] { b.color(DARK).cylinder({1, 3, 0}, {1, 3, 5}, 0.3f); });
//     b.glow(AMBER).sphere({0, 4, 0}, 0.4f);
class MeshBuilder {
public:
    using Shapes = std::function<void()>;
    using Outline = std::vector<Vec2>;
    using Ring = std::vector<Vec3>;
    struct TubePoint {
        Vec3 centre;
        float radius;
    };
    struct HullSection {
        Vec3 centre;
        // Width and height.
        Vec2 size;
    };

    // A coarse builder drops chamfers and gives round shapes fewer sides.
    explicit MeshBuilder(bool coarse = false) : coarse(coarse) {}
    [[nodiscard]] bool isCoarse() const { return coarse; }

    // Paint.
    MeshBuilder& color(Color color);
    // A colour that shines by itself: lamps, screens, seams.
    MeshBuilder& glow(Color color, float amount = 1);
    // Runs the present colour, alpha too, into another between two points.
    MeshBuilder& fadeTo(Color color, Vec3 from, Vec3 to);
    // How much faces differ in shade; 0.04 at first.
    MeshBuilder& grain(float amount);

    // Boxes. A chamfer cuts every edge; the top of a tapered box is scaled and shifted in x and z.
    MeshBuilder& box(Vec3 centre, Vec3 size, float chamfer = 0);
    MeshBuilder& taperedBox(Vec3 centre, Vec3 size, Vec2 topScale, Vec2 topShift = {}, float chamfer = 0);
    // A bar between two points, with a width and a height at each end.
    MeshBuilder& beam(Vec3 from, Vec3 to, Vec2 size) { return beam(from, to, size, size); }
    MeshBuilder& beam(Vec3 from, Vec3 to, Vec2 fromSize, Vec2 toSize);

    // Round shapes.
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    MeshBuilder& cone(Vec3 base, Vec3 tip, float radius, int sides = 6);
    MeshBuilder& limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 5);
    // A bent limb: pipes, tails, horns.
    MeshBuilder& tube(const std::vector<TubePoint>& path, int sides = 5);
    MeshBuilder& sphere(Vec3 centre, float radius, int sides = 8) { return ellipsoid(centre, Vec3(radius), sides); }
    MeshBuilder& ellipsoid(Vec3 centre, Vec3 radii, int sides = 8);
    MeshBuilder& dome(Vec3 base, Vec3 radii, int sides = 8);
    // Spins {radius, height} pairs about the vertical through `base`.
    MeshBuilder& lathe(Vec3 base, const Outline& profile, int sides = 8);
    // Lies flat.
    MeshBuilder& torus(Vec3 centre, float radius, float thickness, int sides = 12);
    MeshBuilder& rock(Vec3 centre, Vec3 radii, int seed);

    // Extruded outlines, which may be concave: seen from above as {x, z}, from the side as {z, y}, from behind as {x,
    // y}.
    MeshBuilder& extrudeY(const Outline& plan, float bottom, float top, float topScale = 1);
    MeshBuilder& extrudeX(const Outline& side, float left, float right);
    MeshBuilder& extrudeZ(const Outline& front, float back, float fore);
    // A body along z through eight-sided sections. `roundness` runs from 0, boxes, to 1, diamonds.
    MeshBuilder& hull(const std::vector<HullSection>& sections, float roundness = 0.5f);
    // A skin over rings of equally many points, closed at both ends.
    MeshBuilder& loft(const std::vector<Ring>& rings);

    // Sheets, seen from both sides. Discs and rings lie flat; an arc runs clockwise from +z.
    MeshBuilder& sheet(const Ring& corners);
    // Upright, across x and y.
    MeshBuilder& quad(Vec3 centre, Vec2 size);
    MeshBuilder& disc(Vec3 centre, float radius, int sides = 16);
    MeshBuilder& ring(Vec3 centre, float innerRadius, float outerRadius, int sides = 24, float arc = 360);

    // Scopes, which nest. Paint and joint are put back at the end of each.
    MeshBuilder& at(Vec3 position, const Shapes& shapes) { return at(position, {}, Vec3(1), shapes); }
    MeshBuilder& at(Vec3 position, Vec3 angles, const Shapes& shapes) { return at(position, angles, Vec3(1), shapes); }
    MeshBuilder& at(Vec3 position, Vec3 angles, Vec3 scale, const Shapes& shapes);
    // Once as written, for the right side, and once mirrored in x.
    MeshBuilder& mirrored(const Shapes& shapes);
    // `count` times, evenly turned about y.
    MeshBuilder& around(int count, const Shapes& shapes);

    // The shapes, given where they are at rest, follow a joint that turns about `pivot`. A joint inside another is its
    // child. Inside `mirrored` the name gains "Right" or "Left": "thigh" makes "thighRight" and "thighLeft".
    MeshBuilder& joint(std::string_view name, Vec3 pivot, const Shapes& shapes);

    [[nodiscard]] Mesh build() const;

private:
    struct Fade {
        Color color;
        Vec3 from, to;
    };
    struct State {
        Mat4 transform{1};
        Color color;
        std::optional<Fade> fade;
        float glow = 0;
        float grain = 0.04f;
        int joint = Mesh::NO_JOINT;
        std::string_view side;
    };
    enum class Ends { Capped, Open };

    MeshBuilder& scoped(const Mat4& transform, const Shapes& shapes);
    [[nodiscard]] int sidesFor(int sides) const;
    [[nodiscard]] Mesh::Piece skin(const std::vector<Ring>& rings, Ends ends);
    void addPolygon(Mesh::Piece& piece, std::vector<int> corners);
    void addFace(Mesh::Piece& piece, std::array<int, 3> corners, float shade) const;
    [[nodiscard]] float nextShade();
    [[nodiscard]] Vec3 placed(Vec3 point) const { return Vec3(state.transform * Vec4(point, 1)); }
    MeshBuilder& addSolid(Mesh::Piece piece);
    MeshBuilder& addSheet(Mesh::Piece piece);

    bool coarse;
    State state;
    Mesh mesh;
    std::uint64_t shadesDrawn = 0;
};

} // namespace lw
