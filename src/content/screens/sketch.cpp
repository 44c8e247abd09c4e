/*
 * Fills polygons on a square sheet of pixels, with smoothed edges. Each row of pixels is sampled
 * along four lines: crossingsAt finds where the outline cuts a line, coverSpan adds up how much of
 * each pixel lies between the cuts, and fill then blends the colour by that sum. Later fills go
 * over earlier ones.
 */
#include "content/screens/sketch.h"

#include <algorithm>

namespace lw {
namespace {

constexpr int LINES_PER_ROW = 4;

// From left to right.
std::vector<float> crossingsAt(std::span<const Vec2> outline, float y) {
    std::vector<float> crossings;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        // Counts a corner that lies exactly on the line for one side only, so crossings come in
        // pairs. Level edges never pass, which keeps the division below from dividing by zero.
        if ((from.y <= y) != (to.y <= y))
            crossings.push_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
        from = to;
    }
    std::ranges::sort(crossings);
    return crossings;
}

} // namespace

Sketch::Sketch(int side, Color paper) : side(side), pixels(side * side, Vec3(paper.r, paper.g, paper.b)) {}

void Sketch::fill(std::span<const Vec2> outline, Color color) {
    const auto [top, bottom] = std::ranges::minmax(outline, {}, [](Vec2 corner) { return corner.y; });
    const float scale = float(side);
    std::vector<float> coverage(side);
    for (int row = std::max(int(top.y * scale), 0); row <= std::min(int(bottom.y * scale), side - 1); ++row) {
        std::ranges::fill(coverage, 0.0f);
        for (int line = 0; line < LINES_PER_ROW; ++line) {
            const std::vector<float> x =
                crossingsAt(outline, (float(row) + (float(line) + 0.5f) / LINES_PER_ROW) / scale);
            for (std::size_t i = 0; i + 1 < x.size(); i += 2)
                coverSpan(coverage, x[i] * scale, x[i + 1] * scale);
        }
        // Blending waits until the four lines are summed, so a fully covered pixel takes the
        // colour once, at its full alpha.
        for (int column = 0; column < side; ++column)
            if (Vec3& pixel = pixels[row * side + column]; coverage[column] > 0)
                pixel += (Vec3(color.r, color.g, color.b) - pixel) * coverage[column] * color.a;
    }
}

void Sketch::coverSpan(std::vector<float>& coverage, float from, float to) const {
    // A span from 2.25 to 4 adds 0.75 / 4 to column 2 and 1 / 4 to column 3.
    for (int column = std::max(int(from), 0); column < side && float(column) < to; ++column)
        coverage[column] += (std::min(to, float(column + 1)) - std::max(from, float(column))) / LINES_PER_ROW;
}

Picture Sketch::picture() const {
    Picture result(side, side);
    for (int i = 0; i < side * side; ++i)
        result.setPixel(i % side, i / side, {pixels[i].x, pixels[i].y, pixels[i].z, 1});
    return result;
}

} // namespace lw
