/*
 * Changes the terrain's height map at run time. For a crater, the picture's alpha becomes a grid
 * of depths, the world position becomes a height sample, and the block of heights around that
 * sample is read, lowered and written back. The trial tool takes the same read and write path, but
 * over the whole map and with new heights in place of the old.
 */
#include "game/marines/terrain_deformer.h"

#include "engine/core/picture.h"
#include "engine/core/random.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lw {
namespace {

constexpr int PIXELS_PER_SAMPLE = 4;

constexpr Vec2 TOOL_BUTTON_SIZE{100, 25};

// The whole map at once.
template <class Height>
void setEveryHeight(Terrain& terrain, Height height) {
    TerrainData& data = terrain.data();
    HeightBlock block = data.heights(0, 0, data.samples(), data.samples());
    // Called anew for each sample, so a random source gives neighbouring samples different
    // heights.
    for (float& each : block.heights)
        each = height();
    data.setHeights(0, 0, block);
}

} // namespace

// The picture's x runs along the terrain's rows.
TextureInfo::TextureInfo(const Picture& texture, float alphaIntensity) : samples(texture.width() / PIXELS_PER_SAMPLE) {
    // The pixel at the middle of a sample's share of the width. With 64 pixels there are 16
    // samples: sample 0 reads pixel 1 * 64 / 32 = 2, and sample 15 reads 31 * 64 / 32 = 62.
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
    // Half a side back from the centre: a centre of 100.7 and a side of 16 give 100 - 8 = 92, so
    // the stamp covers samples 92 to 107.
    const int firstColumn = int(centre.x) - shape.side() / 2;
    const int firstRow = int(centre.z) - shape.side() / 2;

    HeightBlock block = terrain.data().heights(firstColumn, firstRow, shape.side(), shape.side());
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column)
            block.at(row, column) -= shape.Alpha(row, column);
    terrain.data().setHeights(firstColumn, firstRow, block);
}

void TerrainDeformer::craterAt(Vec3 pos) {
    // The stamp is built again for each crater, so a changed picture or intensity applies from the
    // next one.
    if (CraterTexture && targetTerrain)
        CraterUtils::DeformTerrainOptimized(pos, *targetTerrain, TextureInfo(*CraterTexture, AlphaIntensity));
}

void MessingWithTerrain::start() {
    addButton("Wrinkle", {10, 10}, [this] { randomizePoints(0.1f); });
    addButton("Reset", {10, 40}, [this] { resetPoints(); });
}

void MessingWithTerrain::addButton(const char* label, Vec2 at, std::function<void()> onClick) {
    // The second button finds the canvas that the first one added.
    if (!object().get<Canvas>())
        object().add<Canvas>();
    SceneObject& button = object().addChild(label);
    button.add<UiRect>(Place::topLeft(at.x, at.y, TOOL_BUTTON_SIZE.x, TOOL_BUTTON_SIZE.y));
    button.add<Image>(Color{0.2f, 0.2f, 0.2f, 0.8f});
    button.add<Button>(std::move(onClick));
    button.addChild("Text").add<Text>(label);
}

void MessingWithTerrain::randomizePoints(float strength) {
    // A strength of 0.1 gives heights between 0 and 0.05.
    if (terrain)
        setEveryHeight(*terrain, [strength] { return Random::play().range(0, strength) * 0.5f; });
}

void MessingWithTerrain::resetPoints() {
    if (terrain)
        setEveryHeight(*terrain, [] { return 0.0f; });
}

} // namespace lw
