#pragma once

#include "engine/device/screen.h"

struct SDL_Window;
union SDL_Event;

namespace lw {

// The resizable window with its OpenGL ES 3 context. It describes the display to Screen, follows what the game asks
// of Screen, and feeds Input. Throws std::runtime_error when there is no display or no such context.
class GameWindow {
public:
    explicit GameWindow(const char* title);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // Closing the window asks Device to quit.
    void readEvents();
    void present();
    [[nodiscard]] Resolution pixelSize() const;

private:
    void open(const char* title);
    void close();
    void followTheGame();
    void handle(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    // From fractions of the window, counted from its top left.
    [[nodiscard]] Vec2 toScreen(Vec2 fraction) const;
    [[nodiscard]] Vec2 pointSize() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool isFullScreen = false;
    bool hasVerticalSync = false;
};

} // namespace lw
