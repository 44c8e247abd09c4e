#include "bench.h"
#include "drive/driver.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_pool.h"
#include "game/control/game_settings_script.h"
#include "game/saves/xenomorph_definition.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <new>

// Every allocation of the program is counted, so that the section below can tell what a step allocates.
namespace {

std::atomic<long> allocations = 0;

void* allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace lw::Bench {
namespace {

using Game = GameSettingsScript;

// As the nests' own generators send them out.
constexpr float SCATTER = 40;
constexpr int ALIEN_HEALTH = 30;
constexpr int QUEEN_HEALTH = 300;
constexpr int ARMOUR_HEALTH = 200;
constexpr int MEASURED_STEPS = 500;

// Sends out the whole pool, shared among the active nests as their generators would.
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
        record.hasArmour = Random::play().value() < Game::ratioOfArmouredXenos;
        record.armourHealth = record.hasArmour ? ARMOUR_HEALTH : 0;
        AlienScriptCache::retrieve(alien)->launch(record, nest.object(), nest.position());
        RegisteredXenos::registerXeno(alien);
    }
}

int countAlive() {
    int alive = 0;
    for (const Ref<SceneObject>& object : Scene::findAllTagged("Alien"))
        if (const Ref<AlienScriptNew> alien = object->get<AlienScriptNew>())
            alive += !alien->isDead;
    return alive;
}

void measureSteps(std::string_view when) {
    const int aliveBefore = countAlive();
    const Engine::PhysicsCost before = Engine::physicsCost();
    const long allocationsBefore = allocations.load();
    for (int frame = 0; frame < MEASURED_STEPS; ++frame)
        Engine::runFrame(Time::PHYSICS_STEP);
    const Engine::PhysicsCost after = Engine::physicsCost();
    const double steps = double(after.steps - before.steps);
    report(fmt::format("last wave {}, aliens alive", when), (aliveBefore + countAlive()) / 2.0, "");
    report(fmt::format("last wave {}, physics step", when),
           1000 * (after.processorSeconds - before.processorSeconds) / steps, "ms");
    report(fmt::format("last wave {}, allocations a frame", when),
           double(allocations.load() - allocationsBefore) / steps, "");
}

// The last wave at its worst: every alien and queen of its pools out at once, first on their way from the nests and
// then chewing at the perimeter. The allocations are those of whole frames, which hold one physics step each.
void measureLastWave() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "longwatch-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        Driver driver({.dataFolder = folder});
        driver.startCampaign(30);
        Game::INSTANCE->buildPhaseCompleteButtonClicked();
        driver.wait(1);
        std::vector<Ref<AlienNestScript>> nests;
        for (const Ref<SceneObject>& object : Scene::findAllTagged("AlienNest"))
            if (const Ref<AlienNestScript> nest = object->get<AlienNestScript>())
                nests.push_back(nest);
        launchAll(AlienPool::stackAliens, ALIEN_HEALTH, nests);
        launchAll(AlienQueenPool::stackAlienQueens, QUEEN_HEALTH, nests);
        driver.wait(5);

        measureSteps("on the way");
        driver.wait(60);
        measureSteps("at the perimeter");
    }
    std::filesystem::remove_all(folder);
}

const Section section("wave", measureLastWave);

} // namespace
} // namespace lw::Bench
