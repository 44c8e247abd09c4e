#pragma once

#include "engine/core/picture.h"

namespace lw {

// A square, opaque sheet on which polygons are laid, with smooth edges.
class Sketch {
public:
    Sketch(int side, Color paper);

    // The corners are fractions of the sheet, from its top left. The outline may be concave.
    void fill(std::span<const Vec2> outline, Color color);
    [[nodiscard]] Picture picture() const;

private:
    void coverSpan(std::vector<float>& coverage, float from, float to) const;

    int side;
    std::vector<Vec3> pixels;
};

} // namespace lw
