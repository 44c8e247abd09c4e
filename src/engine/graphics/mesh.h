#pragma once

#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lw {

// A colour in four bytes.
struct PackedColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    [[nodiscard]] static PackedColor of(Vec4 channels) {
        const auto pack = [](float channel) { return std::uint8_t(std::clamp(int(channel * 255 + 0.5f), 0, 255)); };
        return {pack(channels.r), pack(channels.g), pack(channels.b), pack(channels.a)};
    }
    [[nodiscard]] static PackedColor of(Color color) { return of(Vec4(color.r, color.g, color.b, color.a)); }
    [[nodiscard]] Vec4 channels() const { return Vec4(r, g, b, a) * (1.0f / 255); }
    bool operator==(const PackedColor&) const = default;
};

struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

// Flat-shaded, coloured triangles, made by a MeshBuilder. They come in pieces, one for each shape of the model, so
// that a piece too small to see can be left out and a piece of a figure can follow its joint.
struct Mesh {
    // cross(b - a, c - a) points out of the front, and only the front is drawn.
    struct Face {
        // Counted from the piece's first point.
        std::array<std::uint16_t, 3> corners{};
        std::array<PackedColor, 3> colors{};
        // 0 takes the light that falls on it; 255 shines in its own colour whatever the light.
        std::uint8_t glow = 0;
    };
    struct Piece {
        std::vector<Vec3> points;
        std::vector<Face> faces;
        // Roughly the side of a square that catches the eye as much as the piece does.
        float prominence = 0;
        int joint = NO_JOINT;
    };
    struct Joint {
        std::string name;
        int parent = NO_JOINT;
        // In the model's space, at rest.
        Vec3 pivot{};
    };
    static constexpr int NO_JOINT = -1;

    std::vector<Piece> pieces;
    // Parents come before their children.
    std::vector<Joint> joints;
    Bounds bounds;
    // Drawn instead while the model is small in the picture. It has the same joints.
    MeshPtr coarse;

    [[nodiscard]] int triangleCount() const;
    // Works out the bounds and each piece's prominence.
    void measure();
};

} // namespace lw
