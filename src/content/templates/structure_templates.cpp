/*
 * Turns a table of placeable kinds into scene templates. A row of DESIGNS joins a kind's name and
 * grade to its model, its size and a furnish function, and defineStructureTemplates registers a
 * template from it. When the template is applied to a root, the furnish function first constructs
 * a Structure there, which supplies the frame and the placement script, and then adds health,
 * colliders, triggers and scripts that refer to those. furnishStructureLook takes the same row but
 * builds just the model and its dressing, so what a dress function adds must work without any game
 * scripts.
 */
#include "content/templates/templates.h"

#include "content/map.h"
#include "content/models/colony.h"
#include "content/models/palette.h"
#include "content/models/structures.h"
#include "content/templates/effects.h"
#include "content/templates/scanner.h"
#include "content/templates/structure_kit.h"
#include "content/templates/structures.h"
#include "content/tuning/structures.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/lighting_module_script.h"
#include "game/layers.h"
#include "game/marines/ground_hazards.h"
#include "game/saves/placeable_object_definition.h"
#include "game/saves/record_templates.h"
#include "game/support/scanner_script.h"

namespace lw {
namespace {

using namespace Models;

// What the fire wall's heat and the bog's mire react to. Other layers, such as that of structures,
// do not set them off.
constexpr LayerMask UNITS = maskOf(Layer::ALIEN, Layer::MARINE, Layer::MINER);

// Returns the Structure so that a caller can go on adding to its frame. It holds references into
// the root, so it must not be kept longer than the root lives.
Structure makeBarrier(SceneObject& root, const StructureDesign& design, Stance stance = {}) {
    const Structure barrier(root, design, stance);
    barrier.makeDamageable("structural");
    barrier.makeSolid();
    return barrier;
}

// The start barriers' fixed places call for these stances.
void furnishPalletWall(SceneObject& root, const StructureDesign& design) {
    // A pitch of -270 degrees leaves the root lying as +90 would. The frame still stands upright,
    // so the yaw of 90 turns the model about the vertical.
    makeBarrier(root, design, {.pitch = -270, .yaw = 90, .originHeight = Map::PALLET_ORIGIN_HEIGHT});
}

void furnishContainer(SceneObject& root, const StructureDesign& design) {
    makeBarrier(root, design, {.originHeight = Map::CONTAINER_ORIGIN_HEIGHT});
}

void furnishBarrier(SceneObject& root, const StructureDesign& design) {
    makeBarrier(root, design);
}

void furnishPipeWall(SceneObject& root, const StructureDesign& design) {
    makeBarrier(root, design, {.yaw = 90});
}

// makeBarrier has already put the ObstacleScript on the root, which is why it can be fetched and
// used here without a check.
void furnishConcreteWall(SceneObject& root, const StructureDesign& design) {
    const Structure wall = makeBarrier(root, design);
    ObstacleScript& obstacle = *root.get<ObstacleScript>();
    obstacle.deformationSinkIntoGround = true;
    // An empty marker in the upright frame, as high as the design's size, so a taller grade moves
    // it up by itself.
    obstacle.topOfObject = wall.frame.addChild("top", WORLD_UP * design.size.y);
}

// Shows an object once its structure has been built.
class ShownOnceBuilt : public Behaviour {
public:
    Ref<ObjectPlacementScript> placement;
    Ref<SceneObject> shown;

private:
    void start() override {
        // Polling copies the state both ways: the object appears within about half a second of
        // completion, and is hidden again if the structure stops being operational.
        every(0, 0.5f, "check", [this] { shown->setActive(placement->isOperational); });
    }
};

// Serves both the working wall, where it fills the hidden blaze, and the bare look, through the
// row's dress pointer. Grade 0 keeps the fire's usual colours and speed; the higher grade burns
// faster and bluer.
void dressFireWall(SceneObject& look, int grade) {
    const Vec3 size = FIRE_WALL_SIZES.at(grade);
    ParticleSettings& flames = addFire(look, "flames", WORLD_UP, 3.2f).get<ParticleSystem>()->settings;
    // The emitter is 7 shorter than the wall, so the flames begin 3.5 in from either end.
    flames.shape = EmitterShape::box({size.x - 7, 0.5f, 1.5f}, WORLD_UP);
    flames.rate = 110;
    if (grade == 0)
        return;
    flames.speed = {8, 13};
    // The insertion pushes the old first colour to index 1, where the next line replaces it. A
    // list A, B, C thus becomes blue, lamp, B, C; without the insertion the second colour would be
    // lost instead.
    flames.colors.insert(flames.colors.begin(), Color::hex(0x3d7bff, 0.9f));
    flames.colors[1] = Paint::COLD_LAMP.withAlpha(0.6f);
}

// Built from three pieces: a trench that blocks the way, a sensor that burns whoever enters, and a
// blaze that is just for show. makeDamageable has to come before the sensor, whose script needs
// the obstacle.
void furnishFireWall(SceneObject& root, const StructureDesign& design) {
    const Tuning::FireWall tuning = Tuning::FIRE_WALLS.at(design.grade);
    const Structure wall(root, design);
    ObstacleScript& obstacle = wall.makeDamageable("defensive");
    obstacle.isFire = true;
    // Untagged: marines and the truck plan their way round it, but there is nothing for an alien to bite.
    wall.addPart("trench", Layer::STRUCTURE).add<BoxCollider>(design.size + Vec3(2));
    wall.placement.requiresAStarPathRecalcAfterPlacement = true;

    SceneObject& heat = wall.addPart("heat", Layer::SENSOR);
    heat.add<BoxCollider>(Vec3(design.size.x - 3, 12, design.size.z)).sense(UNITS);
    auto& fire = heat.add<FireDamageScript>();
    fire.obstacleScript = obstacle;
    fire.fireLongevitySeconds = tuning.fuelSeconds / 2;

    // Flames, lamp and sound all hang under this one hidden child, so ShownOnceBuilt can switch
    // them together.
    SceneObject& blaze = wall.frame.addChild("blaze").hide();
    dressFireWall(blaze, design.grade);
    addLamp(blaze, "firelight", {0, 5, 0}, design.grade == 0 ? Paint::FLAME : Paint::LAMP, 9, 34);
    addSound(blaze, "fireLoop", Playing::Looping, 0.35f);
    auto& ignition = root.add<ShownOnceBuilt>();
    ignition.placement = wall.placement;
    ignition.shown = blaze;
}

// There is no makeSolid here, since units must be able to wade in. The sensor's radius is 2 less
// than the pool's, so a unit is caught a little inside the rim. Turning a round trap would change
// nothing, hence no rotation.
void furnishBog(SceneObject& root, const StructureDesign& design) {
    const Structure trap(root, design);
    trap.placement.isRotationAdjustable = false;
    SceneObject& mire = trap.addPart("mire", Layer::SENSOR);
    mire.add<SphereCollider>(Tuning::BOG_RADIUS - 2).sense(UNITS);
    auto& ground = mire.add<BoggyGroundScript>();
    ground.obstacleScript = trap.makeDamageable("defensive");
    ground.fireLongevitySeconds = Tuning::BOG_SECONDS / 2;
}

Structure makeUtility(SceneObject& root, const StructureDesign& design) {
    const Structure utility(root, design);
    utility.makeDamageable("misc");
    utility.makeSolid();
    return utility;
}

// The lenses are left out of the mast's own mesh because in the working light they belong to the
// bulb and vanish with it. A bare look shows them lit.
void dressFloodlight(SceneObject& look, int) {
    addModel(look, "lenses", cachedMesh("floodlight lenses", floodlightLenses));
}

void furnishFloodlight(SceneObject& root, const StructureDesign& design) {
    const Structure mast = makeUtility(root, design);
    auto& module = root.add<LightingModuleScript>();
    module.objectPlacementScript = mast.placement;
    // Starts dark. Lenses and lamp are both children of the bulb, so the module has one object to
    // switch.
    module.bulb = mast.frame.addChild("bulb").hide();
    dressFloodlight(*module.bulb, 0);
    addLamp(*module.bulb, "lamp", WORLD_UP * (FLOODLIGHT_HEIGHT + 1), Paint::COLD_LAMP, 9, Tuning::FLOODLIGHT_RANGE)
        .halo = 3;
}

void furnishSubstation(SceneObject& root, const StructureDesign& design) {
    // The temporary Structure ends with this statement, but its frame is a scene object that lives
    // on under the root.
    addPowerSupply(root, makeUtility(root, design).frame);
}

void dressFixedScanner(SceneObject& look, int) {
    addModel(look, "aerial", cachedMesh("scanner aerial", scannerAerial), WORLD_UP * SCANNER_MAST_HEIGHT);
}

// The scanner's pivot is hidden while it has no power, so the aerial stays outside it and only copies its turn.
class ScannerAerial : public Behaviour {
public:
    Ref<SceneObject> pivot;

private:
    void frame() override { object().setRotation(pivot->rotation()); }
};

// The order counts: the aerial must be added before it is looked up by name, and addFixedScanner
// must run before its collider and pivot are used.
void furnishFixedScanner(SceneObject& root, const StructureDesign& design) {
    const Structure mast = makeUtility(root, design);
    const ScannerScript& scanner = addFixedScanner(root);
    dressFixedScanner(mast.frame, 0);
    mast.frame.find("aerial")->add<ScannerAerial>().pivot = scanner.pivotPoint;

    auto& fixed = root.add<FixedScannerScript>();
    fixed.scanner = scanner.object();
    fixed.objectPlacementScript = mast.placement;
    fixed.boxCollider = scanner.object().findDescendant(ObjectName("scannerSweepCollider"))->get<BoxCollider>();
    fixed.sphereCollider = root.find("vicinity")->get<SphereCollider>();
}

constexpr Vec3 MINE_SIZE{4.5f, 1.2f, 4.5f};
// The first row with a matching name is used, so names must be unique, and Tuning::structure must
// know them too. Grades count from 0 and index the size and tuning tables: wall3 has grade 2 and
// takes CONCRETE_WALL_SIZES[2].
constexpr StructureDesign DESIGNS[] = {
    {"palletBarrierL1", 0, palletWall, PALLET_WALL_SIZE, furnishPalletWall},
    {"containerBarrierBlue", 0, container, CONTAINER_SIZE, furnishContainer},
    {"containerBarrierRed", 1, container, CONTAINER_SIZE, furnishContainer},
    {"containerBarrierWhite", 2, container, CONTAINER_SIZE, furnishContainer},
    {"pipeBarrierL1", 0, pipeWall, PIPE_WALL_SIZES[0], furnishPipeWall},
    {"pipeBarrierL2", 1, pipeWall, PIPE_WALL_SIZES[1], furnishPipeWall},
    {"pipeBarrierL3", 2, pipeWall, PIPE_WALL_SIZES[2], furnishPipeWall},
    {"wall1", 0, concreteWall, CONCRETE_WALL_SIZES[0], furnishConcreteWall},
    {"wall2", 1, concreteWall, CONCRETE_WALL_SIZES[1], furnishConcreteWall},
    {"wall3", 2, concreteWall, CONCRETE_WALL_SIZES[2], furnishConcreteWall},
    {"landmine1", 0, landmine, MINE_SIZE, furnishLandmine},
    {"landmine2", 1, landmine, MINE_SIZE, furnishLandmine},
    {"landmine3", 2, landmine, MINE_SIZE, furnishLandmine},
    {"firewall1", 0, fireWall, FIRE_WALL_SIZES[0], furnishFireWall, dressFireWall},
    {"firewall2", 1, fireWall, FIRE_WALL_SIZES[1], furnishFireWall, dressFireWall},
    {"sentryGun1", 0, sentryStand, {6.5f, 8.2f, 6.5f}, furnishSentryGun, dressSentryGun},
    {"sentryGun2", 1, sentryStand, {8, 8.8f, 8}, furnishSentryGun, dressSentryGun},
    {"BogTrap", 0, bog, {Tuning::BOG_RADIUS * 2, 2, Tuning::BOG_RADIUS * 2}, furnishBog},
    {"mortarGun", 0, mortar, {11, 8, 11}, furnishMortar},
    {"LightingModule1", 0, floodlightMast, {5.5f, FLOODLIGHT_HEIGHT + 1, 5.5f}, furnishFloodlight, dressFloodlight},
    {"PowerSubstation", 0, substation, {10, 7.5f, 7}, furnishSubstation},
    {"FixedScanner", 0, scannerMast, {6, SCANNER_MAST_HEIGHT + 2.4f, 6}, furnishFixedScanner, dressFixedScanner},
    {"dumpsterBarrier", 0, dumpster, DUMPSTER_SIZE, furnishBarrier},
};

// A new gun takes its ammunition from its record.
void defineLoadedGunRecord(std::string_view kind) {
    // The kind must be listed in PLACED_KINDS, as the result of the search is used unchecked. The
    // tag is a view of text held there, captured by value because this local ends with the call.
    const std::string_view tag = std::ranges::find(PLACED_KINDS, kind, &PlacedKind::objectTemplate)->recordTag;
    Scene::defineTemplate(recordTemplateOf(kind), [tag](SceneObject& root) {
        root.setTag(std::string(tag)).add<PlaceableObjectDefinition>().ammunitionCount = Tuning::SENTRY_GUN_SHOTS;
    });
}

} // namespace

// The kind must be one of the rows in DESIGNS; an unknown name would read past the table's end.
Vec3 furnishStructureLook(SceneObject& object, std::string_view kind) {
    const StructureDesign& design = *std::ranges::find(DESIGNS, kind, &StructureDesign::kind);
    SceneObject& look = addModel(object, "model", structureMesh(design)).object();
    if (design.dress)
        design.dress(look, design.grade);
    // Comes last so that the children added by the dress function are moved to the object's layer
    // as well.
    look.setLayerWithChildren(object.layer());
    return design.size;
}

void defineStructureTemplates() {
    for (const StructureDesign& design : DESIGNS) {
        const Tuning::Structure& tuning = Tuning::structure(design.kind);
        Scene::defineTemplate(std::string(design.kind), [&](SceneObject& root) { design.furnish(root, design); });
        // Kinds without health cannot be damaged and need no band models. Smoke is for machinery,
        // told by its need of power or reloads.
        if (tuning.health > 0)
            defineHealthBandModels(
                design.kind, [&] { return structureMesh(design); }, design.size,
                tuning.needsPower || tuning.reloadCost > 0);
    }
    // The blast door is not placeable and has no row in the table, so its band models are defined
    // separately, without smoke.
    defineHealthBandModels(BLAST_DOOR, blastDoor, ORIGIN, false);
    defineLoadedGunRecord("sentryGun1");
    defineLoadedGunRecord("sentryGun2");
    defineOrdnanceTemplates();
}

} // namespace lw
