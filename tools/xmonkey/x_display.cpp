/*
 * Turns calls on one X connection into window searches, synthetic input and reads of the root
 * window's pixels. Requests that send input or resize are flushed at once, since Xlib would
 * otherwise hold them in its buffer until a later call. Reads of the screen copy an image from the
 * server, take what they need and free it on the way out. A request that fails reaches the error
 * handler set in the constructor, and the method then returns an empty, zero or black result, or
 * does nothing.
 */
#include "xmonkey/x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace lw {
namespace {

// The game's window goes whenever the game ends, often between a search's finding it and asking of it, so an error
// ends no call: the call that met it fails, as XGetWindowAttributes then returns zero, and the rest go on. Xlib's own
// handler would end the program. A window that has gone is what the caller looks for; any other error is told.
int goOnAfter(Display* display, XErrorEvent* error) {
    if (error->error_code != BadWindow) {
        std::array<char, 256> text{};
        XGetErrorText(display, error->error_code, text.data(), int(text.size()));
        std::fprintf(stderr, "xmonkey: X error %s for request %d.%d\n", text.data(), error->request_code,
                     error->minor_code);
    }
    // Xlib ignores this value; it is returning at all that lets the program go on.
    return 0;
}

} // namespace

XDisplay::XDisplay(const std::string& name) : display(XOpenDisplay(name.c_str())) {
    if (!display)
        throw std::runtime_error(fmt::format("cannot open the X display {}", name));
    // The handler belongs to the whole process, not to this connection.
    XSetErrorHandler(goOnAfter);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        XCloseDisplay(display);
        throw std::runtime_error(fmt::format("the X display {} has no XTest extension", name));
    }
}

XDisplay::~XDisplay() {
    XCloseDisplay(display);
}

std::optional<unsigned long> XDisplay::findWindow(const std::string& title) const {
    // Depth first from the root: a window is tested before its children, and the first match ends
    // the search.
    const std::function<std::optional<Window>(Window)> search = [&](Window window) -> std::optional<Window> {
        XWindowAttributes attributes{};
        if (char* name = nullptr; XFetchName(display, window, &name) && name) {
            const bool found = title == name;
            XFree(name);
            if (found && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
                return window;
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        // A window that went after its parent listed it ends only its own branch; the search goes
        // on with its siblings.
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return std::nullopt;
        std::optional<Window> found;
        for (unsigned i = 0; i < count && !found; ++i)
            found = search(children[i]);
        if (children)
            XFree(children);
        return found;
    };
    return search(DefaultRootWindow(display));
}

std::optional<WindowBox> XDisplay::boxOf(unsigned long window) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return std::nullopt;
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a window manager's
    // frame, so the window's own corner is translated to the root: at 0,0 inside a frame at 100,50
    // it gives 100,50.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return WindowBox{x, y, attributes.width, attributes.height};
}

WindowBox XDisplay::screen() const {
    const int number = DefaultScreen(display);
    return {0, 0, DisplayWidth(display, number), DisplayHeight(display, number)};
}

void XDisplay::moveTo(int x, int y) {
    // Screen -1 means the one that the pointer is on.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    flush();
}

void XDisplay::button(unsigned button, bool down) {
    XTestFakeButtonEvent(display, button, down, CurrentTime);
    flush();
}

void XDisplay::key(const char* keysym, bool down) {
    const KeySym symbol = XStringToKeysym(keysym);
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    // An unknown name, or a symbol that no key carries, sends nothing. Only the key itself is
    // sent, so a symbol that needs Shift needs the caller to hold Shift.
    if (code == 0)
        return;
    XTestFakeKeyEvent(display, code, down, CurrentTime);
    flush();
}

void XDisplay::resize(unsigned long window, int width, int height) {
    XResizeWindow(display, window, unsigned(width), unsigned(height));
    flush();
}

// Zero stands for a picture that could not be read. At 1280x720 the digest takes in 320 by 180
// pixels, and their order counts, as each is mixed in before the multiplication, which wraps at 64
// bits.
std::uint64_t XDisplay::pictureDigest() {
    const WindowBox whole = screen();
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, unsigned(whole.width), unsigned(whole.height),
                              AllPlanes, ZPixmap);
    if (!image)
        return 0;
    // Every fourth pixel of every fourth row is enough to see a picture move.
    std::uint64_t digest = 14695981039346656037u;
    for (int y = 0; y < whole.height; y += 4)
        for (int x = 0; x < whole.width; x += 4)
            digest = (digest ^ XGetPixel(image, x, y)) * 1099511628211u;
    XDestroyImage(image);
    return digest;
}

std::array<int, 3> XDisplay::colorAt(int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return {};
    // Red is taken from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, so 0xFFBF00 gives
    // 255, 191, 0. A failed read gives 0, 0, 0, the same as a black pixel.
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return {int(pixel >> 16 & 255), int(pixel >> 8 & 255), int(pixel & 255)};
}

void XDisplay::savePicture(const std::string& file) {
    const WindowBox whole = screen();
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, unsigned(whole.width), unsigned(whole.height),
                              AllPlanes, ZPixmap);
    if (!image)
        return;
    // Opened only once the image is in hand, so a failed read leaves an earlier file as it was.
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << whole.width << ' ' << whole.height << "\n255\n";
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            out.put(char(pixel >> 16 & 255)).put(char(pixel >> 8 & 255)).put(char(pixel & 255));
        }
    XDestroyImage(image);
}

void XDisplay::flush() {
    XFlush(display);
}

} // namespace lw
