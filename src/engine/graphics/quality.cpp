/*
 * Holds one quality setting for the whole program and fills part of it from a table of four
 * levels.
 */
#include "engine/graphics/quality.h"

#include "engine/core/class_wide.h"

#include <algorithm>

namespace lw {
namespace {

struct Level {
    float detail;
    bool shadows;
    int shadowResolution;
    int antiAliasing;
};

constexpr std::array<Level, Quality::LEVEL_NAMES.size()> LEVELS{{
    {0.5f, false, 0, 0},
    {0.75f, true, 0, 0},
    {1, true, 1, 2},
    {2, true, 2, 4},
}};

} // namespace

namespace {

constinit Quality currentQuality;
LW_CLASS_WIDE(currentQuality);

} // namespace

Quality& Quality::current() {
    return currentQuality;
}

void Quality::setLevel(int newLevel) {
    // Levels out of range go to the nearest end, so -1 gives the first row and 9 the last.
    level = std::clamp(newLevel, 0, static_cast<int>(LEVELS.size()) - 1);
    const Level& chosen = LEVELS[level];
    detail = chosen.detail;
    shadows = chosen.shadows;
    shadowResolution = chosen.shadowResolution;
    antiAliasing = chosen.antiAliasing;
}

} // namespace lw
