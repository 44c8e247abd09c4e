/*
 * Sets up the places and services of the rescue work: the mine entrances and crashed trucks at the
 * sites that Map lists, the miner generators, the commander's radio voice and the pools of scanner
 * pings. addRescueSites is the way in. It hangs the parts of a site on one root object, so that
 * they follow its position and yaw, and stores that root in the SceneLinks slot with the index the
 * site has in Map. The SceneLinks arrays therefore need at least as many slots as the Map arrays
 * have entries.
 */
#include "content/scenes/game/game_scene.h"

#include "content/map.h"
#include "content/models/ground.h"
#include "content/models/palette.h"
#include "content/models/rescue_models.h"
#include "content/templates/effects.h"
#include "content/templates/markers.h"
#include "content/tuning/rescue.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_pool.h"
#include "game/aliens/physical_collision_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/scene_links.h"
#include "game/layers.h"
#include "game/support/base_commander_dialog_controller.h"
#include "game/support/miner_generators.h"
#include "game/support/salvage_vehicle_script.h"

namespace lw {
namespace {

// Before the bunker's north door, in the middle of the compound.
constexpr Vec3 ENGINEER_MUSTER = Map::BUNKER + Vec3(0, 0, Map::BUNKER_RADIUS + 8);

// Takes the height from the ground and turns the object by its yaw alone, so a site stands upright
// on sloping ground too.
SceneObject& createSite(const std::string& name, const Map::Site& site) {
    return SceneObject::create(name, onGround(site.position)).setEulerAngles({0, site.yaw, 0});
}

SceneObject& addMineEntrance(int number, const Map::Site& site) {
    SceneObject& mine = createSite("MineEntrance" + std::to_string(number), site);
    addModel(mine, "model", Models::minePortal());
    addLamp(mine, "lamp", {0, 10, 5}, Paint::LAMP, 8, 40).halo = 1.5f;
    addMapMark(mine, Paint::BONE, 9, "MINE " + std::to_string(number));
    // The tag that marks the entrance is on this child only. The obstacle below is a child of its
    // own, further back at z -22 against -3, because the two need different layers.
    mine.addChild("mouth", {0, 5, -3})
        .setTag(GameTagComparer::MINE_ENTRANCE)
        .setLayer(Layer::MINE_ENTRANCE)
        .add<BoxCollider>(Vec3(14, 12, 8));
    mine.addChild("mineEntrancePhysicalCollider", {0, 8, -22})
        .setLayer(Layer::FIXED_OBSTACLE)
        .add<BoxCollider>(Vec3(50, 30, 40));

    // At positive z, on the other side of the portal from the obstacle. As a child it turns with
    // the site's yaw.
    SceneObject& generator = mine.addChild("minerGenerator", {0, 0, 13});
    generator.add<TrappedMinerGenerator>().timeFrequency = Tuning::SECONDS_BETWEEN_MINERS;
    mine.add<MineEntranceScript>().minerGenerator = generator;
    return mine;
}

SceneObject& addCrashedTruck(int kind, const Map::Site& site) {
    // The kind counts from 0 and the name from 1, so kind 0 is BrokenMilitaryTruck1.
    SceneObject& wreck = createSite("BrokenMilitaryTruck" + std::to_string(kind + 1), site);
    addModel(wreck, "model", Models::crashedTruck(kind));
    addLamp(wreck, "warningLamp", {0, 10, 0}, Paint::AMBER, 3, 26);
    addMapMark(wreck, Paint::STEEL, 6, "WRECK");
    wreck.addChild("hull", {0, 4, 0}).setLayer(Layer::FIXED_OBSTACLE).add<BoxCollider>(Vec3(9, 8, 22));
    wreck.addChild("salvage", {0, 4, 0})
        .setTag(GameTagComparer::SALVAGABLE_VEHICLE)
        .setLayer(Layer::SALVAGE)
        .add<SphereCollider>(6.0f);

    // The sensor is wider and longer than the hull, 14 by 27 against 9 by 22, so it reaches past
    // the solid sides. If it lay within them, a body that the hull keeps out could not touch it.
    // The mask limits it to the miners' layer.
    SceneObject& contact = wreck.addChild("physicalCollider", {0, 3, 0}).setLayer(Layer::SENSOR);
    contact.add<BoxCollider>(Vec3(14, 10, 27)).sense(maskOf(Layer::MINER));
    contact.add<PhysicalCollisionScript>().isSalvagableVehicle = true;

    auto& salvage = wreck.add<SalvageVehicleScript>();
    salvage.salvagingProgressBarLabelTextMesh =
        addBarLabel(wreck, "salvagingProgressBarLabel", {0, 12, 0}, Paint::AMBER);
    // Read back through the text mesh, so that link has to be set first.
    salvage.salvagingProgressBarLabel = salvage.salvagingProgressBarLabelTextMesh->object();
    return wreck;
}

void addBaseCommander() {
    SceneObject& radio = SceneObject::create("BaseCommanderDialogController");
    auto& commander = radio.add<BaseCommanderDialogController>();
    commander.audioSource = addConsoleSound(radio);
    commander.audioClipEngineerIsCommencingSalvage = AudioClip::named("commencingSalvage");
    commander.audioClipEngineerIsCommencingRepair = AudioClip::named("commencingRepair");
    commander.audioClipMinerDown = AudioClip::named("minerDown");
    commander.audioClipMinerSafelyOnboard = AudioClip::named("minerOnBoard");
    commander.audioClipMinerSecuredForVehicleRepair = AudioClip::named("engineerSecured");
    commander.audioClipMinersLocated = AudioClip::named("minersLocated");
    commander.audioClipSalvageComplete = AudioClip::named("salvageComplete");
    commander.audioClipWrongTruck = AudioClip::named("wrongTruck");
    commander.audioClipRepairComplete = AudioClip::named("repairComplete");
}

void addPingPools() {
    // The three pools are components of one type on one object, so it is the name string that
    // tells them apart.
    SceneObject& pools = SceneObject::create("ScannerPingPools");
    pools.add<ObjectPool>(3, "alienPing");
    pools.add<ObjectPool>(8, "supplyPodPing");
    pools.add<ObjectPool>(9, "supplyPodDirectionIndicator");
}

} // namespace

void addRescueSites(GameScene& /*scene*/) {
    // Slots count from 0 and mine numbers from 1: entry 0 becomes MineEntrance1, with MINE 1 on
    // the map.
    for (int i = 0; i < std::ssize(Map::MINE_ENTRANCES); ++i)
        SceneLinks::mineEntrance[i] = addMineEntrance(i + 1, Map::MINE_ENTRANCES[i]);
    for (int i = 0; i < std::ssize(Map::CRASHED_TRUCKS); ++i)
        SceneLinks::SalvagableVehicle[i] = addCrashedTruck(i, Map::CRASHED_TRUCKS[i]);
    SceneLinks::minerOnMissionGeneratorScript =
        SceneObject::create("MinerOnMissionGenerator", onGround(ENGINEER_MUSTER)).add<MinerOnMissionGenerator>();
    addBaseCommander();
    addPingPools();
}

} // namespace lw
