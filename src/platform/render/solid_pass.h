#pragma once

#include "platform/render/ground_light_pass.h"
#include "platform/render/shadow_pass.h"
#include "platform/render/terrain_facets.h"

namespace lw {

// Draws the opaque models in two calls, faces of blended colours and then faces of one colour, and then the terrain in
// a few calls, nearest first. Each call is sent on to be drawn at once, so that a software renderer fills in the
// pixels of one while it shades the corners of the next.
class SolidPass {
public:
    SolidPass();

    void gather(const View& view, const Lighting& lighting, std::span<const PlacedModel> models);
    // `shadows` is null when the view has none.
    void draw(const View& view, const Lighting& lighting, const GroundLightPass& groundLight, const ShadowPass* shadows,
              FrameCost& cost);

private:
    // A surface's colour in three parts, which the pixel adds up.
    struct Vertex {
        Vec3 position;
        // Always there. Alpha is how much fog can hide it.
        PackedColor shaded;
        // There outside the sun's shadows.
        PackedColor sunlit;
        // Multiplies the ground map's light. Alpha is 1 for the ground and for floors.
        PackedColor pooled;
    };

    void addModel(const PlacedModel& model, const View& view, const Lighting& lighting);
    void addFacetedFace(const Mesh::Piece& piece, const Mesh::Face& face, const PlacedModel::Triangle& corners,
                        const Vertex& own, bool isFloor);
    void addUnlitModel(const PlacedModel& model, const View& view);
    enum class Kind { Blended, Faceted, Terrain };

    void addTerrain(const Terrain& terrain, const View& view);
    void drawTerrain(const Gl::Program& program, const Lighting& lighting, FrameCost& cost);

    // For each kind, without and with shadows.
    std::array<Gl::Program, 6> programs;
    Gl::Stream stream{3, Gl::Stream::COLOR, Gl::Stream::COLOR, Gl::Stream::COLOR};
    std::vector<Vertex> vertices;
    // Faces of one colour, and the terrain, share their corners, and take their colours flat from their last.
    Gl::Stream facetedStream{3, Gl::Stream::COLOR_BITS, Gl::Stream::COLOR_BITS, Gl::Stream::COLOR_BITS};
    std::vector<Vertex> facetedVertices;
    std::vector<std::uint32_t> facetedIndices;
    TerrainFacets terrainFacets;
    // The terrain's corners are lit by the shader, and placed there in the world.
    Gl::Stream terrainStream{3, 3, 3};
    std::vector<FacetMesh::Corner> terrainVertices;
    Vec3 terrainOrigin{};
    std::vector<std::uint32_t> terrainIndices;
    // Where each part of the terrain's indices ends.
    std::vector<std::size_t> terrainParts;
    // Where each corner of the piece being added went, twice: for floors and for the rest.
    static constexpr std::uint32_t NOT_SHARED = ~0u;
    const Mesh::Piece* sharedPiece = nullptr;
    std::vector<std::uint32_t> sharedCorners;
    std::vector<const Lamp*> lamps;
};

} // namespace lw
