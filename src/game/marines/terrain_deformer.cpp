#include "game/marines/terrain_deformer.h"

#include "engine/core/picture.h"
#include "engine/terrain/terrain.h"

namespace lw {
namespace {

constexpr int PIXELS_PER_SAMPLE = 4;

} // namespace

// The picture's x runs along the terrain's rows.
TextureInfo::TextureInfo(const Picture& texture, float alphaIntensity) : samples(texture.width() / PIXELS_PER_SAMPLE) {
    const auto middleOf = [&](int sample) { return (2 * sample + 1) * texture.width() / (2 * samples); };
    for (int row = 0; row < samples; ++row)
        for (int column = 0; column < samples; ++column)
            depths.push_back(texture.pixel(middleOf(row), middleOf(column)).a * alphaIntensity);
}

Vec3 CraterUtils::MapPositionOnHeightMap(Vec3 position, const Terrain& terrain) {
    const Vec3 fraction = (position - terrain.position()) / terrain.data().size();
    return withY(fraction, 0) * float(terrain.data().samples());
}

void CraterUtils::DeformTerrainOptimized(Vec3 position, Terrain& terrain, const TextureInfo& shape) {
    const Vec3 centre = MapPositionOnHeightMap(position, terrain);
    const int firstColumn = int(centre.x) - shape.side() / 2;
    const int firstRow = int(centre.z) - shape.side() / 2;

    HeightBlock block = terrain.data().heights(firstColumn, firstRow, shape.side(), shape.side());
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column)
            block.at(row, column) -= shape.Alpha(row, column);
    terrain.data().setHeights(firstColumn, firstRow, block);
}

void TerrainDeformer::craterAt(Vec3 pos) {
    if (CraterTexture && targetTerrain)
        CraterUtils::DeformTerrainOptimized(pos, *targetTerrain, TextureInfo(*CraterTexture, AlphaIntensity));
}

} // namespace lw
