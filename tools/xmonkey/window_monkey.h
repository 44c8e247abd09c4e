#pragma once

#include "xmonkey/game_process.h"
#include "xmonkey/x_display.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace lw {

// Plays the player's program at random in a real window, through real mouse and keyboard events sent by the X server:
// taps and holds on the places where the controls of the front end and the battle screen are at 1280x720, and anywhere
// else, drags, the wheel, the view buttons, the Escape and F11 keys, typing and window resizes, with pauses between.
// The view switches and the map's zooms are weighted up, and now and then it plays a quick run of them. It is blind:
// what it does depends on the seed alone, so that `--seed N --steps S --trace` plays the same actions again (the
// game's own timing and seed are the real program's).
//
// It reports a crash (with the fatal-signal report and what was logged before it), every fault that the game logs
// (an error, or a sanitizer's report), a main thread that has stopped running, and a picture that has stopped
// changing, each with the seed and the step; and starts the game again after each end, as a player would. A window
// that has gone means that the game is ending, and it is waited for.
class WindowMonkey {
public:
    struct Options {
        std::filesystem::path program;
        std::filesystem::path dataFolder;
        std::string display;
        std::uint64_t seed = 1;
        std::chrono::seconds duration{3600};
        std::uint64_t steps = 0;
        bool trace = false;
        // Plays the steps once, through real input, instead of at random: from the title to a quarter
        // through wave 1, the map view, a zoom, a hold on Brandt, a tap on the ground and the drone view.
        bool mapToDroneSteps = false;
        // How many times the steps are played in that game, a few seconds apart.
        int repeats = 1;
        // Stretches the waits on the way there, for a slow build.
        double pace = 1;
        // Where to keep a picture of the map just before the drone view is tapped, if anywhere.
        std::string shot;
    };

    struct Report {
        std::uint64_t steps = 0;
        std::uint64_t actions = 0;
        int findings = 0;
        int crashes = 0;
        int starts = 0;
        double seconds = 0;
    };

    explicit WindowMonkey(Options options);
    ~WindowMonkey();

    Report run();

    // A point of the game's picture at 1280x720, from the top left.
    struct Spot {
        const char* name;
        int x, y;
    };

private:
    void startGame();
    void act();
    // False if the wave never started.
    bool playMapToDroneSteps(bool fromTheTitle);
    void tap(const Spot& spot, double seconds);
    void drag(const Spot& from, const Spot& to, double seconds);
    void wheel(const Spot& at, int notches);
    void pressKey(const char* keysym);
    void type(const std::string& text);
    void resize();
    void pause(double seconds);
    // Where that point of the picture is on the X screen, with the picture fitted into the window as the game fits it.
    [[nodiscard]] std::pair<int, int> onScreen(const Spot& spot) const;
    // Whether the picture is amber there, as a prompt's button is.
    [[nodiscard]] bool isAmber(const Spot& spot);
    [[nodiscard]] Spot anywhere();
    [[nodiscard]] const Spot& someSpot();
    void watch();
    void awaitTheEnd();
    void find(const std::string& what, bool quoteLog = false);
    void note(const std::string& action);

    Options options;
    std::mt19937_64 dice;
    XDisplay display;
    std::unique_ptr<GameProcess> game;
    unsigned long window = 0;
    WindowBox box;
    Report report;
    std::string lastAction;
    std::chrono::steady_clock::time_point began;
    // For telling a hang: when the main thread last ran, and when the picture last changed.
    std::chrono::milliseconds mainThreadTime{};
    std::chrono::steady_clock::time_point mainThreadRan, pictureChanged;
    std::uint64_t picture = 0;
    bool toldOfStillPicture = false;
};

} // namespace lw
