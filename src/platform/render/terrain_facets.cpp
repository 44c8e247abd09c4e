/*
 * Turns a height field into meshes of flat triangles, chunk by chunk, at one of four levels of
 * coarseness. For each view it first renews chunks whose heights have changed, then chooses a
 * level for every chunk, sorts those in view by distance and cuts the meshes that are still
 * missing. Cut meshes stay with their chunk until its heights change, so a still view costs little
 * more than the choice of levels. Corners and shades come from random numbers seeded by the
 * sample's place, so neighbouring chunks agree on the corners they share.
 */
#include "platform/render/terrain_facets.h"

#include "engine/core/random.h"
#include "engine/graphics/quality.h"
#include "platform/render/lighting.h"

#include <bit>
#include <map>

namespace lw {
namespace {

using Sample = glm::ivec2;

// The skirts that cut makes are stored in this same order: low x, high x, low z, high z.
constexpr std::array<Sample, 4> SIDES{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr float TOLERATED_PIXELS = 2.5f;
// Facets narrower than this many pixels, as the distant ground is cut, may miss it by the greater tolerance.
constexpr float SMALL_FACET_PIXELS = 6;
constexpr float SMALL_FACET_TOLERANCE = 5;
// The base-map distance is meant for a lens that shows a unit this large from one unit away.
constexpr float USUAL_LENS_PIXELS = 620;
constexpr float LEAST_BASE_MAP_DISTANCE = 150;

// What keeps level ground from looking like a grid, or like nothing at all: corners wander by this many cells, and
// facets differ in shade and in tilt.
constexpr float WANDER = 0.62f;
constexpr float SHADE_SPREAD = 0.045f;
constexpr float TILT_SPREAD = 0.11f;

// The same sample and purpose give the same stream each time, so a chunk that is cut again comes
// out alike. Purpose 0 moves corners, and 1 and 2 vary the two triangles of a cell.
Random randomAt(Sample sample, int purpose) {
    return Random(Random(std::uint64_t(sample.x) << 32 | std::uint64_t(sample.y) << 8 | std::uint64_t(purpose)).next());
}

// Corners on a chunk's edge keep to it. Odd samples move with the even ones around them, so the finest level has the
// outline of the next.
Vec2 wanderOf(Sample sample, int chunkCells) {
    const auto ofEven = [&](Sample even) {
        // A sample on an edge of constant x does not move in x but may still slide along z, and
        // the other way round. One where two edges meet stays put.
        return randomAt(even, 0).insideUnitCircle() * WANDER * Vec2(even.x % chunkCells != 0, even.y % chunkCells != 0);
    };
    const Sample odd = sample % 2;
    // For an even sample both terms are its own movement, so the mean changes nothing. Sample (5,
    // 2) gets the mean of (4, 2) and (6, 2).
    return (ofEven(sample - odd) + ofEven(sample + odd)) / 2.0f;
}

Vec3 cornerAt(Sample sample, const TerrainData& data, int chunkCells) {
    const Vec2 point =
        glm::min((Vec2(sample) + wanderOf(sample, chunkCells)) * data.cellSize(), Vec2(data.size().x, data.size().z));
    // The height is read at the moved point, so the corner still lies on the ground.
    return {point.x, data.heightAt(point.x, point.y), point.y};
}

Facet facetOf(const std::array<Vec3, 3>& corners, const Terrain& terrain, Random random) {
    const Vec3 normal = normalized(cross(corners[1] - corners[0], corners[2] - corners[0]));
    const Vec3 centre = (corners[0] + corners[1] + corners[2]) / 3.0f + terrain.position();
    // The colour follows the true slope. The tilt is added afterwards and affects the lighting
    // alone.
    const Color color = terrain.colouring(centre, angleBetween(normal, WORLD_UP));
    const float shade = 1 + random.range(-SHADE_SPREAD, SHADE_SPREAD);
    return {corners, normalized(normal + random.insideUnitSphere() * TILT_SPREAD), rgbOf(color) * shade};
}

// Facing both ways, as the crack may be seen from either side and the ground's back faces are not drawn.
void hangSkirt(std::vector<Facet>& skirt, const Facet& above, Vec3 from, Vec3 to, float drop) {
    const Vec3 down{0, -drop, 0};
    for (const auto& corners : {std::array{from, to, to + down}, std::array{from, to + down, from + down},
                                std::array{to + down, to, from}, std::array{from + down, to + down, from}})
        skirt.push_back({corners, above.normal, above.color});
}

} // namespace

// The first pass gives each facet its last corner, at the index that equals the facet's number.
// The second finds the other two by position and adds those that are new. Facets (a, b, c) and (a,
// c, d) store c, d, a, b and use the indices 2, 3, 0 and 2, 0, 1.
FacetMesh::FacetMesh(const std::vector<Facet>& facets) {
    using Key = std::array<std::uint32_t, 3>;
    const auto keyOf = [](Vec3 point) {
        // Comparing bits means that corners are shared when they are exactly equal, which holds
        // for corners computed from the same sample.
        return Key{std::bit_cast<std::uint32_t>(point.x), std::bit_cast<std::uint32_t>(point.y),
                   std::bit_cast<std::uint32_t>(point.z)};
    };
    std::map<Key, std::uint32_t> cornerAt;
    for (std::uint32_t facet = 0; facet < facets.size(); ++facet) {
        const Facet& own = facets[facet];
        corners.push_back({own.corners[2], own.normal, own.color});
        cornerAt.emplace(keyOf(corners.back().position), facet);
    }
    for (std::uint32_t facet = 0; facet < facets.size(); ++facet) {
        const Facet& own = facets[facet];
        for (int i = 0; i < 2; ++i) {
            const Vec3 position = own.corners[i];
            const auto [found, isNew] = cornerAt.emplace(keyOf(position), std::uint32_t(corners.size()));
            if (isNew)
                corners.push_back({position, own.normal, own.color});
            indices.push_back(found->second);
        }
        indices.push_back(facet);
    }
}

const std::vector<const FacetMesh*>& TerrainFacets::seenFrom(const View& view, const Terrain& terrain) {
    refresh(terrain);
    // Chunks out of view need a level too, as their neighbours in view compare against it to
    // decide on skirts.
    for (Chunk& chunk : chunks)
        chunk.level = levelFor(chunk, view, terrain);

    // Nearest first, so that the nearer ground hides the further before it is shaded.
    const Vec3 eye = view.eye - terrain.position();
    inView.clear();
    for (Chunk& chunk : chunks)
        if (view.frustum.touches({chunk.bounds.centre() + terrain.position(), length(chunk.bounds.size()) / 2}))
            inView.emplace_back(distance(eye, glm::clamp(eye, chunk.bounds.min, chunk.bounds.max)), &chunk);
    std::ranges::sort(inView, {}, &std::pair<float, Chunk*>::first);

    seen.clear();
    for (const auto& [away, chunkInView] : inView) {
        Chunk& chunk = *chunkInView;
        Cut& facets = chunk.cuts[chunk.level];
        // No indices means that this level has not been cut since the chunk was last surveyed.
        if (facets.surface.indices.empty())
            facets = cut(chunk, terrain);
        seen.push_back(&facets.surface);
        for (std::size_t side = 0; side < SIDES.size(); ++side) {
            // At the terrain's border the clamp leads back to the chunk itself, whose level is
            // equal, so no skirt is added there.
            const Sample beside = glm::clamp(chunk.firstSample / CHUNK_CELLS + SIDES[side], 0, chunksPerSide - 1);
            if (chunks[beside.y * chunksPerSide + beside.x].level != chunk.level)
                seen.push_back(&facets.skirts[side]);
        }
    }
    return seen;
}

void TerrainFacets::refresh(const Terrain& terrain) {
    const TerrainData& data = terrain.data();
    const bool isNew = surveyed != terrain.id();
    if (isNew) {
        surveyed = terrain.id();
        // The number of cells, samples - 1, divided by the chunk's size and rounded up: 257
        // samples make 16 chunks a side, and 258 make 17.
        chunksPerSide = (data.samples() - 2) / CHUNK_CELLS + 1;
        chunks.resize(std::size_t(chunksPerSide * chunksPerSide));
    }
    for (int index = 0; index < std::ssize(chunks); ++index) {
        const Sample first = Sample(index % chunksPerSide, index / chunksPerSide) * CHUNK_CELLS;
        const Sample region = first / TerrainData::REGION_CELLS;
        const std::uint32_t version = data.regionVersion(region.x, region.y);
        if (isNew || chunks[index].version != version) {
            // Replacing the whole chunk drops its old cuts and sets its errors to zero, from which
            // survey builds up the maxima.
            chunks[index] = {first, version};
            survey(chunks[index], data);
        }
    }
}

void TerrainFacets::survey(Chunk& chunk, const TerrainData& data) {
    std::array<std::array<float, CHUNK_CELLS + 1>, CHUNK_CELLS + 1> heights{};
    const Vec3 first = data.vertex(chunk.firstSample.x, chunk.firstSample.y);
    chunk.bounds = {first, first};
    for (int z = 0; z <= CHUNK_CELLS; ++z)
        for (int x = 0; x <= CHUNK_CELLS; ++x) {
            const Vec3 vertex = data.vertex(chunk.firstSample.x + x, chunk.firstSample.y + z);
            heights[z][x] = vertex.y;
            chunk.bounds = {glm::min(chunk.bounds.min, vertex), glm::max(chunk.bounds.max, vertex)};
        }

    // Level 0 uses each sample of the ground, so its error stays 0.
    for (int level = 1; level < LEVELS; ++level) {
        const int step = 1 << level;
        for (int z = 0; z < CHUNK_CELLS; ++z)
            for (int x = 0; x < CHUNK_CELLS; ++x) {
                // Rounds down to the coarse cell's low corner: with a step of 4, x = 7 gives 4,
                // and lies 0.75 of the way across.
                const Sample low = Sample(x, z) / step * step;
                const Vec2 within = Vec2(Sample(x, z) - low) / float(step);
                const auto alongRow = [&](int row) {
                    return glm::mix(heights[row][low.x], heights[row][low.x + step], within.x);
                };
                const float coarse = glm::mix(alongRow(low.y), alongRow(low.y + step), within.y);
                chunk.errors[level] = std::max(chunk.errors[level], std::abs(coarse - heights[z][x]));
            }
    }
}

int TerrainFacets::levelFor(const Chunk& chunk, const View& view, const Terrain& terrain) {
    const Vec3 eye = view.eye - terrain.position();
    const float away = distance(eye, glm::clamp(eye, chunk.bounds.min, chunk.bounds.max));
    const float pixelsPerUnit = view.pixelsPerUnit(away) * Quality::current().detail;
    // Grows as a unit of ground covers fewer pixels. At 2 pixels a unit and a base-map distance of
    // 200 it is 620 / 2 / 200 = 1.55, which starts the chunk at level 2.
    const float remoteness =
        USUAL_LENS_PIXELS / pixelsPerUnit / std::max(terrain.baseMapDistance, LEAST_BASE_MAP_DISTANCE);

    int level = remoteness < 1 ? 1 : remoteness < 2 ? 2 : 3;
    // Refining into facets that would show no shape of their own is worth only a greater miss.
    const float cellPixels = terrain.data().cellSize().x * pixelsPerUnit;
    const auto tolerated = [&](int finer) {
        return float(1 << finer) * cellPixels < SMALL_FACET_PIXELS ? SMALL_FACET_TOLERANCE : TOLERATED_PIXELS;
    };
    // Distance alone picks level 1 at the finest. Level 0 is reached from there when the miss, in
    // pixels, is still too large.
    while (level > 0 && chunk.errors[level] * pixelsPerUnit > tolerated(level - 1))
        --level;
    return level;
}

TerrainFacets::Cut TerrainFacets::cut(const Chunk& chunk, const Terrain& terrain) {
    const int step = 1 << chunk.level;
    // The curtain grows with the coarsest level's miss, so that it reaches below a neighbour's
    // edge: a miss of 1.5 hangs it 5 units down.
    const float drop = chunk.errors.back() * 2 + 2;
    std::vector<Facet> surface;
    std::array<std::vector<Facet>, 4> skirts;
    for (int z = 0; z < CHUNK_CELLS; z += step)
        for (int x = 0; x < CHUNK_CELLS; x += step) {
            const Sample sample = chunk.firstSample + Sample(x, z);
            const auto corner = [&](int dx, int dz) {
                return cornerAt(sample + Sample(dx, dz) * step, terrain.data(), CHUNK_CELLS);
            };
            const Vec3 a = corner(0, 0), b = corner(0, 1), c = corner(1, 1), d = corner(1, 0);
            // The shorter diagonal makes the plumper triangles.
            const bool risesRight = distance(a, c) <= distance(b, d);
            // Both triangles wind the same way, so that their normals point up and the renderer
            // culls the right side.
            const Facet left = facetOf({a, b, risesRight ? c : d}, terrain, randomAt(sample, 1));
            const Facet right = facetOf({risesRight ? a : b, c, d}, terrain, randomAt(sample, 2));
            surface.insert(surface.end(), {left, right});

            if (x == 0)
                hangSkirt(skirts[0], left, a, b, drop);
            if (x + step == CHUNK_CELLS)
                hangSkirt(skirts[1], right, c, d, drop);
            // Edges a-b and c-d belong to the same triangle whichever diagonal is used, but d-a
            // and b-c change owner with it, and the skirt must take its colour from the facet that
            // it hangs from.
            if (z == 0)
                hangSkirt(skirts[2], risesRight ? right : left, d, a, drop);
            if (z + step == CHUNK_CELLS)
                hangSkirt(skirts[3], risesRight ? left : right, b, c, drop);
        }
    Cut result{FacetMesh(surface)};
    for (std::size_t side = 0; side < SIDES.size(); ++side)
        result.skirts[side] = FacetMesh(skirts[side]);
    return result;
}

} // namespace lw
