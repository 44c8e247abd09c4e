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

// Cuts a terrain into square chunks of irregular facets, each as coarse as its distance and its shape allow. A chunk
// is cut when it is first seen, and again after its heights have changed.
class TerrainFacets {
public:
    // Good until the next call.
    [[nodiscard]] const std::vector<std::span<const Facet>>& seenFrom(const View& view, const Terrain& terrain);

private:
    static constexpr int CHUNK_CELLS = 16;
    // At level n a facet spans 2^n cells.
    static constexpr int LEVELS = 4;

    struct Cut {
        std::vector<Facet> surface;
        // Curtains along each side, which hide the crack beside a chunk of another level.
        std::array<std::vector<Facet>, 4> skirts;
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
    std::vector<std::span<const Facet>> seen;
};

} // namespace lw
