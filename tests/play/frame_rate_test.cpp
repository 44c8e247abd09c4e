#include "autoplay/autoplayer.h"
#include "support/play_test.h"

namespace lw {
namespace {

// The outcome of a wave must not hang on how often the screen is drawn: every frame rate steps the same physics.
class FrameRatePlay : public PlayTest, public testing::WithParamInterface<int> {
protected:
    FrameRatePlay() : PlayTest({.framesPerSecond = GetParam(), .firstScene = {}}) {}
};

TEST_P(FrameRatePlay, TheFirstWaveIsWon) {
    Autoplayer player(driver, {.firstWave = 1, .lastWave = 1, .retryLimit = 0});
    EXPECT_EQ(player.run(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRatePlay, testing::Values(20, 30, 60, 144));

} // namespace
} // namespace lw
