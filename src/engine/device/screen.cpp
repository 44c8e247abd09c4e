/*
 * Keeps the display's native size, the resolution that the game chose and the display settings,
 * and maps between that resolution and the host's window. The setters only record a wish, which
 * the host reads back.
 */
#include "engine/device/screen.h"

#include "engine/core/class_wide.h"

namespace lw::Screen {
namespace {

Resolution native{1280, 720};
LW_CLASS_WIDE(native);
Resolution chosen = native;
LW_CLASS_WIDE(chosen);
std::vector<Resolution> modes{native};
LW_CLASS_WIDE(modes);
bool fullScreen = false;
LW_CLASS_WIDE(fullScreen);
bool verticalSync = true;
LW_CLASS_WIDE(verticalSync);

} // namespace

int width() {
    return chosen.width;
}

int height() {
    return chosen.height;
}

Vec2 size() {
    return Vec2(chosen.width, chosen.height);
}

void setResolution(int width, int height) {
    if (std::min(width, height) > 0 && std::max(width, height) <= LONGEST_SIDE)
        chosen = {width, height};
}

Resolution nativeResolution() {
    return native;
}

const std::vector<Resolution>& displayModes() {
    return modes;
}

bool isFullScreen() {
    return fullScreen;
}

void setFullScreen(bool on) {
    fullScreen = on;
}

bool hasVerticalSync() {
    return verticalSync;
}

void setVerticalSync(bool on) {
    verticalSync = on;
}

void describeDisplay(Resolution nativeSize, std::vector<Resolution> displayModes) {
    chosen = native = nativeSize;
    modes = std::move(displayModes);
    // The native size is added even if the host left it out. Sorting then brings equal sizes
    // together, which std::unique needs to drop repeats.
    modes.push_back(native);
    std::ranges::sort(modes);
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
}

Viewport fitInto(Resolution window) {
    // The smaller scale lets both sides fit: 1280x720 in a 1600x1200 window scales by 1.25 to
    // 1600x900, with 150 rows free above and below.
    const Vec2 scales = Vec2(window.width, window.height) / size();
    const Vec2 fitted = size() * std::min(scales.x, scales.y);
    const int columns = std::max(1, roundToInt(fitted.x));
    const int rows = std::max(1, roundToInt(fitted.y));
    return {(window.width - columns) / 2, (window.height - rows) / 2, columns, rows};
}

Vec2 fromWindow(Vec2 point, Resolution window) {
    const Viewport view = fitInto(window);
    // The window counts y from the top and the game from the bottom. Points in the free borders
    // come out outside the screen's range.
    const Vec2 fromBottom{point.x, static_cast<float>(window.height) - point.y};
    return (fromBottom - Vec2(view.x, view.y)) / Vec2(view.width, view.height) * size();
}

} // namespace lw::Screen
