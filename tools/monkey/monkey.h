#pragma once

#include "drive/driver.h"
#include "monkey/credit_watch.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace lw {

// Plays the game at random through the driver's gestures alone: taps, holds and presses on the controls that show and
// anywhere else, drags, pinches, the wheel, typing, the picture picker and the back key, with pauses between them. It
// watches for logged errors, for credits that rise with no event that earns them, and for a screen that offers no
// way out, and prints each finding with the seed and the step, so that `--seed N --steps S --trace` replays it.
class Monkey {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::uint64_t seed = 1;
        // Game time to play; the run also ends after `steps` actions, if that comes first.
        double seconds = 3600;
        std::uint64_t steps = 0;
        // Prints every action to standard error.
        bool trace = false;
        // Starts at this wave of the campaign, by the driver's short cut, instead of at the title.
        std::optional<int> firstWave;
    };

    struct Report {
        std::uint64_t steps = 0;
        double seconds = 0;
        int findings = 0;
        int restarts = 0;
        // Game seconds spent in each scene, by build index.
        std::map<int, double> secondsInScene;
    };

    explicit Monkey(Options options);
    ~Monkey();

    Report run();

private:
    void act();
    void tapSomeControl(float seconds);
    [[nodiscard]] Vec2 somePoint();
    void check();
    void checkForAWayOut();
    void restartIfQuitting();
    void find(const std::string& what);

    Options options;
    std::mt19937_64 dice;
    std::unique_ptr<Driver> driver;
    Report report;
    std::string lastAction;
    std::filesystem::path picture;
    int errorsSeen = 0;
    CreditWatch credits;

    // What showed when the screen last changed: the scene and its controls' paths, and the game time then.
    std::string lastScreen;
    double screenSince = 0;
    bool toldOfStuckScreen = false;
};

} // namespace lw
