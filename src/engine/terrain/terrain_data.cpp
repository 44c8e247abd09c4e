/*
 * Keeps a square grid of normalised heights and answers questions about the triangles spanned
 * between them. Writes go through setHeights, which clamps them, raises the ceiling and stamps the
 * touched regions with a new version; fill builds a whole block and goes the same way. Height and
 * normal queries share one lookup of the triangle under a point. The ray cast uses that lookup at
 * one triangle edge after another, within a box whose top comes from the ceiling.
 */
#include "engine/terrain/terrain_data.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace lw {
namespace {

// The distances along a ray at which one of its coordinates, counted in cells, passes the whole numbers.
struct Crossings {
    float next = std::numeric_limits<float>::infinity();
    float interval = 0;

    Crossings(float coordinate, float rate) {
        if (std::abs(rate) < 1e-9f)
            return;
        interval = 1 / std::abs(rate);
        const float fraction = coordinate - std::floor(coordinate);
        // At coordinate 2.25 and rate 0.5 the interval is 2, and the first crossing, of 3, comes
        // at 0.75 * 2 = 1.5.
        next = (rate > 0 ? 1 - fraction : fraction) * interval;
    }
};

// The stretch of a ray that lies within a box; none when `x` exceeds `y`.
Vec2 stretchWithin(const Bounds& box, Vec3 origin, Vec3 direction, float maxDistance) {
    Vec2 stretch(0, maxDistance);
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] != 0) {
            const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
            const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
            // Each axis narrows the stretch; min and max put the two distances in order for either
            // direction. From 150 along -1 through 0..100 the ray is inside from 50 to 150.
            stretch = {std::max(stretch.x, std::min(toMin, toMax)), std::min(stretch.y, std::max(toMin, toMax))};
        } else if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) {
            return {1, 0};
        }
    }
    return stretch;
}

} // namespace

TerrainData::TerrainData(Vec3 size, int samples) : extent(size), map(samples, samples) {
    if (samples < 2)
        throw std::invalid_argument("a terrain needs at least two samples a side");
    regionVersions.assign(std::size_t(regionsPerSide() * regionsPerSide()), changes);
}

void TerrainData::fill(const std::function<float(float x, float z)>& heightAt) {
    HeightBlock block(samples(), samples());
    const Vec2 cell = cellSize();
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column)
            block.at(row, column) = heightAt(float(column) * cell.x, float(row) * cell.y) / extent.y;
    setHeights(0, 0, block);
}

HeightBlock TerrainData::heights(int firstColumn, int firstRow, int columns, int rows) const {
    HeightBlock block(std::max(columns, 0), std::max(rows, 0));
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column)
            block.at(row, column) = sample(firstColumn + column, firstRow + row);
    return block;
}

void TerrainData::setHeights(int firstColumn, int firstRow, const HeightBlock& block) {
    const glm::ivec2 first = glm::max(glm::ivec2(firstColumn, firstRow), 0);
    // Inclusive. Five columns from -2 write map columns 0 to 2, out of block columns 2 to 4. A
    // block wholly off the map counts no change.
    const glm::ivec2 last = glm::min(glm::ivec2(firstColumn + block.columns, firstRow + block.rows), samples()) - 1;
    if (first.x > last.x || first.y > last.y)
        return;
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column) {
            map.at(row, column) = clamp01(block.at(row - firstRow, column - firstColumn));
            // Never lowered when the ground sinks: the ceiling stays a true upper bound, and
            // castRay only searches a taller box than it needs.
            ceiling = std::max(ceiling, map.at(row, column));
        }
    countChange(first, last);
}

// A sample tilts the normals of its neighbours, and a vertex on a border belongs to the regions on both sides.
void TerrainData::countChange(glm::ivec2 firstSample, glm::ivec2 lastSample) {
    ++changes;
    // Sample 33 tilts the normal at 32, which is also the last vertex of region 0: (33 - 2) / 32 =
    // 0 and (33 + 1) / 32 = 1, so both regions are stamped.
    const glm::ivec2 first = glm::max(firstSample - 2, 0) / REGION_CELLS;
    const glm::ivec2 last = glm::min((lastSample + 1) / REGION_CELLS, regionsPerSide() - 1);
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column)
            regionVersions[row * regionsPerSide() + column] = changes;
}

std::uint32_t TerrainData::regionVersion(int regionColumn, int regionRow) const {
    return regionVersions.at(regionRow * regionsPerSide() + regionColumn);
}

float TerrainData::sample(int column, int row) const {
    return map.at(std::clamp(row, 0, samples() - 1), std::clamp(column, 0, samples() - 1));
}

Vec3 TerrainData::vertex(int column, int row) const {
    const Vec2 place = Vec2(glm::clamp(glm::ivec2(column, row), 0, samples() - 1)) * cellSize();
    return {place.x, sample(column, row) * extent.y, place.y};
}

TerrainData::Facet TerrainData::facetAt(float x, float z) const {
    const Vec2 cell = cellSize();
    // Written so that a coordinate that is not a number lands on the map too.
    const auto onMap = [&](float cells) { return cells > 0 ? std::min(cells, float(samples() - 1)) : 0; };
    const Vec2 place(onMap(x / cell.x), onMap(z / cell.y));
    // A point on the far edge belongs to the last cell, with `within` at 1, so that row + 1 and
    // column + 1 stay on the map.
    const int column = std::min(int(place.x), samples() - 2);
    const int row = std::min(int(place.y), samples() - 2);
    const Vec2 within = place - Vec2(column, row);

    const float first = map.at(row, column);
    const float opposite = map.at(row + 1, column + 1);
    // The diagonal splits the cell, and each triangle rises along its own two sides. With corners
    // 0.1, 0.3 and 0.4 and `within` (0.75, 0.25), the rise is (0.2, 0.1) and the height 0.1 + 0.15
    // + 0.025 = 0.275, before scaling by extent.y.
    const Vec2 rise = within.x >= within.y ? Vec2(map.at(row, column + 1) - first, opposite - map.at(row, column + 1))
                                           : Vec2(opposite - map.at(row + 1, column), map.at(row + 1, column) - first);
    return {(first + dot(rise, within)) * extent.y, rise * extent.y / cell};
}

float TerrainData::heightAt(float x, float z) const {
    return facetAt(x, z).height;
}

Vec3 TerrainData::normalAt(float x, float z) const {
    const Vec2 gradient = facetAt(x, z).gradient;
    return glm::normalize(Vec3(-gradient.x, 1, -gradient.y));
}

// The ray's height above the ground changes linearly between the places where it passes over a triangle's edge.
std::optional<float> TerrainData::castRay(Vec3 origin, Vec3 direction, float maxDistance) const {
    // The margin of 1 above the ceiling lets a ray from overhead start clear of even the highest
    // ground; a hit needs a positive clearance first.
    const Bounds relief{{0, -1, 0}, withY(extent, ceiling * extent.y + 1)};
    const Vec2 stretch = stretchWithin(relief, origin, direction, maxDistance);
    if (!(stretch.x <= stretch.y) || std::isinf(stretch.y))
        return {};
    const Vec3 start = origin + direction * stretch.x;
    const auto clearanceAt = [&](float travelled) {
        const Vec3 point = start + direction * travelled;
        return point.y - heightAt(point.x, point.z);
    };
    const Vec2 place = Vec2(start.x, start.z) / cellSize();
    const Vec2 rate = Vec2(direction.x, direction.z) / cellSize();
    // Columns, rows and diagonals: a cell's diagonal lies where x - y, in cells, is a whole
    // number. Distances count from `start`, not from `origin`.
    std::array edges{Crossings(place.x, rate.x), Crossings(place.y, rate.y),
                     Crossings(place.x - place.y, rate.x - rate.y)};

    const float end = stretch.y - stretch.x;
    float clearance = clearanceAt(0);
    for (float travelled = 0; travelled < end;) {
        Crossings& edge = *std::ranges::min_element(edges, {}, &Crossings::next);
        const float next = std::min(edge.next, end);
        edge.next += edge.interval;
        const float nextClearance = clearanceAt(next);
        // Only a way down counts, so a ray that starts underground must come out before it can
        // hit. With clearance 3 at distance 10 and -1 at 14, the hit is 3/4 of the way, at 13,
        // plus the stretch before the box.
        if (clearance > 0 && nextClearance <= 0)
            return stretch.x + lerp(travelled, next, clearance / (clearance - nextClearance));
        travelled = next;
        clearance = nextClearance;
    }
    return {};
}

} // namespace lw
