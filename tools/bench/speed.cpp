#include "battle.h"
#include "bench.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/scene/time.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

// How much faster than real time the last wave runs with no drawing, and how its cost grows with the aliens.
namespace lw::Bench {
namespace {

// The scenes' cap.
constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr double MEASURED_SECONDS = 60;
constexpr double SCALING_SECONDS = 20;
constexpr int SCALE = 10;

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
    const int aliveAtStart = countAliensAlive();
    const Run run = play(SCALING_SECONDS);
    report(fmt::format("wave30_aliens_alive_at_{}x", poolScale), (aliveAtStart + countAliensAlive()) / 2.0, "aliens");
    return run.total();
}

const Section speed("speed", [] {
    measureLastWave();
    const double once = costOfLastWave(1);
    report("scaling_10x", costOfLastWave(SCALE) / once, "times the cost");
});

} // namespace
} // namespace lw::Bench
