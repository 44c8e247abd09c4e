#include "bench.h"
#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "engine/store/record_registry.h"
#include "game/control/game_settings_script.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/saves/unique_save_manager.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>

namespace lw::Bench {
namespace {

using Game = GameSettingsScript;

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
    Game::saveGame(UniqueSaveManager::slotSaveName(1));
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

void measureGame() {
    ScratchFolder folder;
    std::unique_ptr<Driver> driver;
    report(
        "start-up, content defined",
        wallMilliseconds(
            1,
            [&] { driver = std::make_unique<Driver>(Driver::Options{.dataFolder = folder.path(), .firstScene = {}}); }),
        "ms");
    report("game scene loaded, first time, new mission", wallMilliseconds(1, [&] { driver->startCampaign(1); }), "ms");
    report("save, wave 1", wallMilliseconds(10, saveSlotOne), "ms");

    // The last wave has the most to write and to rebuild: all its barriers, and its aliens once the fight is on.
    report("game scene loaded, new mission at wave 30", wallMilliseconds(1, [&] { driver->startCampaign(30); }), "ms");
    Game::INSTANCE->buildPhaseCompleteButtonClicked();
    driver->wait(60);
    report("records saved in combat, wave 30", double(liveRecordCount()), "records");
    report("save in combat, wave 30", wallMilliseconds(10, saveSlotOne), "ms");
    report("game scene loaded from that save", wallMilliseconds(1, [&] { loadSlotOne(*driver); }), "ms");
}

const Section section("game", measureGame);

} // namespace
} // namespace lw::Bench
