#include "bench.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/record_registry.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/saves/unique_save_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace lw::Bench {
namespace {

// Wall-clock milliseconds, the mean of `calls` calls: a save waits for the disk, and a processor clock would not
// count that.
template <class Work>
double wallMilliseconds(int calls, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / calls;
}

void saveSlotOne() {
    SaveLinks::saveGame(UniqueSaveManager::slotSaveName(1));
}

// As the new-or-saved-game screen does it, up to the scene's first physics step.
void loadSlotOne(Driver& driver) {
    Scene::find<SceneSelectorScript>("/SceneSelector")->resetStatics();
    SurvivalStartGameParameters::setTypeSaveGameSlot(1);
    const std::uint64_t stepsBefore = driver.stats().steps;
    driver.load(SCENE_GAME);
    while (driver.stats().steps == stepsBefore)
        driver.runFrame();
}

std::size_t liveRecordCount() {
    return std::size_t(
        std::ranges::count_if(RecordRegistry::createdObjects(), [](const auto& record) { return bool(record); }));
}

// The program's own start: a fresh process of the driver, beside this one, until it has drawn the title's first frame
// with the real renderer and written it to a file. The median of several starts, each on a first run.
void measureStartup() {
    constexpr int STARTS = 5;
    std::error_code ignored;
    const std::filesystem::path driver =
        std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "longwatch-drive";
    setenv("LP_NUM_THREADS", "8", 0);
    std::array<double, STARTS> seconds{};
    for (double& start : seconds) {
        const ScratchFolder folder;
        const std::string command =
            fmt::format("echo 'shot {}' | exec '{}' --data-dir '{}' 2>/dev/null",
                        (folder.path() / "title.png").string(), driver.string(), folder.path().string());
        std::array<char, 256> reply{};
        const auto begun = std::chrono::steady_clock::now();
        std::FILE* process = popen(command.c_str(), "r");
        const bool answered = process && std::fgets(reply.data(), int(reply.size()), process) != nullptr;
        start = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        if (process)
            pclose(process);
        if (!answered || !std::string_view(reply.data()).starts_with(R"({"ok":true)"))
            Log::error("The driver did not start: {}", reply.data());
    }
    std::ranges::sort(seconds);
    report("startup", seconds[STARTS / 2], "s");
}

void measureGame() {
    measureStartup();
    ScratchFolder folder;
    std::unique_ptr<Driver> driver;
    report(
        "start-up, content defined",
        wallMilliseconds(
            1,
            [&] { driver = std::make_unique<Driver>(Driver::Options{.dataFolder = folder.path(), .firstScene = {}}); }),
        "ms");
    const double firstLoad = wallMilliseconds(1, [&] { driver->startCampaign(1); });
    report("game scene loaded, first time, new mission", firstLoad, "ms");
    report("save, wave 1", wallMilliseconds(10, saveSlotOne), "ms");

    // The last wave has the most to write and to rebuild: all its barriers, and its aliens once the fight is on.
    const double lastWaveLoad = wallMilliseconds(1, [&] { driver->startCampaign(30); });
    report("game scene loaded, new mission at wave 30", lastWaveLoad, "ms");
    RunState::buildPhaseCompleteButtonClicked();
    driver->wait(60);
    report("records saved in combat, wave 30", double(liveRecordCount()), "records");
    report("save in combat, wave 30", wallMilliseconds(10, saveSlotOne), "ms");
    const double savedLoad = wallMilliseconds(1, [&] { loadSlotOne(*driver); });
    report("game scene loaded from that save", savedLoad, "ms");
    report("scene_load", std::max({firstLoad, lastWaveLoad, savedLoad}) / 1000, "s");
}

const Section section("game", measureGame);

} // namespace
} // namespace lw::Bench
