#include "battle.h"

#include "content/map.h"
#include "content/tuning/structures.h"
#include "drive/driver.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/terrain/terrain.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/alien_pool.h"
#include "game/base/object_placement_script.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/wave_parameters.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/saves/placeable_object_definition.h"
#include "game/saves/record_templates.h"
#include "game/saves/unique_save_manager.h"
#include "game/saves/xenomorph_definition.h"
#include "game/support/drone_script.h"

namespace lw::Bench {
namespace {

constexpr int STRUCTURES = 100;

// As the nests' own generators send them out.
constexpr float SCATTER = 40;
constexpr int ALIEN_HEALTH = 30;
constexpr int QUEEN_HEALTH = 300;
constexpr int ARMOUR_HEALTH = 200;

// A ring of one kind about the bunker: `count` of them at `range`, the first at `bearing`, all in degrees.
struct Ring {
    const char* kind;
    int count;
    float range;
    float bearing;
};

// Power at the middle, guns and mortars about it, then walls, and mines for whatever the wave's own barriers and the
// rings before leave to make up the hundred: a count of 0 is that rest.
constexpr std::array RINGS{
    Ring{"PowerSubstation", 2, 25, 90}, Ring{"mortarGun", 4, 32, 45}, Ring{"sentryGun1", 18, 46, 0},
    Ring{"sentryGun2", 18, 52, 10},     Ring{"wall1", 19, 72, 5},     Ring{"landmine1", 0, 96, 0},
};

Vec3 site(float bearing, float range) {
    return Terrain::onGround(Map::BUNKER + rotationAbout(WORLD_UP, bearing) * WORLD_FORWARD * range);
}

// Built and loaded, as a save keeps it.
void addRecord(std::string_view kind, Vec3 position, float heading) {
    auto& record = createRecord<PlaceableObjectDefinition>(recordTemplateOf(kind));
    record.setPositionAndRotation(position, {0, heading, 0});
    record.state = ObjectPlacementScript::STATE_BUILT;
    record.ammunitionCount = Tuning::SENTRY_GUN_SHOTS;
}

void addRing(const Ring& ring, int count) {
    for (int i = 0; i < count; ++i) {
        const float bearing = ring.bearing + 360.0f * float(i) / float(count);
        addRecord(ring.kind, site(bearing, ring.range), bearing);
    }
}

// Saved and loaded again, so that the game rebuilds the base as it would any save's.
void fortify(Driver& driver) {
    int missing = STRUCTURES - countStructures();
    for (const Ring& ring : RINGS) {
        const int count = ring.count > 0 ? std::min(ring.count, missing) : missing;
        addRing(ring, count);
        missing -= count;
    }
    SaveLinks::saveGame(UniqueSaveManager::slotSaveName(1));
    Scene::find<SceneSelectorScript>("/SceneSelector")->resetStatics();
    SurvivalStartGameParameters::setTypeSaveGameSlot(1);
    const std::uint64_t stepsBefore = driver.stats().steps;
    driver.load(SCENE_GAME);
    while (driver.stats().steps == stepsBefore)
        driver.runFrame();
}

// Shares out the whole pool among the active nests, as their generators would.
void launchAll(AlienStack& pool, int health, const std::vector<Ref<AlienNestScript>>& nests) {
    for (std::size_t i = 0; pool.size() > 0; ++i) {
        const Ref<SceneObject> alien = pool.pop();
        const AlienNestScript& nest = *nests[i % nests.size()];
        const Vec2 offset = Random::play().insideUnitCircle() * SCATTER;
        XenomorphDefinition record;
        record.positionX = nest.position().x;
        record.positionZ = nest.position().z;
        record.spawningPositionX = offset.x;
        record.spawningPositionZ = offset.y;
        record.avoidsObstacles = false;
        record.health = health;
        record.hasArmour = Random::play().value() < WaveParameters::ratioOfArmouredXenos;
        record.armourHealth = record.hasArmour ? ARMOUR_HEALTH : 0;
        AlienScriptCache::retrieve(alien)->launch(record, nest.object(), nest.position());
        RegisteredXenos::registerXeno(alien);
    }
}

} // namespace

void startLastWave(Driver& driver, int poolScale) {
    driver.startCampaign(30);
    fortify(driver);
    RunState::buildPhaseCompleteButtonClicked();
    driver.wait(1);
    if (poolScale > 1) {
        AlienPool::initializeWithSize(int(AlienPool::stackAliens.size()) * poolScale);
        AlienQueenPool::initializeWithSize(int(AlienQueenPool::stackAlienQueens.size()) * poolScale);
    }
    std::vector<Ref<AlienNestScript>> nests;
    for (const Ref<SceneObject>& object : Scene::findAllTagged("AlienNest"))
        if (const Ref<AlienNestScript> nest = object->get<AlienNestScript>())
            nests.push_back(nest);
    launchAll(AlienPool::stackAliens, ALIEN_HEALTH, nests);
    launchAll(AlienQueenPool::stackAlienQueens, QUEEN_HEALTH, nests);
    driver.wait(5);
}

int countAliensAlive() {
    int alive = 0;
    for (const Ref<SceneObject>& object : Scene::findAllTagged("Alien"))
        if (const Ref<AlienScriptNew> alien = object->get<AlienScriptNew>())
            alive += !alien->isDead;
    return alive;
}

int countStructures() {
    int structures = 0;
    for (const PlacedKind& kind : PLACED_KINDS)
        structures += int(Scene::findAllTagged(kind.recordTag).size());
    return structures;
}

} // namespace lw::Bench
