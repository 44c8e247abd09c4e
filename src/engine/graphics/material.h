#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

namespace lw {

enum class Blending {
    // Solid while the colour's alpha is 1, and transparent below that.
    Opaque,
    Transparent,
    Additive,
};

// How a renderer's triangles are painted. Each renderer has its own copy.
struct Material {
    // Multiplies the mesh's own colours.
    Color color;
    Blending blending = Blending::Opaque;
    // An unlit material ignores lights and fog, and casts no shadow.
    bool lit = true;
    // Drawn over the finished picture, hidden by nothing and untouched by image effects: markers and labels.
    bool onTop = false;
    // Stretched over the mesh's extent in x and y, or in x and z for a mesh that lies flat.
    PicturePtr picture;

    [[nodiscard]] static Material unlit(Color color = {}) { return {color, Blending::Opaque, false}; }
    [[nodiscard]] static Material transparent(Color color = {}) { return {color, Blending::Transparent, false}; }
    [[nodiscard]] static Material additive(Color color = {}) { return {color, Blending::Additive, false}; }
    [[nodiscard]] static Material overlay(Color color = {}) { return {color, Blending::Transparent, false, true}; }
};

} // namespace lw
