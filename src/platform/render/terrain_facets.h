#pragma once

#include "engine/terrain/terrain.h"
#include "platform/render/view.h"

#include <array>
#include <span>
#include <vector>

namespace lw {

// A triangle of the ground, in the terrain's own space.
struct Facet {
    std::array<Vec3, 3> corners;
    Vec3 normal;
    Vec3 color;
};

// Facets that share their corners. A triangle's last corner is its own, at the position of the facet's last corner,
// so that it can carry the facet's colours to the pixels as flat values.
struct FacetMesh {
    // As a shader reads it: the normal and colour are those of the first facet to use it, and so of the facet that
    // ends on it.
    struct Corner {
        Vec3 position;
        Vec3 normal;
        Vec3 color;
    };

    FacetMesh() = default;
    explicit FacetMesh(const std::vector<Facet>& facets);

    std::vector<Corner> corners;
    // Three corners a facet, in its own order.
    std::vector<std::uint32_t> indices;
};

// Cuts a terrain into square chunks of irregular facets, each as coarse as its distance and its shape allow. A chunk
// is cut when it is first seen, and again after its heights have changed.
class TerrainFacets {
public:
    // Nearest first. Good until the next call.
    [[nodiscard]] const std::vector<const FacetMesh*>& seenFrom(const View& view, const Terrain& terrain);

private:
    static constexpr int CHUNK_CELLS = 16;
    // At level n a facet spans 2^n cells.
    static constexpr int LEVELS = 4;

    struct Cut {
        FacetMesh surface;
        // Curtains along each side, which hide the crack beside a chunk of another level.
        std::array<FacetMesh, 4> skirts;
    };
    struct Chunk {
        glm::ivec2 firstSample{};
        std::uint32_t version = 0;
        Bounds bounds;
        // The most by which each level misses the true ground.
        std::array<float, LEVELS> errors{};
        std::array<Cut, LEVELS> cuts;
        int level = 0;
    };

    void refresh(const Terrain& terrain);
    static void survey(Chunk& chunk, const TerrainData& data);
    [[nodiscard]] static int levelFor(const Chunk& chunk, const View& view, const Terrain& terrain);
    [[nodiscard]] static Cut cut(const Chunk& chunk, const Terrain& terrain);

    EntityId surveyed;
    int chunksPerSide = 0;
    std::vector<Chunk> chunks;
    // With the distance to their nearest point.
    std::vector<std::pair<float, Chunk*>> inView;
    std::vector<const FacetMesh*> seen;
};

} // namespace lw
