#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

struct _XDisplay;

namespace lw {

// A window's place on the X screen, in pixels from the top left.
struct WindowBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A connection to an X server that finds the game's window and sends it real input through the XTest extension, as a
// mouse and a keyboard would: the events reach the game through the server, its queue and SDL, as a player's do.
// An error that the server sends ends nothing (X errors other than a window that has gone are told on standard error).
class XDisplay {
public:
    // Throws std::runtime_error when the display cannot be opened or lacks XTest.
    explicit XDisplay(const std::string& name);
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    ~XDisplay();

    // The top-level window of that title, if one is mapped.
    [[nodiscard]] std::optional<unsigned long> findWindow(const std::string& title) const;
    // Where the window is, unless it has gone. A call on a window that has gone does nothing.
    [[nodiscard]] std::optional<WindowBox> boxOf(unsigned long window) const;
    [[nodiscard]] WindowBox screen() const;

    // Points are in pixels of the screen.
    void moveTo(int x, int y);
    void button(unsigned button, bool down);
    void key(const char* keysym, bool down);
    void resize(unsigned long window, int width, int height);
    // A digest of the screen's pixels, which changes whenever what shows does.
    [[nodiscard]] std::uint64_t pictureDigest();
    // The red, green and blue of a pixel of the screen, 0 to 255.
    [[nodiscard]] std::array<int, 3> colorAt(int x, int y);
    // The screen as a binary PPM file.
    void savePicture(const std::string& file);

private:
    void flush();

    _XDisplay* display;
};

} // namespace lw
