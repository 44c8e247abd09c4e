#include "battle.h"
#include "bench.h"
#include "drive/driver.h"
#include "engine/scene/time.h"
#include "game/control/run_state.h"
#include "game/control/wave_table.h"

#include <fstream>
#include <string>

// The program's memory with no drawing: its peak over the whole campaign and the last wave at its worst, and whether
// a wave played again after all the others needs more than it did the first time.
namespace lw::Bench {
namespace {

constexpr int REPLAYED_WAVE = 5;
constexpr float REPLAYED_SECONDS = 120;
// A wave's fight is cut off there, if it has not ended by then.
constexpr float LONGEST_FIGHT_SECONDS = 240;
constexpr float LOOK_SECONDS = 5;
constexpr float LAST_WAVE_SECONDS = 60;

// A field of /proc/self/status, such as "VmRSS", in megabytes.
double megabytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

bool hasEnded(const Driver& driver) {
    return driver.canTap("Next wave") || driver.canTap("Retry wave") || driver.canTap("Meet the rescue");
}

// Started afresh as the driver's short cut does, with no orders for the squad, until the wave ends or the time is up.
void fight(Driver& driver, int wave, float seconds) {
    driver.startCampaign(wave);
    RunState::buildPhaseCompleteButtonClicked();
    for (float fought = 0; fought < seconds && !hasEnded(driver); fought += LOOK_SECONDS)
        driver.wait(LOOK_SECONDS);
}

void measureMemory() {
    const ScratchFolder folder;
    Driver driver({.dataFolder = folder.path()});
    fight(driver, REPLAYED_WAVE, REPLAYED_SECONDS);
    const double first = megabytesOf("VmRSS");
    for (int wave = 1; wave <= WaveTable::LAST_WAVE; ++wave)
        fight(driver, wave, LONGEST_FIGHT_SECONDS);
    fight(driver, REPLAYED_WAVE, REPLAYED_SECONDS);
    const double again = megabytesOf("VmRSS");
    report("wave5_resident_first", first, "MB");
    report("wave5_resident_after_campaign", again, "MB");
    report("wave5_resident_growth", 100 * (again - first) / first, "%");

    startLastWave(driver);
    driver.wait(LAST_WAVE_SECONDS);
    report("peak_memory", megabytesOf("VmHWM"), "MB");
}

const Section section("memory", measureMemory);

} // namespace
} // namespace lw::Bench
