#pragma once

#include "platform/render/scene_renderer.h"
#include "platform/sound/sound_output.h"
#include "platform/window/game_window.h"

#include <chrono>
#include <optional>

namespace lw {

// Runs the engine in real time, with a window to be seen and touched in and, if wanted, with sound.
class WindowHost {
public:
    WindowHost(const char* title, bool withSound);

    // Reads the input, runs and shows one frame, and then waits as long as the frame rate's cap asks.
    void runFrame();

private:
    using Clock = std::chrono::steady_clock;

    void keepToFrameRate();

    GameWindow window;
    SceneRenderer renderer;
    std::optional<SoundOutput> sound;
    Clock::time_point frameStart = Clock::now();
    Clock::time_point nextFrameDue = frameStart;
};

} // namespace lw
