/*
 * Moves world points into the height map's space by subtracting the terrain's position; the static
 * height query asks the first live terrain.
 */
#include "engine/terrain/terrain.h"

namespace lw {

float Terrain::groundHeight(Vec3 point) {
    return live().empty() ? 0 : live().front()->surfaceHeight(point);
}

float Terrain::sampleHeight(Vec3 point) const {
    const Vec3 local = point - position();
    return heightMap->heightAt(local.x, local.z);
}

Vec3 Terrain::normalAt(Vec3 point) const {
    const Vec3 local = point - position();
    return heightMap->normalAt(local.x, local.z);
}

} // namespace lw
