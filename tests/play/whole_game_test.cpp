/*
 * Checks two promises about a game as a whole: the same seed and input give the same digest, and a
 * crater survives a new load of the game scene. The fights run on drivers of their own, not
 * through the play fixture.
 */
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/terrain/terrain.h"
#include "game/marines/terrain_deformer.h"
#include "support/play_test.h"
#include "support/temporary_folder.h"

namespace lw {
namespace {

// The first half minute of a first wave's fight, after the taps a player would make, with a picture taken of it now
// and then or not.
std::uint64_t digestOfAFight(std::uint64_t seed, bool withShots = false) {
    // Each run has a new folder, so nothing stored by one fight reaches the next. Declared before
    // the driver, it also outlives it.
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.path(), .seed = seed, .firstScene = {}});
    driver.startCampaign();
    driver.untilText("Close", 30);
    driver.tap("Close");
    driver.untilText("Start wave", 10);
    driver.tap("Start wave");
    for (int part = 0; part < 6; ++part) {
        driver.wait(5);
        if (withShots)
            driver.shot(folder.path() / "fight.png");
    }
    EXPECT_EQ(Time::targetFrameRate(), 60);
    return driver.stats().digest;
}

TEST(WholeGameTest, TheSeedAndTheInputDecideTheGame) {
    const int errorsBefore = Log::errorCount();
    const std::uint64_t first = digestOfAFight(1);
    EXPECT_EQ(digestOfAFight(1), first);
    EXPECT_EQ(digestOfAFight(1, true), first);
    // Another seed must change the digest, or the equal ones above would prove nothing.
    EXPECT_NE(digestOfAFight(2), first);
    EXPECT_EQ(Log::errorCount(), errorsBefore);
}

class CraterPlay : public PlayTest {
protected:
    CraterPlay() : PlayTest({.firstScene = {}}) {}
};

TEST_F(CraterPlay, CratersOutliveAReloadOfTheGameScene) {
    const Vec3 impact{600, 0, 700};
    driver.startCampaign();
    const float before = Terrain::groundHeight(impact);
    Scene::find<TerrainDeformer>("/Terrain")->craterAt(Terrain::onGround(impact));
    const float dug = Terrain::groundHeight(impact);
    // The crater must be clearly dug, so that the equality after the reload cannot hold on
    // untouched ground.
    EXPECT_LT(dug, before - 0.1f);

    driver.startCampaign();
    EXPECT_EQ(Terrain::groundHeight(impact), dug);
}

} // namespace
} // namespace lw
