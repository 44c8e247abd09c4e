/*
 * Lays out the ground of a battle: craters, quakes and wind, four sets of lighting, path finding,
 * and the base with its landmarks. addBattlefield works on the terrain and base building that the
 * scene already has and creates the rest. The parts meet through layers and SceneLinks: the path
 * finder goes round what is on the obstacle layers, and the lighting is reached through its links.
 */
#include "content/scenes/game/game_scene.h"

#include "content/map.h"
#include "content/scenes/landmarks.h"
#include "content/templates/effects.h"
#include "engine/core/picture.h"
#include "engine/graphics/atmosphere.h"
#include "engine/paths/path_finder.h"
#include "engine/physics/collider.h"
#include "engine/terrain/terrain.h"
#include "game/control/quake_script.h"
#include "game/control/scene_links.h"
#include "game/layers.h"
#include "game/marines/a_star_work_queue.h"
#include "game/marines/obstacle_avoidance_bounds.h"
#include "game/marines/terrain_deformer.h"
#include "game/marines/terrain_script.h"

namespace lw {
namespace {

// Half the side of the square round the bunker in which units plan their way. Nothing can be built outside it.
constexpr float PLANNING_REACH = 262;

PicturePtr craterShape() {
    constexpr int SIDE = 28;
    Picture shape(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            // The middle of 28 pixels lies between two of them, at 13.5. A pixel beside it comes
            // to 0.05 and gets full alpha; one halfway along a side comes to about 0.96, past
            // 0.95, and gets none, so the square's sides leave no step in the ground.
            const float fromCentre = length(Vec2(x, y) - (SIDE - 1) / 2.0f) / (SIDE / 2.0f);
            shape.setPixel(x, y, Color{}.withAlpha(1 - smoothStep(0.1f, 0.95f, fromCentre)));
        }
    return std::make_shared<const Picture>(std::move(shape));
}

void bringGroundToLife(SceneObject& terrain) {
    constexpr float CRATER_DEPTH = 3;
    auto& deformer = terrain.add<TerrainDeformer>();
    deformer.targetTerrain = terrain.get<Terrain>();
    deformer.CraterTexture = craterShape();
    // The depth as a share of the terrain's full height: on a terrain 60 high, 3 would be 0.05.
    deformer.AlphaIntensity = CRATER_DEPTH / Map::TERRAIN_SIZE.y;

    addConsoleSound(terrain);
    auto& quake = terrain.add<QuakeScript>();
    quake.quakeFadeInSound = AudioClip::named("quakeFadeIn");
    quake.quakeSound = AudioClip::named("quakeMain");
    quake.quakeFadeOutSound = AudioClip::named("quakeFadeOut");
    quake.sirenSound = AudioClip::named("siren");

    SceneObject& wind = SceneObject::create("Wind");
    addConsoleSound(wind);
    wind.add<TerrainScript>().windSound1 = AudioClip::named("windGust");
    addConsoleSound(wind.addChild("steady"), "windLoop", Playing::Looping, 0.5f);
}

void addTimesOfDay() {
    SceneObject& lighting = SceneObject::create("TimeOfDayLighting");
    // The assignment yields the link it has just stored, so the same line can light the object.
    Atmosphere::addTo(*(SceneLinks::lightDawn = lighting.addChild("dawn").hide()), Atmosphere::Dawn);
    Atmosphere::addTo(*(SceneLinks::lightDay = lighting.addChild("day").hide()), Atmosphere::Day);
    Atmosphere::addTo(*(SceneLinks::lightDusk = lighting.addChild("dusk").hide()), Atmosphere::Dusk);
    // The only one not hidden, so this is the light until something switches to another.
    Atmosphere::addTo(*(SceneLinks::lightNight = lighting.addChild("night")), Atmosphere::Night);
}

void addPathFinding() {
    // Reaches 8 beyond PLANNING_REACH, so that a unit at the edge of the bounds made below still
    // has graph around it.
    const Bounds area = Bounds::around(Map::BUNKER, Vec3(PLANNING_REACH + 8));
    // Both graphs go round the same things. They differ in grid and clearance, 1.6 against 7.5, so
    // a gap that lets marines through may be closed to the truck.
    const LayerMask obstacles = maskOf(Layer::STRUCTURE, Layer::FIXED_OBSTACLE);
    SceneObject& paths = SceneObject::create("PathFinding");
    // The marines' graph, and the truck's.
    paths.add<PathFinder>()
        .addGraph({.area = area, .nodeSize = 2.5f, .obstacleLayers = obstacles, .clearance = 1.6f})
        .addGraph({.area = area, .nodeSize = 5, .obstacleLayers = obstacles, .clearance = 7.5f});
    paths.add<AStarWorkQueue>().processingFrequency = 0.5f;

    SceneObject& bounds = SceneObject::create("ObstacleAvoidanceBounds", Map::BUNKER).setLayer(Layer::AVOIDANCE_BOUNDS);
    bounds.add<BoxCollider>(Vec3(2 * PLANNING_REACH)).sense(maskOf(Layer::MARINE));
    bounds.add<ObstacleAvoidanceBounds>().startOrder = StartOrder::BEFORE_THE_CONTROLLERS;
}

void addBaseBuilding(SceneObject& building) {
    furnishBaseBuilding(building);
    // Aliens run at this from wherever they are, and every side of the bunker has a leaf of the blast door.
    building.addChild("base").setTag("base").setLayer(Layer::BASE).add<SphereCollider>(4.0f);
}

} // namespace

void addBattlefield(GameScene& scene) {
    bringGroundToLife(scene.terrain);
    addTimesOfDay();
    addPathFinding();
    addBaseBuilding(scene.baseBuilding);
    addHelipad();
    addBaseDetritus();
    // The hull's box is added here, for the battle, on a layer that the path finder goes round;
    // the menu's backdrop uses the ship without it.
    addCrashedDropShip().addChild("hull").setLayer(Layer::FIXED_OBSTACLE).add<BoxCollider>(Vec3(18, 16, 44));
}

} // namespace lw
