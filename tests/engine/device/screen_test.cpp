/*
 * Describes a display, picks a resolution and checks how it is letterboxed and how window points
 * map back to it.
 */
#include "engine/device/screen.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

TEST(Screen, TheChosenResolutionIsFittedIntoTheWindowAndTheDisplayStaysAsItIs) {
    // The doubled 800 by 600 is listed once, and the modes come back smallest first.
    Screen::describeDisplay({1920, 1080}, {{1920, 1080}, {800, 600}, {800, 600}});
    Screen::setResolution(800, 600);
    Screen::setResolution(-1, -1);
    EXPECT_EQ(Screen::size(), Vec2(800, 600));
    EXPECT_EQ(Screen::nativeResolution(), (Resolution{1920, 1080}));
    EXPECT_EQ(Screen::displayModes(), (std::vector<Resolution>{{800, 600}, {1920, 1080}}));

    // The smaller scale wins, 1200 / 600 = 2, leaving 400 spare pixels, 200 on either side.
    const Viewport wide = Screen::fitInto({2000, 1200});
    EXPECT_EQ(std::tuple(wide.x, wide.y, wide.width, wide.height), std::tuple(200, 0, 1600, 1200));
    EXPECT_EQ(Screen::fromWindow({200, 1200}, {2000, 1200}), Vec2(0, 0));
    EXPECT_EQ(Screen::fromWindow({1800, 0}, {2000, 1200}), Vec2(800, 600));
    EXPECT_EQ(Screen::fromWindow({100, 350}, {400, 700}), Vec2(200, 300));
    Screen::describeDisplay({1280, 720});
}

} // namespace
} // namespace lw
