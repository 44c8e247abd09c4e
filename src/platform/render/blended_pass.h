#pragma once

#include "platform/render/lighting.h"
#include "platform/render/placed_model.h"
#include "platform/render/world_textures.h"

#include <span>

namespace lw {

struct Particle;

// Draws all that is seen through or added on: particles, glares, beams, texts and the models that are not solid.
// Neighbours in depth that share a texture share a draw call.
class BlendedPass {
public:
    BlendedPass();

    void gather(const View& view, const Lighting& lighting, std::span<const PlacedModel> models);
    // What stands in the world, and what is laid over the finished picture.
    void drawInWorld(const View& view, FrameCost& cost) { draw(view, false, cost); }
    void drawOnTop(const View& view, FrameCost& cost) { draw(view, true, cost); }
    void forgetUnusedTextures() { textures.forgetUnused(); }

private:
    struct Vertex {
        Vec3 position;
        // Without a texture, x and y are the place within a soft disc of radius 1, and a z of 1 makes that a ring.
        Vec3 uv;
        PackedColor color;
    };
    // Vertices that are sorted as one. Texts come after everything else, so that they stay in one draw call.
    struct Run {
        bool onTop = false;
        bool isText = false;
        float depth = 0;
        PicturePtr picture;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    // Premultiplied.
    [[nodiscard]] static PackedColor paint(Vec4 color, bool additive) {
        return PackedColor::of({Vec3(color) * color.a, additive ? 0 : color.a});
    }
    // Ends a run with the vertices added since the last.
    void closeRun(Run run);
    void addQuad(Vec3 centre, Vec3 halfWidth, Vec3 halfHeight, PackedColor color, Vec3 uvMin, Vec3 uvMax);
    void addModel(const PlacedModel& model, const View& view, const Lighting& lighting);
    void addText(const TextMesh& text, const View& view);
    void addParticles(ParticleSystem& system, const View& view, const Lighting& lighting);
    void addParticle(const Particle& particle, const ParticleSystem& system, Vec4 color, const View& view);
    void addGlare(const Lamp& lamp, const View& view);
    void addBeam(const Lamp& lamp, const View& view);
    void sortRuns();
    void draw(const View& view, bool onTop, FrameCost& cost);

    Gl::Program shapes;
    Gl::Program textured;
    Gl::Stream stream{3, 3, Gl::Stream::COLOR};
    WorldTextures textures;
    std::vector<Vertex> vertices;
    std::vector<Vertex> sorted;
    std::vector<Run> runs;
};

} // namespace lw
