#pragma once

#include "engine/scene/behaviour.h"

#include <functional>
#include <vector>

namespace lw {

// The stamp of a crater: the alpha of a square picture at a quarter of its size, as depths in normalised height.
class TextureInfo {
public:
    TextureInfo(const Picture& texture, float alphaIntensity);

    // In height samples.
    [[nodiscard]] int side() const { return samples; }
    [[nodiscard]] float Alpha(int row, int column) const { return depths[std::size_t(row * samples + column)]; }

private:
    int samples;
    std::vector<float> depths;
};

namespace CraterUtils {

// The height sample under a point, with its fraction: x is the column and z the row.
[[nodiscard]] Vec3 MapPositionOnHeightMap(Vec3 position, const Terrain& terrain);
// What reaches past the edge of the map is clipped.
void DeformTerrainOptimized(Vec3 position, Terrain& terrain, const TextureInfo& shape);

} // namespace CraterUtils

// On the terrain: digs the craters of the drone's missiles. They last until the program ends.
class TerrainDeformer : public Behaviour {
public:
    // Set by the scene. The intensity is the depth, in normalised height, where the picture is opaque.
    PicturePtr CraterTexture;
    float AlphaIntensity = 0.03f;
    Ref<Terrain> targetTerrain;

    void craterAt(Vec3 pos);
};

// A tool for trying the ground out in a scene of one's own: its two buttons cover the whole map with small random
// heights or flatten it. No scene of the game carries it, since either button wipes out the map's shape.
class MessingWithTerrain : public Behaviour {
public:
    // Set by the scene.
    Ref<Terrain> terrain;

    // Each height a random fraction of half the strength, in normalised height.
    void randomizePoints(float strength);
    void resetPoints();

private:
    void start() override;
    void addButton(const char* label, Vec2 at, std::function<void()> onClick);
};

} // namespace lw
