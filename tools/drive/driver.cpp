/*
 * Sets up the engine for a driver and moves simulated time forward. Waiting comes down to
 * Driver::runFrame, which adds each frame's length to secondsRun; the limits are measured against
 * that sum, so the speed of the machine plays no part. Pictures come from a studio that is made
 * once and then kept.
 */
#include "drive/driver.h"

#include "content/content.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "game/saves/data_files.h"
#include "platform/render/offscreen_context.h"

namespace lw {
namespace {

constexpr int UNCAPPED_FRAME_RATE = 60;
// Keeps rounding from adding a frame to a wait.
constexpr double TIME_SLACK = 1e-4;

} // namespace

// The renderer is declared after the context, so it is constructed later and destroyed first.
struct Driver::Studio {
    OffscreenContext context;
    SceneRenderer renderer;
};

// The argument has been moved from when the lock is taken, so the lock reads the member options,
// which is declared first and therefore ready.
Driver::Driver(Options chosen)
    : options(std::move(chosen)), dataFolderLock(options.dataFolder, isDataFileName), errorsAtStart(Log::errorCount()) {
    Store::setDataFolder(options.dataFolder);
    Screen::describeDisplay(options.display);
    Device::provide({.picturesFolder = options.dataFolder});
    Engine::reset(options.seed);
    defineContent();
    if (options.firstScene)
        load(*options.firstScene);
}

Driver::~Driver() {
    // Runs before the members are destroyed, so the data folder is still locked meanwhile.
    Engine::shutDown();
}

double Driver::frameSeconds() const {
    const int rate = options.framesPerSecond > 0 ? options.framesPerSecond : Time::targetFrameRate();
    return 1.0 / (rate > 0 ? rate : UNCAPPED_FRAME_RATE);
}

void Driver::runFrame() {
    const double seconds = frameSeconds();
    Engine::runFrame(seconds);
    secondsRun += seconds;
}

void Driver::wait(float seconds) {
    // Sixty additions of 1/60 may end just below 1; the slack still ends a wait of 1 s after 60
    // frames. Frames are never split, so a wait of 0.01 s takes a whole one.
    for (const double end = secondsRun + seconds - TIME_SLACK; secondsRun < end;)
        runFrame();
}

// The condition is tested before the first frame, so one that already holds returns 0, and once
// more after the last frame before the limit throws.
float Driver::until(const std::function<bool()>& condition, float limit, std::string_view what) {
    const double start = secondsRun;
    while (!condition()) {
        if (secondsRun >= start + limit - TIME_SLACK)
            throw DriveError(fmt::format("waited {} s in vain for {}", limit, what));
        runFrame();
    }
    return static_cast<float>(secondsRun - start);
}

float Driver::untilText(std::string_view text, float limit) {
    return until([&] { return sees(text); }, limit, fmt::format("the text \"{}\"", text));
}

float Driver::untilScene(int index, float limit) {
    return until([=] { return Scene::currentIndex() == index; }, limit, fmt::format("scene {}", index));
}

void Driver::load(int sceneIndex) {
    // Of several requests the first wins, so one of the game's own has to be out of the way.
    while (Scene::isLoading())
        runFrame();
    Scene::load(sceneIndex);
    runFrame();
}

Picture Driver::capture() {
    if (!studio)
        studio = std::make_unique<Studio>();
    return studio->renderer.capture({Screen::width(), Screen::height()});
}

// The capture makes the studio if there is none, so the pointer is set when the cost is read.
FrameCost Driver::shot(const std::filesystem::path& file) {
    replaceFile(std::filesystem::absolute(file), capture().encodePng());
    return studio->renderer.lastCost();
}

} // namespace lw
