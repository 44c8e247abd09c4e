/*
 * Sets out the squad and the barriers at the start of a mission, and a sentry gun for the
 * tutorial. Marines and structures follow the same pattern: a record is created and filled, then a
 * scene object is bound to it. initialize collects what it makes in startObjects, which
 * clearStartObjects later walks to destroy it together with the nests. The tutorial's gun is
 * handed to TutorialLocks instead.
 */
#include "engine/scene/scene.h"
#include "game/aliens/defensive_sector_monitor.h"
#include "game/base/object_placement_script.h"
#include "game/control/level_start_state_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/interface/tutorial_locks.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_size.h"
#include "game/marines/squad_state.h"
#include "game/saves/marine_definition.h"
#include "game/saves/placeable_object_definition.h"
#include "game/saves/record_templates.h"

namespace lw {
namespace {

// The kind selects both the record template and the scene template, and the object made from it
// must carry an ObjectPlacementScript, which place dereferences. Angles are in degrees.
struct StartStructure {
    std::string_view kind;
    Vec3 position;
    Vec3 eulerAngles;
};

// x and z.
constexpr Vec2 MARINE_POSITIONS[] = {{440, 800}, {440, 846}, {454, 846}, {455, 871}, {488, 850}, {520, 850}};

constexpr StartStructure START_BARRIERS[] = {
    {"containerBarrierWhite", {477.88f, 41.24f, 872.22f}, {}},
    {"containerBarrierWhite", {521.3f, 40.46f, 871.4f}, {}},
    {"containerBarrierWhite", {547.29f, 39.6f, 770.8f}, {}},
    {"containerBarrierWhite", {428.79f, 38.1f, 805.08f}, {0, 67.05f, 0}},
    {"containerBarrierWhite", {529.51f, 39.83f, 771.3f}, {0, 0, -6.559f}},
    {"containerBarrierBlue", {536.7f, 40.1f, 856.6f}, {0, 59.391f, 0}},
    {"containerBarrierBlue", {539.9f, 39.9f, 842.7f}, {0, 68.377f, 0}},
    {"containerBarrierBlue", {431.7f, 39.91f, 867.2f}, {0, -37.99f, 0}},
    {"containerBarrierBlue", {427.3f, 36.3f, 789.2f}, {13.431f, -48.612f, 0.242f}},
    {"containerBarrierBlue", {503.8f, 39.32f, 871.6f}, {0, 0, 0}},
    {"containerBarrierBlue", {532.2f, 40.1652f, 788.3f}, {0, -48.668f, -7.912f}},
    {"pipeBarrierL1", {455.8292f, 35.22115f, 782.4647f}, {0, -59.216f, 0}},
    {"pipeBarrierL1", {443.589f, 35.3077f, 788.1938f}, {0, -75.007f, 0}},
    {"palletBarrierL1", {513.3813f, 37.3646f, 788.7146f}, {-270, 0, 270.494f}},
    {"palletBarrierL1", {532.6521f, 36.67945f, 805.3813f}, {-270, 0, -19.446f}},
    {"palletBarrierL1", {472.7563f, 35.86961f, 781.1625f}, {-270, 0, 270.494f}},
    {"palletBarrierL1", {539.342f, 37.2337f, 825.2473f}, {-270, 0, -18.967f}},
    {"containerBarrierRed", {421.4f, 39.32f, 835.4f}, {0, -53.481f, 0}},
    {"containerBarrierRed", {427.3f, 40.15f, 848.8f}, {0, 94.251f, -0.002f}},
    {"containerBarrierRed", {444.3f, 39.5f, 873.7f}, {-90, 0, -10.063f}},
    {"containerBarrierRed", {425.346f, 39.82f, 822.815f}, {0, 90.371f, 0}},
    {"containerBarrierRed", {564.14f, 38.98f, 766.42f}, {}},
    {"containerBarrierRed", {493.9f, 39.5f, 784.3f}, {0, -19.339f, 0}},
};

constexpr StartStructure TUTORIAL_SENTRY_GUN{"sentryGun2", {337.5f, 30.366f, 871}, {}};

// Takes a number from 1 to SQUAD_SIZE, used less one as the index into the position and rank
// tables. The roster must already be laid over the defaults, since the rank is copied here.
Ref<SceneObject> initMarine(int marineNumber) {
    auto& record = createRecord<MarineDefinition>("MarineDefinition");
    record.marineNumber = marineNumber;
    record.positionX = MARINE_POSITIONS[marineNumber - 1].x;
    // The second component of the pair is the world's z: marine 2, at {440, 846}, gets positionX
    // 440 and positionZ 846.
    record.positionZ = MARINE_POSITIONS[marineNumber - 1].y;
    record.rank = LevelStartStateScript::defaultRankMarine[marineNumber - 1];
    record.flameThrowerFuel = FlameThrowerScript::MAX_FUEL;
    // A smaller squad is one whose last members are already dead.
    if (marineNumber > std::max(SurvivalStartGameParameters::countMarines, 1)) {
        // With countMarines at 4, marines 5 and 6 start dead. A count of 0 is raised to 1, so
        // marine 1 starts alive. This has to be in the record before the marine is built from it.
        record.health = 0;
        record.isDead = true;
    }
    return MarineScriptNew::fromFlyWeight(record.object());
}

SceneObject& place(const StartStructure& structure) {
    // Binding turns some kinds to their record's heading, so the record is filled first.
    auto& record = createRecord<PlaceableObjectDefinition>(recordTemplateOf(structure.kind));
    record.setPositionAndRotation(structure.position, structure.eulerAngles);

    // The object gets the same position and angles as its record, so the two agree from the start.
    SceneObject& placed = Scene::instantiate(structure.kind, structure.position, euler(structure.eulerAngles));
    ObjectPlacementScript& placement = *placed.get<ObjectPlacementScript>();
    placement.setValuesFromFlyWeight(record.object());
    placement.disablePlaceableObjectCollider();
    AllInteractableObjectsPanelScript::registerObject(placed);
    DefensiveSectorMonitor::registerDefensiveScoreForObject(placed);
    return placed;
}

} // namespace

void LevelStartStateScript::initialize() {
    // Clearing only forgets the earlier objects; destroying them is the work of clearStartObjects,
    // which must run before this if they are still in the scene.
    startObjects.clear();
    for (int marineNumber = 1; marineNumber <= SQUAD_SIZE; ++marineNumber)
        startObjects.push_back(initMarine(marineNumber));
    for (const StartStructure& barrier : START_BARRIERS)
        startObjects.emplace_back(place(barrier));
}

void LevelStartStateScript::placeTutorialSentryGun() {
    SceneObject& gun = place(TUTORIAL_SENTRY_GUN);
    // The angles are read back after place, so that only x changes and a heading set by the
    // binding is kept.
    const Vec3 angles = gun.eulerAngles();
    gun.setEulerAngles({270, angles.y, angles.z});
    TutorialLocks::tutorialSentryGun = gun;
}

void LevelStartStateScript::clearStartObjects() {
    for (const Ref<SceneObject>& startObject : startObjects)
        if (startObject)
            startObject->destroy();
    // The nests are held in alienNest, not in startObjects, so they need their own pass.
    destroyNests();
}

} // namespace lw
