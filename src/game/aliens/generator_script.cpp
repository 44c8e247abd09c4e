/*
 * Sends pooled aliens and queens out of a nest. A named timer ticks at the current period, and a
 * tick launches an alien if combat is running, no pause applies and the count is under the cap.
 * Queens come from a routine instead, which begins after a delay and goes on until the wave's
 * number is out. Both ways fill a fresh record and launch it from the generator's position, with
 * the generator's parent passed along.
 */
#include "game/aliens/generator_script.h"

#include "engine/core/random.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_pool.h"
#include "game/control/run_state.h"
#include "game/control/wave_parameters.h"
#include "game/saves/xenomorph_definition.h"

namespace lw {

namespace {

constexpr int ALIEN_HEALTH = 30;
constexpr int ARMOUR_HEALTH = 200;
constexpr int QUEEN_HEALTH = 300;

// How far from its generator a new alien may go before it looks about.
constexpr float NEST_SCATTER_RADIUS = 40;

void startAt(XenomorphDefinition& record, Vec3 point) {
    record.positionX = point.x;
    record.positionZ = point.z;
    record.avoidsObstacles = false;
}

void scatter(XenomorphDefinition& record, float radius) {
    const Vec2 offset = Random::play().insideUnitCircle() * radius;
    record.spawningPositionX = offset.x;
    record.spawningPositionZ = offset.y;
}

} // namespace

void GeneratorScript::start() {
    changeTimeFrequencyTo(timeFrequency);
}

void GeneratorScript::changeTimeFrequencyTo(float timeFreq) {
    timeFrequency = timeFreq;
    // Without this the old timer would go on beside the new one. The next tick comes a full new
    // period from now.
    cancelTimer("generate");
    every(timeFrequency, timeFrequency, "generate", &GeneratorScript::generate);
}

void GeneratorScript::generate() {
    // setIsDead raises a flag and no more, so the timer ends at the first tick that finds it
    // raised.
    if (isDead)
        cancelTimer("generate");
    else if (RunState::isCombatRunning() && !(isPausable && isPaused) && countGenerated < generationCap)
        launchAlien();
}

void GeneratorScript::launchAlien() {
    // With an empty pool the count stays as it is, and the next tick tries again.
    const Ref<SceneObject> alien = AlienPool::take();
    if (!alien)
        return;

    XenomorphDefinition record;
    startAt(record, position());
    record.health = ALIEN_HEALTH;
    record.isNestGuard = isGeneratingNestGuards;
    record.hasArmour = Random::play().value() < WaveParameters::ratioOfArmouredXenos;
    record.armourHealth = record.hasArmour ? ARMOUR_HEALTH : 0;
    // A generator of guards must have its parentNestScript set; one of ordinary aliens may go
    // without, and then does not scatter them.
    if (isGeneratingNestGuards)
        record.victimTarget = parentNestScript->lastMarineWhoFiredGunAtNest;
    else if (parentNestScript && !parentNestScript->marinesInVicinity)
        scatter(record, NEST_SCATTER_RADIUS);

    AlienScriptCache::retrieve(alien)->launch(record, object().parent(), position());
    countGenerated += 1;
    RegisteredXenos::registerXeno(alien);
}

void AlienQueenGenerator::start() {
    if (WaveParameters::countQueensInEachNest > 0)
        after(WaveParameters::queenSpawnFrequency, "launchQueens", [this] { startRoutine(launchQueensLogic()); });
}

Routine AlienQueenGenerator::launchQueensLogic() {
    while (countAlienQueensSpawned < WaveParameters::countQueensInEachNest) {
        const Ref<AlienNestScript> nest = AlienNestScriptCache::retrieve(object().parent());
        if ((nest && nest->isDead) || RunState::hasPlayStopped)
            co_return;
        // An empty pool is tried again after a second. The count rises with a real launch only, so
        // the nest still gets its full number.
        co_await waitSeconds(launchQueen() ? WaveParameters::queenSpawnFrequency : 1);
    }
}

bool AlienQueenGenerator::launchQueen() {
    const Ref<SceneObject> queen = AlienQueenPool::take();
    if (!queen)
        return false;
    XenomorphDefinition record;
    startAt(record, position());
    record.health = QUEEN_HEALTH;
    AlienScriptCache::retrieve(queen)->launch(record, object().parent(), position());
    ++countAlienQueensSpawned;
    return true;
}

} // namespace lw
