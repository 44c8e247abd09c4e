/*
 * Builds an alien nest by hand, with its generators, health bar and shell parts, then hits it and
 * lets simulated time pass to see how health, bounty, queens and guards follow. The later tests
 * turn to the eight sectors round the main base: which one a place falls in, and how a structure's
 * score spreads over them. Pools and wave parameters are class-wide, so a test sets those it needs
 * before it lets time run.
 */
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/defensive_sector_monitor.h"
#include "game/aliens/generator_script.h"
#include "game/base/object_placement_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/control/wave_parameters.h"
#include "support/skirmish_test.h"

namespace lw {

class NestTest : public SkirmishTest {
protected:
    NestTest() {
        const auto part = [&] { return Ref(nest->object().addChild("part")); };
        nest->alienGenerator = part();
        nest->generator = nest->alienGenerator->add<GeneratorScript>();
        nest->underAttackGuardsGenerator = part();
        guards = nest->underAttackGuardsGenerator->add<GeneratorScript>();
        guards->parentNestScript = nest;
        // The guards' generator starts out paused, so a guard that appears later shows that the
        // nest set it going.
        guards->isGeneratingNestGuards = guards->isPausable = guards->isPaused = true;
        part()->add<AlienQueenGenerator>();

        nest->healthBarLabel = part();
        bar = nest->healthBarLabel->add<TextMesh>();
        nest->nestIsVisible = nest->missileSensitive = nest->marineInVicinityDetector = part();
        std::ranges::generate(nest->nestShellSections, part);
        std::ranges::generate(nest->nestShellSectionsInner, part);
        std::ranges::generate(nest->nestFire, part);
        std::ranges::generate(nest->nestExplosions, part);
    }

    // Initialised before the constructor's body runs, which is why the body can already hang parts
    // on it.
    Ref<AlienNestScript> nest = SceneObject::create("nest").add<AlienNestScript>();
    Ref<GeneratorScript> guards;
    Ref<TextMesh> bar;
};

TEST_F(NestTest, AHeavyHitBeforeSetUpCountsAndShows) {
    nest->inflictDamage(850);
    runSeconds(2);
    EXPECT_EQ(nest->health, 150);
    // 150 of 1000 is 15 per cent, which lights two of the ten places.
    EXPECT_EQ(bar->text(), "H 1100000000");
}

TEST_F(NestTest, ADeadNestPaysOnceAndThenShowsAndLaunchesNothing) {
    WaveParameters::countQueensInEachNest = 3;
    WaveParameters::queenSpawnFrequency = 2;
    AlienQueenPool::initializeWithSize(3);
    nest->marinesInVicinity = true;
    runSeconds(3);
    // The fourth hit uses up the 1000 health; the fifth and sixth strike a dead nest and must
    // neither pay nor count again.
    for (int hit = 0; hit < 6; ++hit)
        nest->inflictDamage(250);
    runSeconds(10);

    EXPECT_EQ(CreditsAndTallies::creditBalance, 2000);
    EXPECT_EQ(CreditsAndTallies::countNestsDestroyedInCurrentWave, 1);
    EXPECT_FALSE(nest->healthBarLabel->isActiveSelf());
    // One queen left in the first three seconds. Ten more seconds would have been time for the
    // other two, had the nest lived.
    EXPECT_EQ(AlienQueenPool::stackAlienQueens.size(), 2u);
}

TEST_F(NestTest, AGuardThatComesHomeGoesBackToThePool) {
    AlienPool::initializeWithSize(1);
    guards->generationCap = 1;
    nest->marinesInVicinity = true;
    nest->inflictDamage(1);
    runSeconds(8);
    EXPECT_EQ(AlienPool::stackAliens.size(), 0u);

    nest->marinesInVicinity = false;
    runSeconds(10);
    EXPECT_EQ(AlienPool::stackAliens.size(), 1u);
    EXPECT_EQ(guards->countGenerated, 0);
    // Guards stay out of the wave's tally of hostiles, even though one was sent out here.
    EXPECT_EQ(CreditsAndTallies::countHostilesDispatchedDuringWave, 0);
}

TEST_F(NestTest, ASandboxSetsHealthAndBounty) {
    RunState::isSandBoxGame = true;
    WaveParameters::waveNestStartHealth = 2000;
    WaveParameters::waveNestDestructionReward = 77;
    // No frame has run yet, so the first hit itself must take up the wave's 2000 health. It leaves
    // 1, and the next hit kills.
    nest->inflictDamage(1999);
    EXPECT_FALSE(nest->isDead);
    nest->inflictDamage(1);
    EXPECT_EQ(CreditsAndTallies::creditBalance, 1077);
}

using SectorTest = EngineTest;

// A structure of a hand-edited save may stand nowhere at all; its score must still land in one of the sectors.
TEST_F(SectorTest, APlaceThatIsNotANumberIsInTheLastSector) {
    SceneLinks::mainBaseBuilding = SceneObject::create("baseBuilding1", {100, 0, 100});
    EXPECT_EQ(DefensiveSectorMonitor::whichSector({100, 0, 100}), 8);
    EXPECT_EQ(DefensiveSectorMonitor::whichSector({std::numeric_limits<float>::quiet_NaN(), 0, 100}), 8);
}

TEST_F(SectorTest, ScoresSpillOverButAreTakenBackFromOneSectorOnly) {
    using Monitor = DefensiveSectorMonitor;
    SceneLinks::mainBaseBuilding = SceneObject::create("baseBuilding1", {100, 0, 100});
    // Sectors count from negative x round by negative z, and a place on a border belongs to the
    // lower number: a quarter turn is still 2 and a half turn still 4. Straight along negative x
    // is the end of the full turn, hence 8.
    EXPECT_EQ(Monitor::whichSector({50, 0, 100}), 8);
    EXPECT_EQ(Monitor::whichSector({50, 0, 99}), 1);
    EXPECT_EQ(Monitor::whichSector({100, 0, 50}), 2);
    EXPECT_EQ(Monitor::whichSector({150, 0, 100}), 4);

    auto& monitor = SceneObject::create("monitor").add<Monitor>();
    SceneObject& gun = SceneObject::create("gun", {50, 0, 99});
    gun.add<ObjectPlacementScript>().defensiveScore = 11;
    Monitor::registerDefensiveScoreForObject(gun);
    // Registering alone does not change the order; the monitor works it out again as frames run.
    EXPECT_EQ(monitor.leastDefendedSectorsInOrder(), (Monitor::Sectors{1, 2, 3, 4, 5, 6, 7, 8}));
    runFrames(10);
    EXPECT_EQ(monitor.leastDefendedSectorsInOrder(), (Monitor::Sectors{3, 4, 5, 6, 7, 2, 8, 1}));
    Monitor::decrementDefensiveScoreForObject(gun);
    // The 11 points went to sector 1, with half, rounded down to 5, to each neighbour, 8 and 2.
    // Taking the gun back clears only its own sector.
    EXPECT_EQ(Monitor::defensiveScores, (Monitor::Sectors{0, 5, 0, 0, 0, 0, 0, 5}));
}

} // namespace lw
