/*
 * Chooses first-run quality settings, counts and reports a benchmark run's frames, traces the
 * recent frame length and sets the frame rate target. The benchmark's result crosses scenes in
 * class-wide fields: the run zeroes the count at its start, the save copies count and duration and
 * raises a flag, and the notice lowers the flag as it shows them. The copy in the store holds the
 * count alone.
 */
#include "game/frontend/performance.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/saves/settings_string.h"
#include "game/saves/store_failure_notice.h"

#include <fmt/format.h>

#include <numeric>

namespace lw {

namespace {

using Settings = PrintScreenResolutionsScript;

constexpr int HIGH_PROFILE_MEGABYTES = 2000;
constexpr int HIGH_PROFILE_MEGAHERTZ = 2000;
constexpr int MEDIUM_EFFECTS_MEGABYTES = 1100;

constexpr float BENCHMARK_SECONDS = 60;
constexpr std::size_t MONITORED_FRAMES = 100;

std::string benchmarkAddress() {
    return SettingsString::plain(SettingsString::BENCHMARK_FILE, "XZX");
}

} // namespace

void SetSysSettingsBasedOnSysMemScript::start() {
    if (Settings::getHasEverCalibratedSettings())
        return;
    const int memory = Device::memoryMegabytes();
    // IOS counts as capable whatever its memory; elsewhere both limits must be met. So 3000
    // megabytes with a 1500 megahertz processor gets MED effects and draw distance 0, and 1000
    // megabytes gets MIN.
    const bool isCapable = DisplaySettings::BUILD_DEVICE == "IOS" ||
                           (memory >= HIGH_PROFILE_MEGABYTES && Device::processorMegahertz() >= HIGH_PROFILE_MEGAHERTZ);
    Settings::storeTerrainHasAdditionalBaseThemingEnabled(isCapable);
    Settings::storeWeatherEffectsEnabled(isCapable);
    Settings::storeBouldersInTerrainEnabled(isCapable);
    Settings::storeTerrainDrawDistanceValue(isCapable ? 2 : 0);
    Settings::storeBloodEffectsEnabled(isCapable);

    const char* reducedLevel = memory >= MEDIUM_EFFECTS_MEGABYTES ? "MED" : "MIN";
    const std::string level = isCapable ? "MAX" : reducedLevel;
    Settings::storeMapEffectsValue(level);
    Settings::storeDroneCameraEffectsValue(level);
    Settings::storeMarineHeadCamEffectsValue(level);
    // Set after the stores, so a start that fails among them calibrates again next time.
    Settings::setHasEverCalibratedSettings(true);
}

void benchmarkPerformanceScript::start() {
    // The count is class-wide, so a former run's frames would otherwise carry over.
    numberOfFramesProcessed = 0;
    gatheringStats = true;
    startTime = Time::now();
    completionTime = startTime + BENCHMARK_SECONDS;
}

void benchmarkPerformanceScript::frame() {
    if (!gatheringStats)
        return;
    ++numberOfFramesProcessed;
    // The count goes on for as long as the wave does; the countdown stops at nothing rather than run below zero.
    const int secondsLeft = roundToInt(completionTime - Time::now());
    if (benchMarkValue)
        benchMarkValue->setText(secondsLeft >= 0 ? std::to_string(secondsLeft) : "");
}

// A result that cannot be stored is still this run's, and the player is told that it was not kept; the run must
// still find its way back to the menu.
void benchmarkPerformanceScript::saveBenchmarkValue() {
    // Recorded before the store is tried, so a failed write does not cost the menu its result.
    framesOfLastRun = numberOfFramesProcessed;
    secondsOfLastRun = Time::now() - startTime;
    hasUnseenResult = true;
    wasLastRunStored = StoreFailureNotice::tryToStore("The benchmark's result",
                                                      [] { Store::save(benchmarkAddress(), numberOfFramesProcessed); });
}

int benchmarkPerformanceScript::retrieveBenchmarkValue() {
    return Store::loadOr(benchmarkAddress(), -1);
}

void BenchmarkResultNotice::start() {
    if (!benchmarkPerformanceScript::hasUnseenResult) {
        object().hide();
        return;
    }
    // Lowered at once, so the notice hides itself at its next start unless another run has ended.
    benchmarkPerformanceScript::hasUnseenResult = false;
    const int frames = benchmarkPerformanceScript::framesOfLastRun;
    const float seconds = benchmarkPerformanceScript::secondsOfLastRun;
    // 1800 frames in 60 s give 30.0; a run of no length gives 0 rather than a division by zero.
    const float perSecond = seconds > 0 ? float(frames) / seconds : 0;
    const std::string result =
        fmt::format("{} frames in {:.0f} s of play: {:.1f} a second.", frames, seconds, perSecond);
    // The scene that the run ended in took the store's notice with it, so the result says it instead.
    text->setText(benchmarkPerformanceScript::wasLastRunStored
                      ? result
                      : fmt::format("{}\n{}", result, StoreFailureNotice::TEXT));
}

void PerformanceMonitor::frame() {
    // Dropping the oldest before adding keeps at most 100 timings; until the queue is full, the
    // mean covers the frames seen so far.
    if (queueTimings.size() == MONITORED_FRAMES)
        queueTimings.pop_front();
    queueTimings.push_back(Time::frameTime());
    const float total = std::accumulate(queueTimings.begin(), queueTimings.end(), 0.0f);
    Log::trace("perf average [{}]", total / float(queueTimings.size()));
}

void TargetFrameRateScript::start() {
    Screen::setVerticalSync(false);
    Time::setTargetFrameRate(targetFrRate);
}

} // namespace lw
