#include "engine/graphics/mesh.h"

#include <limits>

namespace lw {
namespace {

// A lamp is noticed long after a bolt of its size has vanished.
constexpr float GLOW_PROMINENCE = 3;

float prominenceOf(const Mesh::Piece& piece) {
    float area = 0;
    bool glows = false;
    for (const Mesh::Face& face : piece.faces) {
        const Vec3 first = piece.points[face.corners[0]];
        area += length(cross(piece.points[face.corners[1]] - first, piece.points[face.corners[2]] - first)) / 2;
        glows |= face.glow > 0;
    }
    // On average a solid shows a quarter of its surface.
    return std::sqrt(area / 4) * (glows ? GLOW_PROMINENCE : 1);
}

} // namespace

int Mesh::triangleCount() const {
    std::size_t count = 0;
    for (const Piece& piece : pieces)
        count += piece.faces.size();
    return static_cast<int>(count);
}

void Mesh::measure() {
    constexpr float FAR = std::numeric_limits<float>::max();
    bounds = pieces.empty() ? Bounds{} : Bounds{Vec3(FAR), Vec3(-FAR)};
    for (Piece& piece : pieces) {
        piece.prominence = prominenceOf(piece);
        for (const Vec3 point : piece.points)
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
}

} // namespace lw
