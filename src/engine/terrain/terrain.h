#pragma once

#include "engine/scene/component.h"
#include "engine/terrain/terrain_data.h"

#include <memory>

namespace lw {

// The ground: a height map whose first sample lies at the object's position. Rotation and scale are ignored. For rays
// and triggers, add a TerrainCollider beside it.
class Terrain : public Listed<Terrain> {
public:
    // The ground's colour from a world position (y is the height) and the slope there in degrees.
    using Colouring = std::function<Color(Vec3 position, float slope)>;

    explicit Terrain(std::shared_ptr<TerrainData> data) : heightMap(std::move(data)) {}

    // The scene's live terrain; empty when it has none.
    [[nodiscard]] static Ref<Terrain> active() { return live().empty() ? nullptr : live().front(); }
    // The world y of the active terrain's surface under a point; 0 without a terrain.
    [[nodiscard]] static float groundHeight(Vec3 point);
    [[nodiscard]] static Vec3 onGround(Vec3 point, float above = 0) {
        return withY(point, groundHeight(point) + above);
    }

    [[nodiscard]] TerrainData& data() const { return *heightMap; }

    // Under a world point. `sampleHeight` is measured from the terrain's own y; `surfaceHeight` adds that.
    [[nodiscard]] float sampleHeight(Vec3 point) const;
    [[nodiscard]] float surfaceHeight(Vec3 point) const { return sampleHeight(point) + position().y; }
    [[nodiscard]] Vec3 normalAt(Vec3 point) const;

    // Ground farther from the camera than this is drawn without its fine detail.
    float baseMapDistance = 400;
    Colouring colouring = [](Vec3, float) { return Color::hex(0x6b6258); };

private:
    std::shared_ptr<TerrainData> heightMap;
};

} // namespace lw
