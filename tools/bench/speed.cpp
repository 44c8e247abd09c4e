#include "battle.h"
#include "bench.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <array>
#include <vector>

// How much faster than real time the last wave runs with no drawing, and how its cost grows with the aliens.
namespace lw::Bench {
namespace {

// The scenes' cap.
constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr double MEASURED_SECONDS = 60;
constexpr double SCALING_SECONDS = 10;
constexpr int SCALE = 10;
constexpr int SCALING_ROUNDS = 5;

struct Run {
    // The processor time of each frame.
    std::vector<double> frames;

    [[nodiscard]] double total() const {
        double sum = 0;
        for (const double frame : frames)
            sum += frame;
        return sum;
    }
    [[nodiscard]] double percentile(double fraction) const {
        std::vector<double> sorted = frames;
        std::ranges::sort(sorted);
        return sorted[std::min(sorted.size() - 1, std::size_t(fraction * double(sorted.size())))];
    }
};

Run play(double seconds) {
    Run run;
    for (double played = 0; played < seconds; played += FRAME_SECONDS) {
        const double start = threadProcessorSeconds();
        Engine::runFrame(FRAME_SECONDS);
        run.frames.push_back(threadProcessorSeconds() - start);
    }
    return run;
}

void measureLastWave() {
    const ScratchFolder folder;
    Driver driver({.dataFolder = folder.path()});
    startLastWave(driver);
    const int aliveAtStart = countAliensAlive();
    const Run run = play(MEASURED_SECONDS);
    report("wave30_aliens_alive", (aliveAtStart + countAliensAlive()) / 2.0, "aliens");
    report("wave30_structures", countStructures(), "structures");
    report("wave30_speed", MEASURED_SECONDS / run.total(), "times real time");
    report("wave30_p99_frame", 1000 * run.percentile(0.99), "ms");
}

double costOfLastWave(int poolScale) {
    const ScratchFolder folder;
    Driver driver({.dataFolder = folder.path()});
    startLastWave(driver, poolScale);
    return play(SCALING_SECONDS).total();
}

// Rounds of each in turn, as the load of a shared machine changes, and the median of their ratios. Ten times the aliens
// do not fit in the processor's caches, so this figure suffers most from other programs.
void measureScaling() {
    std::array<double, SCALING_ROUNDS> ratios{};
    for (double& ratio : ratios) {
        const double once = costOfLastWave(1);
        ratio = costOfLastWave(SCALE) / once;
    }
    std::ranges::sort(ratios);
    report("scaling_10x", ratios[SCALING_ROUNDS / 2], "times the cost");
}

const Section speed("speed", [] {
    measureLastWave();
    measureScaling();
});

} // namespace
} // namespace lw::Bench
