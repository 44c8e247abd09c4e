/*
 * Makes a worn copy of a mesh and leaves the original as it is. Each piece is first tilted and
 * sunk by knock, then darkened by scorch, which reads the moved points.
 */
#include "content/models/structures.h"

#include "content/models/noise.h"
#include "engine/core/random.h"

namespace lw::Models {
namespace {

// At full wear: how far the end of a piece swings, and the shares of height and of colour that are lost.
constexpr float SWING = 0.9f, SAG = 0.42f, SCORCH = 0.8f;
constexpr float MOST_TILT = 24;

// 0..1, in patches a few units across.
float harmAt(Vec3 point, int seed) {
    // The height is mixed into x, so that the patches also vary up a wall.
    return smoothStep(-0.5f, 0.55f, smoothNoise({point.x + point.y * 0.4f, point.z}, 5.5f, seed));
}

void knock(Mesh::Piece& piece, float wear, Random random) {
    Bounds extent{piece.points.front(), piece.points.front()};
    for (const Vec3 point : piece.points)
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    const Vec3 centre = extent.centre();
    // Long pieces turn less, so their ends swing about equally far. A diagonal of 18 gives 5.7
    // degrees; one of 3 would give 34 and is held at 24.
    const float tilt = std::min(degrees(2 * SWING / length(extent.size())), MOST_TILT);
    const Quat turn = rotationAbout(random.onUnitSphere(), wear * tilt);
    for (Vec3& point : piece.points) {
        point = centre + turn * (point - centre);
        // Only what is above the ground sinks, and slowly at first: half wear takes at most 10.5%
        // of the height.
        point.y -= std::max(point.y, 0.0f) * wear * wear * SAG * harmAt(withY(point, 0), 3);
    }
}

void scorch(Mesh::Piece& piece, float wear) {
    for (Mesh::Face& face : piece.faces)
        for (std::size_t i = 0; i < face.corners.size(); ++i) {
            const float shade = 1 - wear * SCORCH * harmAt(piece.points[face.corners[i]], 8);
            face.colors[i] = PackedColor::of(face.colors[i].channels() * Vec4(Vec3(shade), 1));
        }
}

} // namespace

MeshPtr battered(const Mesh& intact, float wear) {
    auto mesh = std::make_shared<Mesh>(intact);
    // Counted seeds make each piece turn about the same axis at any wear, so damage grows without
    // jumping.
    for (std::uint64_t seed = 0; Mesh::Piece & piece : mesh->pieces) {
        knock(piece, wear, Random(++seed));
        scorch(piece, wear);
    }
    mesh->measure();
    if (intact.coarse)
        mesh->coarse = battered(*intact.coarse, wear);
    return mesh;
}

} // namespace lw::Models
