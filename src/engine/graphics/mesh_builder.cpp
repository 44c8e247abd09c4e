/*
 * Turns rings of points into coloured triangles and gathers them as pieces of one mesh. `skin`
 * places the points with the present transform and joins ring to ring, `addPolygon` fills flat
 * outlines, and both paint through `addFace`. `addSolid` or `addSheet` then settles which way the
 * faces look and stores the piece. Transform, paint and joint live in `state`, which `scoped`
 * saves and puts back, so what a shape looks like depends on the calls before it. `build` works on
 * a copy, so the builder can be added to afterwards.
 */
#include "engine/graphics/mesh_builder.h"

#include "engine/core/random.h"

#include <glm/ext/matrix_transform.hpp>

#include <limits>
#include <numeric>
#include <stdexcept>

namespace lw {
namespace {

// Compared with the length of a cross product, which is twice a triangle's area.
constexpr float NO_AREA = 1e-7f;

// Six times the volume, negative when the faces look inwards.
float signedVolume(const Mesh::Piece& piece) {
    float volume = 0;
    for (const Mesh::Face& face : piece.faces) {
        const auto corner = [&](int i) { return piece.points[face.corners[i]] - piece.points[0]; };
        volume += dot(corner(0), cross(corner(1), corner(2)));
    }
    return volume;
}

// Colours are swapped along with the corners, so each point keeps its own.
Mesh::Face reversed(Mesh::Face face) {
    std::swap(face.corners[1], face.corners[2]);
    std::swap(face.colors[1], face.colors[2]);
    return face;
}

// Sums a fan from the first corner. In a concave outline the triangles that fall outside count
// negatively, so the sum still points the right way.
Vec3 polygonNormal(const std::vector<Vec3>& points, const std::vector<int>& corners) {
    Vec3 normal{};
    const Vec3 first = points[corners[0]];
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        normal += cross(points[corners[i]] - first, points[corners[i + 1]] - first);
    return normal;
}

std::array<int, 3> cornerAndNeighbours(const std::vector<int>& corners, std::size_t index) {
    const std::size_t count = corners.size();
    // Adding `count` first keeps index 0 from wrapping below zero: corners {4, 5, 6, 7} give {7,
    // 4, 5}.
    return {corners[(index + count - 1) % count], corners[index], corners[(index + 1) % count]};
}

// A corner that can be cut off without leaving the polygon.
std::size_t findEar(const std::vector<Vec3>& points, const std::vector<int>& corners, Vec3 normal) {
    const auto turn = [&](int a, int b, int c) {
        return dot(cross(points[b] - points[a], points[c] - points[a]), normal);
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::array<int, 3> ear = cornerAndNeighbours(corners, i);
        // True for another corner inside the ear or on its edge; cutting there would cover ground
        // outside the polygon.
        const auto blocks = [&](int other) {
            return std::ranges::find(ear, other) == ear.end() && turn(ear[0], ear[1], other) >= 0 &&
                   turn(ear[1], ear[2], other) >= 0 && turn(ear[2], ear[0], other) >= 0;
        };
        if (turn(ear[0], ear[1], ear[2]) > 0 && std::ranges::none_of(corners, blocks))
            return i;
    }
    // No ear is found when, say, all points lie on one line. Returning a corner anyway lets
    // `addPolygon` run to its end.
    return 0;
}

} // namespace

MeshBuilder& MeshBuilder::color(Color color) {
    return glow(color, 0);
}

MeshBuilder& MeshBuilder::glow(Color color, float amount) {
    state.color = color;
    state.glow = clamp01(amount);
    // A fade lasts only until the next colour.
    state.fade.reset();
    return *this;
}

MeshBuilder& MeshBuilder::fadeTo(Color color, Vec3 from, Vec3 to) {
    // Placed now, because `addFace` compares the ends with points that are already placed. Later
    // scopes don't move the fade.
    state.fade = {color, placed(from), placed(to)};
    return *this;
}

MeshBuilder& MeshBuilder::grain(float amount) {
    state.grain = amount;
    return *this;
}

MeshBuilder& MeshBuilder::scoped(const Mat4& transform, const Shapes& shapes) {
    const State outside = state;
    // Multiplied on the right, so the inner transform acts first and scopes nest.
    state.transform *= transform;
    shapes();
    state = outside;
    return *this;
}

MeshBuilder& MeshBuilder::at(Vec3 position, Vec3 angles, Vec3 scale, const Shapes& shapes) {
    return scoped(glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(euler(angles)), scale), shapes);
}

// Mirroring turns the faces of a solid inside out, which `addSolid` puts right.
MeshBuilder& MeshBuilder::mirrored(const Shapes& shapes) {
    for (const float x : {1.0f, -1.0f})
        scoped(glm::scale(Mat4(1), {x, 1, 1}), [&] {
            state.side = x > 0 ? "Right" : "Left";
            shapes();
        });
    return *this;
}

MeshBuilder& MeshBuilder::around(int count, const Shapes& shapes) {
    for (int i = 0; i < count; ++i)
        at(ORIGIN, {0, 360.0f * float(i) / float(count), 0}, shapes);
    return *this;
}

MeshBuilder& MeshBuilder::joint(std::string_view name, Vec3 pivot, const Shapes& shapes) {
    return scoped(Mat4(1), [&] {
        // Added before its shapes run, so a parent always precedes its children. The parent is
        // read from `state.joint` before the next line replaces it.
        mesh.joints.push_back({std::string(name).append(state.side), state.joint, placed(pivot)});
        state.joint = static_cast<int>(mesh.joints.size()) - 1;
        shapes();
    });
}

Mesh MeshBuilder::build() const {
    Mesh result = mesh;
    // Groups the pieces by joint, those without one first, and keeps the order of writing within
    // each group.
    std::ranges::stable_sort(result.pieces, {}, &Mesh::Piece::joint);
    result.measure();
    return result;
}

int MeshBuilder::sidesFor(int sides) const {
    // Two thirds, rounded: 12 sides become 8, 8 become 5 and 5 become 3, the fewest that enclose
    // anything.
    return std::max(3, coarse ? (sides * 2 + 1) / 3 : sides);
}

MeshBuilder& MeshBuilder::loft(const std::vector<Ring>& rings) {
    return addSolid(skin(rings, Ends::Capped));
}

MeshBuilder& MeshBuilder::sheet(const Ring& corners) {
    // A single ring has no neighbour to join, so this only checks and places the points.
    Mesh::Piece piece = skin({corners}, Ends::Open);
    std::vector<int> outline(corners.size());
    std::iota(outline.begin(), outline.end(), 0);
    addPolygon(piece, outline);
    return addSheet(std::move(piece));
}

Mesh::Piece MeshBuilder::skin(const std::vector<Ring>& rings, Ends ends) {
    const auto differs = [&](const Ring& ring) { return ring.size() != rings[0].size(); };
    // The test for no rings must come first, as the others read `rings[0]`.
    if (rings.empty() || rings[0].size() < 2 || std::ranges::any_of(rings, differs) ||
        rings.size() * rings[0].size() > std::numeric_limits<std::uint16_t>::max())
        throw std::invalid_argument("a shape needs rings of equally many points, and at most 65535 in all");

    Mesh::Piece piece;
    piece.joint = state.joint;
    for (const Ring& ring : rings)
        for (const Vec3 point : ring)
            piece.points.push_back(placed(point));

    const int sides = static_cast<int>(rings[0].size());
    const int lastRing = static_cast<int>(piece.points.size()) - sides;
    for (int ring = 0; ring < lastRing; ring += sides)
        for (int side = 0; side < sides; ++side) {
            // With 4 sides, the last side of the first ring joins 3 to 0 and makes the faces {3,
            // 0, 4} and {3, 4, 7}.
            const int here = ring + side;
            const int next = ring + (side + 1) % sides;
            // One shade for both triangles, so that the pair reads as a single flat side.
            const float shade = nextShade();
            addFace(piece, {here, next, next + sides}, shade);
            addFace(piece, {here, next + sides, here + sides}, shade);
        }

    if (ends == Ends::Capped) {
        std::vector<int> cap(sides);
        // The first cap is listed backwards so that both caps wind like the sides. `addSolid`
        // turns a piece as a whole and relies on that.
        std::iota(cap.rbegin(), cap.rend(), 0);
        addPolygon(piece, cap);
        std::iota(cap.begin(), cap.end(), lastRing);
        addPolygon(piece, cap);
    }
    return piece;
}

void MeshBuilder::addPolygon(Mesh::Piece& piece, std::vector<int> corners) {
    const Vec3 normal = polygonNormal(piece.points, corners);
    const float shade = nextShade();
    // Each turn cuts off one corner, so n corners take n - 2 turns.
    while (corners.size() >= 3) {
        const std::size_t ear = findEar(piece.points, corners, normal);
        addFace(piece, cornerAndNeighbours(corners, ear), shade);
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(ear));
    }
}

void MeshBuilder::addFace(Mesh::Piece& piece, std::array<int, 3> corners, float shade) const {
    const auto point = [&](int i) { return piece.points[corners[i]]; };
    // Drops slivers, such as half of each side where a ring shrinks to a point.
    if (length(cross(point(1) - point(0), point(2) - point(0))) < NO_AREA)
        return;

    Mesh::Face& face = piece.faces.emplace_back();
    face.glow = static_cast<std::uint8_t>(state.glow * 255);
    for (int i = 0; i < 3; ++i) {
        Color color = state.color;
        // Equal ends would divide zero by zero.
        if (const auto& fade = state.fade; fade && fade->from != fade->to) {
            const Vec3 run = fade->to - fade->from;
            // The share of the way along the run: for a fade from y = 0 to y = 4, a point at y = 1
            // takes a quarter of the second colour.
            color = lerp(color, fade->color, dot(point(i) - fade->from, run) / dot(run, run));
        }
        face.corners[i] = static_cast<std::uint16_t>(corners[i]);
        face.colors[i] = PackedColor::of(color.shaded(shade));
    }
}

float MeshBuilder::nextShade() {
    // A grain of 0.04 gives 0.96 to 1.04. Glow narrows that, and at full glow the colour is exact.
    return 1 + Random(++shadesDrawn).range(-state.grain, state.grain) * (1 - state.glow);
}

MeshBuilder& MeshBuilder::addSolid(Mesh::Piece piece) {
    // The sign speaks for the whole piece, so its faces must already agree with each other.
    if (signedVolume(piece) < 0)
        std::ranges::transform(piece.faces, piece.faces.begin(), reversed);
    mesh.pieces.push_back(std::move(piece));
    return *this;
}

MeshBuilder& MeshBuilder::addSheet(Mesh::Piece piece) {
    // The count is taken before the loop, because the list grows as the backs are added.
    for (std::size_t i = 0, fronts = piece.faces.size(); i < fronts; ++i)
        piece.faces.push_back(reversed(piece.faces[i]));
    mesh.pieces.push_back(std::move(piece));
    return *this;
}

} // namespace lw
