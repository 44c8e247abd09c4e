/*
 * Starts a campaign, tutorial or benchmark directly, and answers an open picture picker. Each
 * start loads a staging scene, resets the selector's statics, writes the run's parameters and only
 * then loads the game scene, so that scene finds them in place.
 */
#include "drive/driver.h"

#include "engine/scene/scene.h"
#include "game/control/wave_table.h"
#include "game/frontend/performance.h"
#include "game/frontend/picture_gallery.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/screen_resolution.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/advice_windows.h"

#include <fmt/format.h>

// The commands that reach into the game instead of touching its screen.
namespace lw {

namespace {

// Not one of the game's own scenes.
constexpr int SCENE_STAGING = 100;

// Does what the launch and the menu do before any run.
void prepareForRun(Driver& driver) {
    // The object's name must match the path looked up below, whose result is used unchecked.
    Scene::define(SCENE_STAGING, [] {
        SceneObject& staging = SceneObject::create("SceneSelector");
        staging.add<StoreNativeScreenResolutionScript>();
        staging.add<SetSysSettingsBasedOnSysMemScript>();
        staging.add<SceneSelectorScript>();
    });
    driver.load(SCENE_STAGING);
    Scene::find<SceneSelectorScript>("/SceneSelector")->resetStatics();
}

// Returns once the step count differs from its value before the load. A frame need not bring a
// step, so it runs as many frames as that takes.
void enterGameScene(Driver& driver) {
    const std::uint64_t stepsBefore = driver.stats().steps;
    driver.load(SCENE_GAME);
    while (driver.stats().steps == stepsBefore)
        driver.runFrame();
}

} // namespace

// Both values are checked before anything is loaded, so a refused command leaves the current scene
// alone. Zero credits are accepted; without a wave the run starts at 1, and absent credits are
// passed on as absent.
void Driver::startCampaign(std::optional<int> wave, std::optional<int> credits) {
    if (wave && (*wave < 1 || *wave > WaveTable::LAST_WAVE))
        throw DriveError(fmt::format("the waves run from 1 to {}", WaveTable::LAST_WAVE));
    if (credits && *credits < 0)
        throw DriveError("credits cannot be negative");
    prepareForRun(*this);
    SurvivalStartGameParameters::firstWave = wave.value_or(1);
    SurvivalStartGameParameters::firstWaveCredits = credits;
    enterGameScene(*this);
}

void Driver::startTutorial() {
    prepareForRun(*this);
    SurvivalStartGameParameters::type = RunType::TUTORIAL;
    AdviceWindows::save_hasEverPlayedTutorial(true);
    enterGameScene(*this);
}

void Driver::startBenchmark() {
    prepareForRun(*this);
    SurvivalStartGameParameters::setTypeBenchmarking();
    enterGameScene(*this);
}

// As the player's tap on the file's tile, or on Cancel, would.
void Driver::pick(const std::optional<std::filesystem::path>& file) {
    if (!PictureGallery::isOpen())
        throw DriveError("no picture picker is open");
    // A folder is refused as well as a missing path, and the picker stays open for another try.
    if (file && !std::filesystem::is_regular_file(*file))
        throw DriveError(fmt::format("there is no file {}", file->string()));
    if (file)
        PictureGallery::choose(*file);
    else
        PictureGallery::cancel();
    // Gives the game a frame after the choice before the next command runs.
    runFrame();
}

} // namespace lw
