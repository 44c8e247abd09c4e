#pragma once

#include "engine/core/math.h"

#include <span>
#include <string>
#include <string_view>

namespace lw {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger on the screen. It is listed from the frame in which it lands to the one in which it lifts, never the same.
struct Touch {
    int finger = 0;
    Vec2 position{};
    // Since the frame before.
    Vec2 delta{};
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape, Enter };

} // namespace lw

// The mouse, the fingers and the keyboard as this frame sees them. Positions are pixels of the chosen resolution,
// from the bottom left. The first finger also drives the mouse's position and its button.
namespace lw::Input {

inline constexpr float WHEEL_PER_NOTCH = 0.25f;

[[nodiscard]] Vec2 mousePosition();
// The left button. A press is held for at least two frames, however quick the click was.
[[nodiscard]] bool mouseWentDown();
[[nodiscard]] bool isMouseHeld();
[[nodiscard]] bool mouseWentUp();
// This frame's turn of the wheel; forward is positive.
[[nodiscard]] float wheel();

// In the order in which they landed.
[[nodiscard]] std::span<const Touch> touches();
// Whether the mouse's position last came from a finger.
[[nodiscard]] bool isUsingTouch();

[[nodiscard]] bool wasPressed(KeyCode key);
// What was typed since the frame before, in UTF-8, with '\b' for a backspace.
[[nodiscard]] const std::string& typedText();

// For the host. Events wait in a queue, in order, and take effect in the frames that follow.
void feedMouseMove(Vec2 position);
void feedMouseButton(bool down);
void feedWheel(float notches);
void feedFingerDown(int finger, Vec2 position);
void feedFingerMove(int finger, Vec2 position);
void feedFingerUp(int finger);
void feedKey(KeyCode key);
void feedText(std::string_view text);

// For the engine.
void beginFrame();
void reset();

} // namespace lw::Input
