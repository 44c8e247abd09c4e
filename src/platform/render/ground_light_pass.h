#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/lighting.h"
#include "platform/render/placed_model.h"

#include <span>

namespace lw {

// A map of the nearby ground from above: its colour is the light of all the lamps, and its alpha the soft shade under
// the models. The ground reads it once a pixel, however many lamps there are.
class GroundLightPass {
public:
    // The light that a full channel of the map stands for.
    static constexpr float FULL_LIGHT = 1.6f;

    GroundLightPass();

    void draw(const View& view, const Lighting& lighting, std::span<const PlacedModel> models, FrameCost& cost);

    [[nodiscard]] const Gl::Texture& texture() const { return drawn->texture(); }
    // A point's x and z, times z, plus x and y, are its place in the map, 0..1.
    [[nodiscard]] Vec3 worldToMap() const;

private:
    // A blob is drawn as a lamp that gives alpha.
    struct Vertex {
        Vec2 ground;
        // From the lamp, in units of its range.
        Vec3 offset;
        Vec3 direction;
        Vec2 cone;
        Vec4 color;
    };

    void addPool(const Lamp& lamp);
    void addBlob(const PlacedModel& model);

    Gl::Program program;
    Gl::Stream stream{2, 3, 3, 2, 4};
    std::unique_ptr<Gl::Target> large;
    std::unique_ptr<Gl::Target> small;
    const Gl::Target* drawn = nullptr;
    std::vector<Vertex> vertices;
    GroundPatch patch;
};

} // namespace lw
