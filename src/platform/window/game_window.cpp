/*
 * Owns the SDL window and its OpenGL ES context and stands between them and the engine. Once a
 * frame, readEvents first brings the window in line with what the game has set in Screen and
 * InputField, then turns SDL's events into calls on Input, Screen and Device. Pointer positions go
 * through toScreen as fractions of the window, which makes them independent of the display's pixel
 * density.
 */
#include "platform/window/game_window.h"

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/ui/input_field.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace lw {
namespace {

constexpr Resolution SMALLEST_WINDOW{480, 320};
// On a display that is higher than this the window leaves room for the desktop.
constexpr int COMFORTABLE_HEIGHT = 720;
constexpr float SHARE_OF_DISPLAY = 0.85f;

// Must come right after the SDL call that failed, since SDL_GetError gives only the latest error.
[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void describeDisplay() {
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0)
        fail("no display is available");
    // Modes that cannot be read are left out, and if SDL cannot count them the list stays empty.
    std::vector<Resolution> modes;
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i)
        if (SDL_DisplayMode mode{}; SDL_GetDisplayMode(0, i, &mode) == 0)
            modes.push_back({mode.w, mode.h});
    Screen::describeDisplay({desktop.w, desktop.h}, std::move(modes));
}

// Needs describeDisplay to have run. A display 1080 high gives 0.85 of it, 918; one 800 high gives
// 720, as 720/800 is more than 0.85; one 600 high is filled, since the scale stops at 1.
Resolution firstWindowSize() {
    const Vec2 native = Screen::size();
    const float scale = std::min(1.0f, std::max(SHARE_OF_DISPLAY, COMFORTABLE_HEIGHT / native.y));
    return {roundToInt(native.x * scale), roundToInt(native.y * scale)};
}

void handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Ahead of the test for repeats, so that holding the key goes on deleting, while the keys
    // below act once for each press. SDL sends no text event for it.
    if (key == SDLK_BACKSPACE)
        Input::feedText("\b");
    if (event.repeat)
        return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
        Input::feedKey(KeyCode::Escape);
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        Input::feedKey(KeyCode::Enter);
    else if (key == SDLK_F11)
        Screen::setFullScreen(!Screen::isFullScreen());
}

} // namespace

GameWindow::GameWindow(const char* title) {
    try {
        open(title);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so what open had
        // made is given back here.
        close();
        throw;
    }
}

GameWindow::~GameWindow() {
    close();
}

void GameWindow::open(const char* title) {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    // Otherwise SDL would report a touch as a mouse press too, or the reverse, and one tap would
    // count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display is available");
    describeDisplay();

    // The attributes shape the window and the context, so they have to be set before either is
    // created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Resolution size = firstWindowSize();
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // One test below covers both failures: without a window there is no context either.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        fail("OpenGL ES 3 is not available");
    SDL_SetWindowMinimumSize(window, SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    // Sets the interval outright, since followTheGame only acts when the setting differs from the
    // member.
    SDL_GL_SetSwapInterval(hasVerticalSync);
    followTheGame();
}

// Also runs after an open that stopped half-way, so it tests each handle. The context goes before
// the window it draws to, and the video system last.
void GameWindow::close() {
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// What an event changes in Screen, such as F11, reaches the window at the next call.
void GameWindow::readEvents() {
    followTheGame();
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void GameWindow::present() {
    SDL_GL_SwapWindow(window);
}

Resolution GameWindow::pixelSize() const {
    Resolution size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

// Each exchange stores the game's setting and compares the old one with it, so SDL is called only
// on a change.
void GameWindow::followTheGame() {
    if (std::exchange(isFullScreen, Screen::isFullScreen()) != Screen::isFullScreen())
        SDL_SetWindowFullscreen(window, isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (std::exchange(hasVerticalSync, Screen::hasVerticalSync()) != Screen::hasVerticalSync())
        SDL_GL_SetSwapInterval(hasVerticalSync);
    // This is what raises a touch screen's keyboard.
    const bool wantsText = static_cast<bool>(InputField::focused());
    // Compared with SDL's own state, not with a stored copy, as text input may be on without a
    // call from here.
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE))
        wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
}

void GameWindow::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return Device::quit();
    case SDL_MOUSEMOTION:
        // Half a point is added to aim at the middle: x = 399 in a window 800 wide gives
        // 399.5/800.
        return Input::feedMouseMove(toScreen((Vec2(event.motion.x, event.motion.y) + 0.5f) / pointSize()));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The position goes first, so that the press lands where it was made even if no motion
            // came before it.
            Input::feedMouseMove(toScreen((Vec2(event.button.x, event.button.y) + 0.5f) / pointSize()));
            Input::feedMouseButton(event.type == SDL_MOUSEBUTTONDOWN);
        }
        return;
    case SDL_MOUSEWHEEL:
        return Input::feedWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event);
    case SDL_KEYDOWN:
        return handleKey(event.key);
    case SDL_TEXTINPUT:
        return Input::feedText(event.text.text);
    }
}

void GameWindow::handleFinger(const SDL_Event& event) {
    // A track pad's fingers are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL's finger ids have 64 bits; the lowest 31 are kept, which gives an int that is never
    // negative.
    const auto finger = static_cast<int>(event.tfinger.fingerId & INT32_MAX);
    // SDL already gives touches as fractions of the window, so they need no pointSize.
    const Vec2 position = toScreen({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN)
        Input::feedFingerDown(finger, position);
    else if (event.type == SDL_FINGERMOTION)
        Input::feedFingerMove(finger, position);
    else
        Input::feedFingerUp(finger);
}

// Scales the fraction to drawable pixels, the unit in which Screen is told the window's size.
Vec2 GameWindow::toScreen(Vec2 fraction) const {
    const Resolution pixels = pixelSize();
    return Screen::fromWindow(fraction * Vec2(pixels.width, pixels.height), pixels);
}

// The window's size in the units of mouse events, which can be fewer than its pixels on a dense
// display. At least 1 each way, so that dividing by it is defined.
Vec2 GameWindow::pointSize() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

} // namespace lw
