#include "autoplay/autoplayer.h"
#include "support/play_test.h"

namespace lw {
namespace {

// The autoplayer is what shows the campaign winnable, so a change to its plan or to the game that breaks it shows here
// first, on the early waves and on another seed than the frame-rate tests'.
class AutoplayPlay : public PlayTest {
protected:
    AutoplayPlay() : PlayTest({.seed = 2}) {}
};

TEST_F(AutoplayPlay, ASteadyPlayerWinsTheFirstWavesInARow) {
    Autoplayer player(driver, {.firstWave = 1, .lastWave = 3, .retryLimit = 0});
    EXPECT_EQ(player.run(), 3);
}

// Standing still does not hold the rescue wave; and it ends in the failed window, not in a wave that never ends.
TEST_F(AutoplayPlay, APlayerWhoOnlyStartsTheWavesLosesTheSixth) {
    Autoplayer player(driver, {.firstWave = 6, .lastWave = 6, .idle = true, .retryLimit = 0});
    EXPECT_EQ(player.run(), 0);
    EXPECT_TRUE(driver.canTap("Retry wave"));
}

} // namespace
} // namespace lw
