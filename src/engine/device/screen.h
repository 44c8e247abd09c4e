#pragma once

#include "engine/core/math.h"

#include <vector>

namespace lw {

struct Resolution {
    int width = 0;
    int height = 0;

    auto operator<=>(const Resolution&) const = default;
};

// A rectangle of a window's pixels, from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace lw

// The game sees the resolution that it chose. The host fits that into its window or the full screen, and never
// changes the display's mode.
namespace lw::Screen {

// The chosen resolution: the native one until another is chosen.
[[nodiscard]] int width();
[[nodiscard]] int height();
[[nodiscard]] Vec2 size();
// The longest side of a resolution that is not absurd.
inline constexpr int LONGEST_SIDE = 16384;

// Takes effect at once. A size that is not positive, or is absurd, is ignored.
void setResolution(int width, int height);

[[nodiscard]] Resolution nativeResolution();
// Smallest first, each size once.
[[nodiscard]] const std::vector<Resolution>& displayModes();

[[nodiscard]] bool isFullScreen();
void setFullScreen(bool on);
[[nodiscard]] bool hasVerticalSync();
void setVerticalSync(bool on);

// For the host. Describing the display also chooses its native resolution.
void describeDisplay(Resolution native, std::vector<Resolution> modes = {});
// The largest centred rectangle of the chosen aspect within a window of that size.
[[nodiscard]] Viewport fitInto(Resolution window);
// From a point of such a window, counted from its top left, to the game's screen coordinates.
[[nodiscard]] Vec2 fromWindow(Vec2 point, Resolution window);

} // namespace lw::Screen
