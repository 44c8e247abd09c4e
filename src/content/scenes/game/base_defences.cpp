/*
 * Makes the bunker's entrance an obstacle that can be attacked and repaired, and adds the base's
 * power supply, barrier sounds and mine explosions. One BaseEntrance object carries the
 * ObstacleScript and the placement script, while its children hold further colliders on layers of
 * their own, so that blocking, selecting and denting are kept apart. The colliders are all sized
 * from the bunker's radius.
 */
#include "content/scenes/game/game_scene.h"

#include "content/map.h"
#include "content/templates/effects.h"
#include "content/templates/markers.h"
#include "content/templates/structure_kit.h"
#include "content/tuning/structures.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/dentable_mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_pool.h"
#include "game/base/barrier_sound_effects.h"
#include "game/base/in_vicinity_of_power_source_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/scene_links.h"
#include "game/layers.h"

namespace lw {
namespace {

constexpr float RADIUS = Map::BUNKER_RADIUS;

// Straight-sided from below the ground to the bunker's roof.
Collider& addRoundTheBunker(SceneObject& object, float radius) {
    // The height takes in both round ends, so 12 of it is straight whatever the radius. Centred 3
    // up, the straight part runs from -3 to 9.
    return object.add<CapsuleCollider>(radius, 2 * radius + 12, WORLD_UP * 3.0f);
}

// Bites from every side aim between the two points, and so strike the core that holds them.
void makeDentable(ObstacleScript& door, SceneObject& leaves) {
    SceneObject& core = door.object().addChild("dents", {0, 4, 0}).setLayer(Layer::SENSOR);
    door.dentableMeshObject = core;
    door.dentableMeshCollider = core.add<SphereCollider>(RADIUS - 2);
    door.dentableMesh = core.add<DentableMesh>();
    door.dentableMesh->target = leaves.get<MeshRenderer>();
    door.dentableMesh->maxDepth = 0.45f;
    // Each point lies 1 inside the surface of the core, whose radius is RADIUS - 2, and the two
    // are on opposite sides.
    door.deformationPointOne = core.addChild("east", WORLD_RIGHT * (RADIUS - 3));
    door.deformationPointTwo = core.addChild("west", WORLD_RIGHT * (3 - RADIUS));
}

void makeRepairable(ObstacleScript& door) {
    SceneObject& entrance = door.object();
    auto& placement = entrance.add<ObjectPlacementScript>();
    placement.objectProfileHeading = "Blast door";
    placement.objectPanelRepairHeadingValue = "Repair";
    placement.isRepairable = true;
    placement.isResellable = false;
    // The player never places this door, so it is entered as already built and working.
    placement.state = ObjectPlacementScript::STATE_BUILT;
    placement.isOperational = true;
    placement.objectSelectedIndicator = addSelectionRing(entrance, "selected", RADIUS + 4);
    addRoundTheBunker(entrance.addChild("objectPanelCollider").setLayer(Layer::SELECTABLE), RADIUS);
    door.percentagePointRepairCost = Tuning::BLAST_DOOR_REPAIR_COST;
}

// One obstacle stands for all four leaves.
void addBlastDoor(SceneObject& entrance, SceneObject& leaves) {
    auto& door = entrance.add<ObstacleScript>();
    door.health = door.maxHealth = Tuning::BLAST_DOOR_HEALTH;
    door.isBaseBlastDoor = door.deathResultsInLevelFailed = true;
    // The script sits on the entrance itself, so destroying its object would take the entrance and
    // all its children too.
    door.destroyWhenHealthIsEmpty = false;
    door.shouldDisplayWarningWhenHealthCritical = true;
    door.displayCriticalHealthHeading = "Blast Door Critical";
    door.displayCriticalHealthMessage = "The blast door is giving way. Repair it now!";
    door.localAudioSource = addConsoleSound(entrance, {}, Playing::WhenAsked, 0.6f);
    door.beingAttackedSound = AudioClip::named("metalHit2");
    // A child, because the entrance has a tag and a layer of its own already. On the STRUCTURE
    // layer it is also one of the obstacles that path finding goes round.
    addRoundTheBunker(entrance.addChild("door").setTag(GameTagComparer::OBSTACLE).setLayer(Layer::STRUCTURE), RADIUS);
    addHealthBar(door, entrance, {0, 12, 0});
    useHealthBandModels(door, BLAST_DOOR, leaves);
    makeDentable(door, leaves);
    makeRepairable(door);
}

} // namespace

void addBaseDefences(GameScene& scene) {
    SceneObject& entrance = scene.baseBuilding.addChild("BaseEntrance")
                                .setTag(GameTagComparer::BASE_ENTRANCE)
                                .setLayer(Layer::BASE_ENTRANCE);
    SceneLinks::baseEntrance = entrance;
    // Wider than the door, which miners' paths keep clear of.
    addRoundTheBunker(entrance, RADIUS + 4);
    // The leaves have to be in place by now, as the result of find is used unchecked.
    addBlastDoor(entrance, *scene.baseBuilding.find("doorLeaves"));

    addPowerSupply(scene.baseBuilding, scene.baseBuilding);
    scene.baseBuilding.add<RegisterPowerSupply>();
    addSoundPool(SceneObject::create("BarrierSoundEffects").add<BarrierSoundEffects>());
    SceneObject::create("MineExplosions").add<ObjectPool>(1, MINE_EXPLOSION);
}

} // namespace lw
