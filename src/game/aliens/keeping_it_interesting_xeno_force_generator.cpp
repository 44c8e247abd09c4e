/*
 * Shares the spawning out among the nests by how well their sectors are defended. A timer starts a
 * routine that walks the ranking from the least defended sector on and gives the nests a growing
 * spawn period, until the wave's number of running nests is reached; the rest are paused. The
 * table of nests is static, and a sector with no nest registered is passed over.
 */
#include "game/aliens/keeping_it_interesting_xeno_force_generator.h"

#include "game/aliens/alien_nest_script.h"
#include "game/aliens/generator_script.h"
#include "game/control/run_state.h"
#include "game/control/wave_parameters.h"

namespace lw {

namespace {

using Director = KeepingItInterestingXenoForceGenerator;

// Seconds between two aliens of the first nest in the ranking, and how many more for each nest after it.
constexpr float FASTEST_INTERVAL = 0.5f;
constexpr float INTERVAL_PER_RANK = 2;
constexpr float PAUSED_INTERVAL = 100;

} // namespace

void Director::resetStatics() {
    DefensiveSectorMonitor::resetStatics();
    sectorsToNests = {};
}

void Director::registerNestForSector(int sector, Ref<AlienNestScript> nest) {
    // Sectors count from 1 and the array from 0, and at() throws for a number outside the range.
    if (!sectorsToNests.at(sector - 1))
        sectorsToNests[sector - 1] = nest;
}

void Director::registerDefensiveScoreForObject(Ref<SceneObject> structure) {
    DefensiveSectorMonitor::registerDefensiveScoreForObject(structure);
}

void Director::start() {
    every(15, 45, "prioritiseNestsInLeastDefendedSectors", &Director::prioritiseNestsInLeastDefendedSectors);
}

void Director::prioritiseNestsInLeastDefendedSectors() {
    if (RunState::isCombatRunning())
        startRoutine(prioritiseNestsInLeastDefendedSectorsRoutine());
}

Routine Director::prioritiseNestsInLeastDefendedSectorsRoutine() {
    const DefensiveSectorMonitor::Sectors ranking = defensiveSectorMonitor->leastDefendedSectorsInOrder();
    int runningCount = 0;
    for (const int sector : ranking) {
        // One sector a frame. The nest is looked up after the wait, so that the entry is current.
        co_await nextFrame();
        const Ref<AlienNestScript> nest = sectorsToNests[sector - 1];
        if (!nest || !nest->generator)
            continue;
        GeneratorScript& generator = *nest->generator;
        generator.isPaused = runningCount >= WaveParameters::waveNestCountStatic || !generator.object().isActive();
        // If three nests may run, the first three get 0.5, 2.5 and 4.5 seconds and a fourth is
        // paused. A missing or inactive generator uses up no rank.
        if (generator.isPaused)
            generator.timeFrequency = PAUSED_INTERVAL;
        else
            generator.changeTimeFrequencyTo(FASTEST_INTERVAL + INTERVAL_PER_RANK * float(runningCount++));
    }
}

} // namespace lw
