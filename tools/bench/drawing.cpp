#include "battle.h"
#include "bench.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "game/control/run_state.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/scene_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

// Frames a second with the real renderer, as a player's window draws them: the frame's game, then its picture. They
// are counted by the wall clock, since the renderer's own threads do much of the work; a busy machine lowers them.
namespace lw::Bench {
namespace {

constexpr Resolution SIZE{1280, 720};
constexpr int WARM_UP_FRAMES = 10;
constexpr int FRAMES_A_ROUND = 20;
constexpr int ROUNDS = 5;
constexpr float WAVE_ONE_FIGHT_SECONDS = 40;

struct Drawing {
    OffscreenContext context{SIZE};
    SceneRenderer renderer;

    // Each frame holds as much of the game as a frame at that rate would.
    FrameCost drawFrame(double framesPerSecond) {
        Engine::runFrame(1 / framesPerSecond);
        return renderer.drawAndPresent(SIZE, [&] { context.present(); });
    }

    void measure(std::string_view name, double framesPerSecond) {
        for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
            drawFrame(framesPerSecond);
        std::array<double, ROUNDS> rates{};
        FrameCost most;
        const double mainThreadBefore = threadProcessorSeconds();
        const double allThreadsBefore = processProcessorSeconds();
        for (double& rate : rates) {
            const auto start = std::chrono::steady_clock::now();
            for (int frame = 0; frame < FRAMES_A_ROUND; ++frame) {
                const FrameCost cost = drawFrame(framesPerSecond);
                most.drawCalls = std::max(most.drawCalls, cost.drawCalls);
                most.triangles = std::max(most.triangles, cost.triangles);
            }
            rate = FRAMES_A_ROUND / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        constexpr double FRAMES = ROUNDS * FRAMES_A_ROUND;
        std::ranges::sort(rates);
        report(fmt::format("{}_fps", name), rates[ROUNDS / 2], "frames a second");
        // What a machine with no other load would spend: the main thread must do its part alone.
        report(fmt::format("{}_main_thread_frame", name), 1000 * (threadProcessorSeconds() - mainThreadBefore) / FRAMES,
               "ms of processor time");
        report(fmt::format("{}_all_threads_frame", name),
               1000 * (processProcessorSeconds() - allThreadsBefore) / FRAMES, "ms of processor time");
        report(fmt::format("{}_draw_calls", name), most.drawCalls, "calls");
        report(fmt::format("{}_triangles", name), most.triangles, "triangles");
    }
};

void setCameraEffects(const std::string& level) {
    PrintScreenResolutionsScript::storeDroneCameraEffectsValue(level);
    PrintScreenResolutionsScript::storeMarineHeadCamEffectsValue(level);
    PrintScreenResolutionsScript::storeMapEffectsValue(level);
}

// Wave 1 with every effect on, as the first run sets them on a capable machine, and the last wave at its worst with
// the camera effects at their least.
void measureDrawing() {
    // The software renderer's threads, one to a core of the eight that the figures are quoted for.
    setenv("LP_NUM_THREADS", "8", 0);
    const ScratchFolder folder;
    Driver driver({.dataFolder = folder.path(), .display = SIZE});
    Drawing drawing;

    driver.startCampaign(1);
    RunState::buildPhaseCompleteButtonClicked();
    driver.wait(WAVE_ONE_FIGHT_SECONDS);
    drawing.measure("wave1", 30);

    setCameraEffects("MIN");
    startLastWave(driver);
    drawing.measure("wave30", 20);
}

const Section section("drawing", measureDrawing);

} // namespace
} // namespace lw::Bench
