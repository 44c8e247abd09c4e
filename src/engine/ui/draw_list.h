#pragma once

#include "engine/fwd.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_rect.h"

#include <array>
#include <vector>

namespace lw {

// One frame of the interface as triangles, in the pixels of its target from the top left, back to front.
struct UiDrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    // A run of indices with one texture: the picture, else the camera's, else the atlas. v = 0 is the top of each.
    struct Batch {
        PicturePtr picture;
        Ref<Camera> camera;
        Box2 clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    const GlyphAtlas* atlas = nullptr;
};

} // namespace lw
