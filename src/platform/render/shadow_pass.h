#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/lighting.h"
#include "platform/render/placed_model.h"

#include <span>

namespace lw {

// The sun's shadow map. Models are projected along the sunlight onto a patch of ground, and depth is height, so the map
// is as sharp under a low sun as under a high one.
class ShadowPass {
public:
    ShadowPass();

    void draw(const View& view, const Lighting& lighting, std::span<const PlacedModel> models, FrameCost& cost);

    [[nodiscard]] const Gl::Texture& texture() const { return target->texture(); }
    // To -1..1 across the map and through its depth.
    [[nodiscard]] const Mat4& worldToMap() const { return projection; }

private:
    Gl::Program program;
    Gl::Stream stream{3};
    std::unique_ptr<Gl::Target> target;
    std::vector<Vec3> vertices;
    Mat4 projection{1};
};

} // namespace lw
