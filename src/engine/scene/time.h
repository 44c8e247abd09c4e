#pragma once

#include <cstdint>

// The program's one clock, in seconds. It starts at 100, so that a time stamp of 0 means long ago, and runs on
// through scene changes.
namespace lw::Time {

inline constexpr float PHYSICS_STEP = 0.02f;
inline constexpr float TIMER_FRAME_TIME = 1.0f / 30;

// Inside a physics step, that step's own time.
[[nodiscard]] float now();
// PHYSICS_STEP inside a physics step, TIMER_FRAME_TIME inside a timer, and otherwise the length of this frame.
[[nodiscard]] float frameTime();

// The same two, untouched by the time scale.
[[nodiscard]] float unscaledNow();
[[nodiscard]] float unscaledFrameTime();
[[nodiscard]] float scale();
void setScale(float scale);

[[nodiscard]] std::uint64_t frameCount();
[[nodiscard]] std::uint64_t stepCount();

// The cap that whoever runs the frames keeps to.
[[nodiscard]] int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

} // namespace lw::Time
