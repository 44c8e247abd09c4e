/*
 * Shapes and colours the terrain, and answers how high it is at a point. Height is built in
 * layers: naturalHeight mixes lowland, plateau and mountains, anchoredHeight bends that towards
 * fixed places, and groundHeight presses in the helipad's hollow last. heightMap samples the
 * result once, on first use, and both addGround and onGround read that one map, so they agree and
 * may be called in either order. The shaping functions work in world X and Z, while the map counts
 * from TERRAIN_CORNER.
 */
#include "content/models/ground.h"

#include "content/map.h"
#include "content/models/noise.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/terrain/terrain.h"
#include "game/layers.h"

namespace lw {
namespace {

constexpr int SAMPLES = 513;
constexpr float PLATEAU_HEIGHT = 36.5f;

// A place where the ground must have a given height, and how far around it that height holds sway.
struct Anchor {
    Vec3 point;
    float reach;
};

// Takes the container's own position and subtracts the height of its origin, which leaves the
// height the ground must have beneath it.
constexpr Anchor container(float x, float y, float z) {
    return {{x, y - Map::CONTAINER_ORIGIN_HEIGHT, z}, 30};
}

constexpr Anchor pallet(float x, float y, float z) {
    return {{x, y - Map::PALLET_ORIGIN_HEIGHT, z}, 30};
}

// Reaches may overlap: anchoredHeight averages the anchors there, so close neighbours need similar
// heights. The two at x = 486, for instance, are 23 apart and differ by only 0.2.
constexpr Anchor ANCHORS[] = {
    // The start barriers.
    container(477.88f, 41.24f, 872.22f),
    container(521.3f, 40.46f, 871.4f),
    container(547.29f, 39.6f, 770.8f),
    container(428.79f, 38.1f, 805.08f),
    container(529.51f, 39.83f, 771.3f),
    container(536.7f, 40.1f, 856.6f),
    container(539.9f, 39.9f, 842.7f),
    container(431.7f, 39.91f, 867.2f),
    container(427.3f, 36.9f, 789.2f),
    container(503.8f, 39.32f, 871.6f),
    container(532.2f, 40.17f, 788.3f),
    container(421.4f, 39.32f, 835.4f),
    container(427.3f, 40.15f, 848.8f),
    container(444.3f, 39.5f, 873.7f),
    container(425.35f, 39.82f, 822.82f),
    container(564.14f, 38.98f, 766.42f),
    container(493.9f, 39.5f, 784.3f),
    pallet(513.38f, 37.36f, 788.71f),
    pallet(532.65f, 36.68f, 805.38f),
    pallet(472.76f, 35.87f, 781.16f),
    pallet(539.34f, 37.23f, 825.25f),
    {{455.83f, 35.22f, 782.46f}, 30},
    {{443.59f, 35.31f, 788.19f}, 30},
    // The compound, the truck's stand, the tutorial's two stages and the rescue ship's landing place.
    {{486, 37, 831}, 50},
    {{486, 36.8f, 808}, 40},
    {{396.7f, 34.6f, 777.7f}, 50},
    {{745, 37, 800}, 70},
    {{337, 30.3f, 873}, 60},
    {{662, 33, 946}, 70},
    // The supply pods' landing places.
    {{343, 3.06f, 230}, 90},
    {{1093.4f, 4.52f, 404.25f}, 90},
    {{73, 4.89f, 455}, 90},
    {{124, 6.48f, 1072}, 90},
    {{712, 1.34f, 1138}, 90},
    {{375, 4.63f, 1138}, 90}};

Vec2 flat(Vec3 point) {
    return {point.x, point.z};
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Projects the point on the line and clamps the share to the segment, so beyond an end the
    // distance is to that end. The ends must differ, or this divides by zero.
    return distance(point, from + along * clamp01(dot(point - from, along) / dot(along, along)));
}

template <class Places, class Position>
float distanceToNearest(Vec2 point, const Places& places, Position positionOf) {
    // Also the answer for an empty list, and a cap on the distance when all places are farther
    // away.
    float nearest = Map::TERRAIN_SIZE.x;
    for (const auto& place : places)
        nearest = std::min(nearest, distance(point, flat(std::invoke(positionOf, place))));
    return nearest;
}

float distanceToNest(Vec2 point) {
    return distanceToNearest(point, Map::NESTS, std::identity{});
}

// 1 on the plateau and on its spur to the east, 0 in the lowlands.
float plateauShare(Vec2 point) {
    const float ragged = 26 * fractalNoise(point, 120, 3, 1);
    const float fromBase = distance(point, flat(Map::COMPOUND));
    const float fromSpur =
        std::min(distanceToSegment(point, {560, 830}, {750, 800}), distanceToSegment(point, {560, 860}, {660, 930}));
    // The 85 makes the spur narrower than the base: before the ragged noise, full height holds to
    // 125 from the compound but only 40 from the spur's lines, and the slope ends at 290 and 205.
    return 1 - smoothStep(125, 290, std::min(fromBase, fromSpur + 85) + ragged);
}

// 0 wherever the game is played, rising to 1 towards the map's edge.
float mountainShare(Vec2 point) {
    const float fromMiddle = distance(point, Vec2(520, 820)) + 70 * smoothNoise(point, 260, 2);
    // The second factor keeps the mountains away from nests: none within 70 units, full height
    // from 190.
    return smoothStep(740, 1000, fromMiddle) * smoothStep(70, 190, distanceToNest(point));
}

// Turns an even slope into ledges, as layered rock weathers.
float terraced(float height, float step, float strength) {
    const float level = std::floor(height / step);
    // Each ledge is flat in its lowest and highest quarter and climbs in between. With step 24 and
    // strength 0.4, a height of 30 is a quarter up its ledge, which gives 24, and the mix returns
    // 27.6.
    return glm::mix(height, step * (level + smoothStep(0.25f, 0.75f, height / step - level)), strength);
}

float naturalHeight(Vec2 point) {
    const float dunes =
        6.5f + 5 * fractalNoise(point, 190, 3, 3) + 9 * smoothStep(0.3f, 0.8f, smoothNoise(point, 130, 4));
    // Nests lie on level ground at 4, and the dunes rise between 50 and 150 units away.
    const float lowland = glm::mix(4.0f, dunes, smoothStep(50, 150, distanceToNest(point)));
    const float top = PLATEAU_HEIGHT + 1.3f * smoothNoise(point, 60, 5);
    const float plateau = plateauShare(point);
    // Four steps of 9.125 make PLATEAU_HEIGHT, so the ledges lead up to the plateau's level;
    // change both together. The strength fades to nothing on the plateau itself, which stays
    // smooth.
    float height = terraced(glm::mix(lowland, top, plateau), 9.125f, 0.55f * (1 - plateau * plateau));
    if (const float mountains = mountainShare(point); mountains > 0) {
        const float ridges = 1 - std::abs(fractalNoise(point, 210, 4, 6)) * 2;
        // Squares positive ridges and turns negative ones into 0, so valleys keep the base of 60.
        // A ridge value of 0.5 gives 92.5 and 1 gives 190, before scaling by the mountain share.
        height += terraced(mountains * (60 + 130 * std::max(ridges, 0.0f) * ridges), 24, 0.4f);
    }
    // Added after the terracing, which would otherwise flatten this fine roughness.
    return height + 0.55f * smoothNoise(point, 11, 7);
}

// Bends the natural ground so that it passes through the anchors.
float anchoredHeight(Vec2 point) {
    float weighted = 0, weights = 0, sway = 0;
    for (const Anchor& anchor : ANCHORS) {
        const Vec2 offset = point - flat(anchor.point);
        if (dot(offset, offset) >= anchor.reach * anchor.reach)
            continue;
        // Full sway within a fifth of the reach, fading to none at its edge, so the bend has no
        // visible rim.
        const float nearness = 1 - smoothStep(anchor.reach * 0.2f, anchor.reach, length(offset));
        // Near anchors outweigh far ones by the square of the distance. The 6 prevents a division
        // by zero on the anchor itself, where the weight is 1/6.
        const float weight = nearness / (dot(offset, offset) + 6);
        weighted += weight * anchor.point.y;
        weights += weight;
        sway = std::max(sway, nearness);
    }
    const float natural = naturalHeight(point);
    // The weights set the height and the sway sets how strongly it replaces the natural one. With
    // a single anchor in reach, the ground at its centre gets exactly its height. The test avoids
    // dividing zero by zero elsewhere.
    return weights > 0 ? glm::mix(natural, weighted / weights, sway) : natural;
}

float groundHeight(Vec2 point) {
    // The drone keeps its distance from the ground, so it could not come down on its plate from any higher.
    constexpr float HELIPAD_HOLLOW = 32.6f;
    // Flat within 11 units of the helipad and back to the surrounding ground at 22. Applied after
    // the anchors, so it overrules them here.
    return glm::mix(HELIPAD_HOLLOW, anchoredHeight(point), smoothStep(11, 22, distance(point, flat(Map::HELIPAD))));
}

// 1 in the middle of the haul roads between the base and its mines.
float roadShare(Vec2 point) {
    // Shifting the queried point instead of the road makes the straight segments appear to wind.
    const Vec2 wandered = point + 14.0f * Vec2(smoothNoise(point, 110, 8), smoothNoise(point, 110, 9));
    float nearest = Map::TERRAIN_SIZE.x;
    for (const Map::Site& mine : Map::MINE_ENTRANCES)
        nearest = std::min(nearest, distanceToSegment(wandered, flat(Map::COMPOUND), flat(mine.position)));
    return 1 - smoothStep(3, 11, nearest);
}

Color groundColour(Vec3 position, float slope) {
    constexpr Color ASH = Color::hex(0x57514f), BASALT = Color::hex(0x3d3c44), RUST = Color::hex(0x8c5538),
                    SAND = Color::hex(0x9a7350), TRODDEN = Color::hex(0x84766a), PEAK = Color::hex(0x857873),
                    BLIGHT = Color::hex(0x33263f);
    const Vec2 point = flat(position);
    const float patches = fractalNoise(point, 70, 3, 10);
    // Each lerp paints over the ones before, so the order decides what shows: rock covers sand,
    // trodden ground covers rock, and the nests' blight covers everything. The shared patches
    // noise makes most borders ragged.
    Color colour = lerp(ASH, RUST, smoothStep(3, 22, position.y + 13 * patches));
    colour = lerp(colour, SAND, smoothStep(28, 42, position.y + 14 * patches) * 0.8f);
    colour = lerp(colour, PEAK, smoothStep(60, 130, position.y));
    colour = lerp(colour, BASALT, smoothStep(13, 34, slope) * 0.85f);
    const float compound = 1 - smoothStep(48, 74, distance(point, flat(Map::COMPOUND)) + 14 * patches);
    // The stronger of the two counts, so a road adds nothing inside the compound. Roads reach at
    // most 0.7 * 0.85, about 0.6, of the trodden colour.
    colour = lerp(colour, TRODDEN, std::max(compound, roadShare(point) * 0.7f) * 0.85f);
    return lerp(colour, BLIGHT, 1 - smoothStep(25, 120, distanceToNest(point) + 45 * patches));
}

const std::shared_ptr<TerrainData>& heightMap() {
    static const auto map = [] {
        auto data = std::make_shared<TerrainData>(Map::TERRAIN_SIZE, SAMPLES);
        // The callback's x and z count from the map's corner, and adding the corner gives the
        // world position that groundHeight expects.
        data->fill([](float x, float z) { return groundHeight(flat(Map::TERRAIN_CORNER) + Vec2(x, z)); });
        return data;
    }();
    return map;
}

} // namespace

SceneObject& addGround() {
    SceneObject& ground =
        SceneObject::create("Terrain", Map::TERRAIN_CORNER).setTag("Terrain").setLayer(Layer::TERRAIN);
    auto& terrain = ground.add<Terrain>(heightMap());
    terrain.colouring = groundColour;
    ground.add<TerrainCollider>(terrain);
    return ground;
}

Vec3 onGround(Vec3 point, float above) {
    // The reverse of the shift made in heightMap. The point's own y does not affect the result,
    // which is the stored height plus the given clearance.
    const Vec3 onMap = point - Map::TERRAIN_CORNER;
    return withY(point, heightMap()->heightAt(onMap.x, onMap.z) + above);
}

} // namespace lw
