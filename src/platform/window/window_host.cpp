#include "platform/window/window_host.h"

#include "engine/engine.h"
#include "engine/scene/time.h"

#include <thread>
#include <utility>

namespace lw {

WindowHost::WindowHost(const char* title, bool withSound) : window(title) {
    if (withSound)
        sound.emplace();
}

void WindowHost::runFrame() {
    window.readEvents();
    const Clock::time_point now = Clock::now();
    Engine::runFrame(std::chrono::duration<double>(now - std::exchange(frameStart, now)).count());
    if (sound)
        sound->update();
    renderer.drawAndPresent(window.pixelSize(), [&] { window.present(); });
    keepToFrameRate();
}

// Frames are due at a steady cadence, but time that is lost is not made up for.
void WindowHost::keepToFrameRate() {
    if (Time::targetFrameRate() <= 0)
        return;
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / Time::targetFrameRate();
    nextFrameDue = std::max(nextFrameDue + period, Clock::now());
    std::this_thread::sleep_until(nextFrameDue);
}

} // namespace lw
