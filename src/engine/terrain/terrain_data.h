#pragma once

#include "engine/core/math.h"

#include <functional>
#include <optional>
#include <vector>

namespace lw {

// A rectangle of normalised heights. Columns run along x and rows along z.
struct HeightBlock {
    int columns = 0;
    int rows = 0;
    std::vector<float> heights;

    HeightBlock() = default;
    HeightBlock(int columns, int rows) : columns(columns), rows(rows), heights(std::size_t(columns * rows)) {}

    [[nodiscard]] float& at(int row, int column) { return heights[std::size_t(row * columns + column)]; }
    [[nodiscard]] float at(int row, int column) const { return heights[std::size_t(row * columns + column)]; }
};

// A square height map. Whoever builds the scene keeps it, so that craters outlive a reload. Its own space has sample
// (0, 0) at the origin. Each cell is two triangles that meet on the diagonal from (column, row) to
// (column + 1, row + 1).
class TerrainData {
public:
    // The side, in cells, of the squares whose changes are counted.
    static constexpr int REGION_CELLS = 32;

    // `size.y` is the world height of a normalised height of 1. `samples` is along each side: 513, say.
    TerrainData(Vec3 size, int samples);

    [[nodiscard]] Vec3 size() const { return extent; }
    [[nodiscard]] int samples() const { return map.columns; }
    [[nodiscard]] Vec2 cellSize() const { return Vec2(extent.x, extent.z) / float(samples() - 1); }

    // Sets every sample to `heightAt(x, z)`, all in world units and in the map's own space.
    void fill(const std::function<float(float x, float z)>& heightAt);
    // The block has the size asked for; samples off the map read as the nearest edge sample and are not written.
    // Heights are clamped to 0..1.
    [[nodiscard]] HeightBlock heights(int firstColumn, int firstRow, int columns, int rows) const;
    void setHeights(int firstColumn, int firstRow, const HeightBlock& block);

    // A sample as a point in the map's own space. Off the map: the nearest sample.
    [[nodiscard]] Vec3 vertex(int column, int row) const;
    // On the triangles, in world units. Off the map: at the nearest edge.
    [[nodiscard]] float heightAt(float x, float z) const;
    [[nodiscard]] Vec3 normalAt(float x, float z) const;
    // How far along a unit direction the ray first comes down through the surface.
    [[nodiscard]] std::optional<float> castRay(Vec3 origin, Vec3 direction, float maxDistance) const;

    // A region's version changes whenever one of its vertices or their normals does; the map's, whenever any does.
    [[nodiscard]] int regionsPerSide() const { return (samples() - 2) / REGION_CELLS + 1; }
    [[nodiscard]] std::uint32_t regionVersion(int regionColumn, int regionRow) const;
    [[nodiscard]] std::uint32_t version() const { return changes; }

private:
    // The triangle over a point: its height there, and how much it rises for each unit of x and of z.
    struct Facet {
        float height;
        Vec2 gradient;
    };

    [[nodiscard]] float sample(int column, int row) const;
    [[nodiscard]] Facet facetAt(float x, float z) const;
    void countChange(glm::ivec2 firstSample, glm::ivec2 lastSample);

    Vec3 extent;
    HeightBlock map;
    std::vector<std::uint32_t> regionVersions;
    std::uint32_t changes = 1;
    // No sample is higher than this.
    float ceiling = 0;
};

} // namespace lw
