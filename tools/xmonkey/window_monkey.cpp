#include "xmonkey/window_monkey.h"

#include "monkey/typed_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace lw {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The game's picture is this size, or fitted into the window at this aspect.
constexpr int PICTURE_WIDTH = 1280, PICTURE_HEIGHT = 720;
// A first start under the sanitizers can take this long to show a window.
constexpr Seconds WINDOW_WAIT{180};
// A main thread that has had no processor time for this long has hung.
constexpr Seconds HUNG{30};
// A picture that has not changed for this long, while the monkey plays, has frozen.
constexpr Seconds STILL{120};
constexpr Seconds PICTURE_LOOKS{10};
// A game whose window has closed has this long to end, as a slow build may take to save and end.
constexpr Seconds ENDING_WAIT{60};

// Where the controls are at 1280x720, as the driver's `controls` finds them: the front end's way into a campaign, and
// the battle screen's bars, panels, first tip and prompt.
constexpr std::array SPOTS{
    // Front end.
    WindowMonkey::Spot{"Skip", 1208, 34},
    WindowMonkey::Spot{"Campaign", 234, 270},
    WindowMonkey::Spot{"Sandbox", 234, 356},
    WindowMonkey::Spot{"Tutorial", 234, 442},
    WindowMonkey::Spot{"Manual", 138, 542},
    WindowMonkey::Spot{"Crew", 329, 542},
    WindowMonkey::Spot{"Settings (menu)", 138, 604},
    WindowMonkey::Spot{"Benchmark", 329, 604},
    WindowMonkey::Spot{"Back", 86, 38},
    WindowMonkey::Spot{"New game", 640, 476},
    // Battle screen.
    WindowMonkey::Spot{"Settings", 96, 690},
    WindowMonkey::Spot{"Equip", 262, 690},
    WindowMonkey::Spot{"Marines", 427, 690},
    WindowMonkey::Spot{"Maintenance", 593, 690},
    WindowMonkey::Spot{"Game", 759, 690},
    WindowMonkey::Spot{"Drone", 924, 690},
    WindowMonkey::Spot{"Radio log", 1220, 22},
    WindowMonkey::Spot{"MOVE", 86, 582},
    WindowMonkey::Spot{"Autopilot", 134, 534},
    WindowMonkey::Spot{"LOOK", 1194, 582},
    WindowMonkey::Spot{"Camera sliders", 1242, 534},
    WindowMonkey::Spot{"Altitude", 1236, 368},
    WindowMonkey::Spot{"Close", 872, 180},
    WindowMonkey::Spot{"Turn tips off", 436, 388},
    WindowMonkey::Spot{"Start wave", 640, 78},
    WindowMonkey::Spot{"Brandt", 640, 300},
};
const WindowMonkey::Spot& named(std::string_view name) {
    return *std::ranges::find(SPOTS, name, [](const WindowMonkey::Spot& spot) { return std::string_view(spot.name); });
}

constexpr WindowMonkey::Spot DRONE_VIEW{"Drone view", 1085, 690}, MAP_VIEW{"Map view", 1206, 690},
    FIELD_MIDDLE{"the field", 640, 330};

enum class Gesture {
    TapSpot,
    HoldSpot,
    TapAnywhere,
    HoldAnywhere,
    Drag,
    Wheel,
    SwitchView,
    MapToDrone,
    Escape,
    FullScreen,
    Resize,
    Type,
    Wait
};

// Weights, in the order above: the controls most, the view switches and the zooms that went before the crash in the
// battle weighted up, and the keys and resizes now and then.
constexpr std::array<double, 13> GESTURE_WEIGHTS{26, 5, 10, 4, 8, 12, 12, 4, 1, 1.5, 2, 1.5, 10};

} // namespace

WindowMonkey::WindowMonkey(Options chosen)
    : options(std::move(chosen)), dice(options.seed), display(options.display), began(Clock::now()) {}

WindowMonkey::~WindowMonkey() = default;

WindowMonkey::Report WindowMonkey::run() {
    std::filesystem::create_directories(options.dataFolder);
    startGame();
    if (options.mapToDroneSteps) {
        // The first time from the title; again a few seconds apart, while the wave is still near its quarter.
        for (int time = 0; time < options.repeats && !game->ending(); ++time) {
            ++report.steps;
            const bool played = playMapToDroneSteps(time == 0);
            watch();
            if (!played)
                break;
        }
    }
    while (!options.mapToDroneSteps && Clock::now() - began < options.duration &&
           (options.steps == 0 || report.steps < options.steps)) {
        ++report.steps;
        act();
        if (options.trace)
            fmt::print(stderr, "xmonkey: step {} t {:.1f}: {}\n", report.steps, Seconds(Clock::now() - began).count(),
                       lastAction);
        watch();
    }
    report.seconds = Seconds(Clock::now() - began).count();
    game.reset();
    return report;
}

void WindowMonkey::startGame() {
    ++report.starts;
    game = std::make_unique<GameProcess>(GameProcess::Options{.program = options.program,
                                                              .dataFolder = options.dataFolder,
                                                              .display = options.display,
                                                              .logFile = options.dataFolder / "game.log"});
    const Clock::time_point asked = Clock::now();
    std::optional<unsigned long> found;
    while (!(found = display.findWindow("Long Watch")) && !game->ending() && Clock::now() - asked < WINDOW_WAIT)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (!found) {
        find(game->ending() ? fmt::format("the game {} before its window showed", *game->ending()) : "no window showed",
             true);
        throw std::runtime_error("the game does not start");
    }
    window = *found;
    box = display.boxOf(window).value_or(display.screen());
    mainThreadRan = pictureChanged = Clock::now();
    mainThreadTime = {};
    toldOfStillPicture = false;
    // The first scene needs a moment before it takes input.
    pause(3);
}

void WindowMonkey::act() {
    std::discrete_distribution<int> gestures(GESTURE_WEIGHTS.begin(), GESTURE_WEIGHTS.end());
    std::uniform_real_distribution<double> unit(0, 1);
    if (const std::optional<WindowBox> now = display.boxOf(window))
        box = *now;
    switch (static_cast<Gesture>(gestures(dice))) {
    case Gesture::TapSpot:
        return tap(someSpot(), 0.08);
    case Gesture::HoldSpot:
        return tap(someSpot(), 0.6 + unit(dice));
    case Gesture::TapAnywhere:
        return tap(anywhere(), 0.08);
    case Gesture::HoldAnywhere:
        return tap(anywhere(), 0.3 + 2 * unit(dice));
    case Gesture::Drag: {
        const Spot from = anywhere(), to = anywhere();
        return drag(from, to, 0.1 + 1.5 * unit(dice));
    }
    case Gesture::Wheel: {
        // Mostly over the main view, where the map zooms.
        const Spot at = unit(dice) < 0.7 ? FIELD_MIDDLE : anywhere();
        return wheel(at, int(std::round(10 * unit(dice) - 5)));
    }
    case Gesture::SwitchView:
        return unit(dice) < 0.5 ? tap(DRONE_VIEW, 0.08) : tap(MAP_VIEW, 0.08);
    case Gesture::MapToDrone:
        static_cast<void>(playMapToDroneSteps(false));
        return;
    case Gesture::Escape:
        return pressKey("Escape");
    case Gesture::FullScreen:
        return pressKey("F11");
    case Gesture::Resize:
        return resize();
    case Gesture::Type:
        return type(TYPED_TEXTS[std::uniform_int_distribution<std::size_t>(0, TYPED_TEXTS.size() - 1)(dice)]);
    case Gesture::Wait: {
        const double seconds = unit(dice) < 0.85 ? 0.2 + 3 * unit(dice) : 10 + 30 * unit(dice);
        note(fmt::format("wait {:.1f}", seconds));
        return pause(seconds);
    }
    }
}

// The steps that went before the crash: the map, a zoom, a hold on a marine, a tap on the ground, the drone's view.
// From the title, it first plays into a campaign and a quarter of the way through wave 1.
bool WindowMonkey::playMapToDroneSteps(bool fromTheTitle) {
    std::uniform_real_distribution<double> unit(0, 1);
    if (fromTheTitle) {
        const double pace = options.pace;
        for (const char* name : {"Skip", "Campaign", "New game"}) {
            tap(named(name), 0.08);
            pause(4 * pace);
        }
        // The battle scene flies in, shows its first tip half a minute after the tap and then its amber prompt to
        // start the wave. Turning the tips off clears the tip; until it shows, that tap lands on the field.
        const auto giveUp = Clock::now() + Seconds(240 * pace);
        bool started = false;
        while (!started && Clock::now() < giveUp && !game->ending()) {
            if (isAmber(named("Start wave"))) {
                tap(named("Start wave"), 0.08);
                pause(1.5);
                started = !isAmber(named("Start wave"));
            } else {
                tap(named("Turn tips off"), 0.08);
                pause(3);
            }
        }
        if (!started) {
            find("the wave did not start: no prompt showed");
            return false;
        }
        // Wave 1 lasts about 170 s, and its completion reads a quarter after about 85.
        pause(85);
    }
    tap(MAP_VIEW, 0.08);
    pause(0.2 + unit(dice));
    wheel(FIELD_MIDDLE, 1 + int(4 * unit(dice)) * (unit(dice) < 0.5 ? -1 : 1));
    pause(0.1 + 0.5 * unit(dice));
    tap(named("Brandt"), 0.6 + unit(dice));
    pause(0.1 + 0.5 * unit(dice));
    tap({"the ground", 760 + int(300 * unit(dice)), 360 + int(200 * unit(dice))}, 0.08);
    pause(0.1 + 0.5 * unit(dice));
    if (fromTheTitle && !options.shot.empty())
        display.savePicture(options.shot);
    tap(DRONE_VIEW, 0.08);
    note("map, zoom, hold Brandt, tap the ground, drone view");
    pause(fromTheTitle ? 8 : 1);
    return true;
}

void WindowMonkey::tap(const Spot& spot, double seconds) {
    const auto [x, y] = onScreen(spot);
    display.moveTo(x, y);
    pause(0.03);
    display.button(1, true);
    pause(seconds);
    display.button(1, false);
    note(fmt::format("{} {} ({} {}) {:.2f}", seconds > 0.3 ? "hold" : "tap", spot.name, spot.x, spot.y, seconds));
}

void WindowMonkey::drag(const Spot& from, const Spot& to, double seconds) {
    const int moves = std::max(2, int(seconds * 30));
    display.moveTo(onScreen(from).first, onScreen(from).second);
    pause(0.03);
    display.button(1, true);
    for (int i = 1; i <= moves; ++i) {
        const double along = double(i) / moves;
        const Spot between{"", int(from.x + (to.x - from.x) * along), int(from.y + (to.y - from.y) * along)};
        const auto [x, y] = onScreen(between);
        display.moveTo(x, y);
        pause(seconds / moves);
    }
    display.button(1, false);
    note(fmt::format("drag {} {} to {} {} {:.2f}", from.x, from.y, to.x, to.y, seconds));
}

void WindowMonkey::wheel(const Spot& at, int notches) {
    const auto [x, y] = onScreen(at);
    display.moveTo(x, y);
    for (int i = 0; i < std::abs(notches); ++i) {
        // Buttons 4 and 5 are the wheel forward and back.
        display.button(notches > 0 ? 4 : 5, true);
        display.button(notches > 0 ? 4 : 5, false);
        pause(0.04);
    }
    note(fmt::format("wheel {} at {} ({} {})", notches, at.name, at.x, at.y));
}

void WindowMonkey::pressKey(const char* keysym) {
    display.key(keysym, true);
    pause(0.05);
    display.key(keysym, false);
    note(fmt::format("key {}", keysym));
    pause(0.5);
}

// Letters, digits and spaces, which every keyboard has.
void WindowMonkey::type(const std::string& text) {
    for (const char letter : text) {
        const bool plain =
            (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
        if (!plain && letter != ' ')
            continue;
        const std::string keysym = letter == ' ' ? "space" : std::string(1, char(std::tolower(letter)));
        display.key(keysym.c_str(), true);
        display.key(keysym.c_str(), false);
        pause(0.03);
    }
    note(fmt::format("type \"{}\"", text));
}

void WindowMonkey::resize() {
    std::uniform_real_distribution<double> unit(0, 1);
    const WindowBox screen = display.screen();
    int width = screen.width, height = screen.height;
    if (unit(dice) < 0.7) {
        width = 480 + int((screen.width - 480) * unit(dice));
        height = 320 + int((screen.height - 320) * unit(dice));
    }
    display.resize(window, width, height);
    note(fmt::format("resize {}x{}", width, height));
    pause(0.5);
}

void WindowMonkey::pause(double seconds) {
    std::this_thread::sleep_for(Seconds(seconds));
}

bool WindowMonkey::isAmber(const Spot& spot) {
    const auto [x, y] = onScreen(spot);
    const auto [red, green, blue] = display.colorAt(x, y);
    return red > 200 && green > 130 && green < 230 && blue < 130;
}

std::pair<int, int> WindowMonkey::onScreen(const Spot& spot) const {
    const double scale = std::min(double(box.width) / PICTURE_WIDTH, double(box.height) / PICTURE_HEIGHT);
    const double left = box.x + (box.width - PICTURE_WIDTH * scale) / 2;
    const double top = box.y + (box.height - PICTURE_HEIGHT * scale) / 2;
    return {int(left + spot.x * scale), int(top + spot.y * scale)};
}

WindowMonkey::Spot WindowMonkey::anywhere() {
    return {"anywhere", std::uniform_int_distribution(0, PICTURE_WIDTH - 1)(dice),
            std::uniform_int_distribution(0, PICTURE_HEIGHT - 1)(dice)};
}

const WindowMonkey::Spot& WindowMonkey::someSpot() {
    return SPOTS[std::uniform_int_distribution<std::size_t>(0, SPOTS.size() - 1)(dice)];
}

void WindowMonkey::watch() {
    for (const std::string& line : game->takeFaults())
        find(fmt::format("logged: {}", line));

    if (!game->ending() && !display.boxOf(window))
        awaitTheEnd();
    if (game->ending()) {
        // What it wrote as it died is still on its way through the pipe.
        pause(1);
        for (const std::string& line : game->takeFaults())
            find(fmt::format("logged: {}", line));
        if (!game->endedCleanly()) {
            ++report.crashes;
            find(fmt::format("the game {}", *game->ending()), true);
        } else if (options.trace) {
            fmt::print(stderr, "xmonkey: the game quit; starting it again\n");
        }
        if (!options.mapToDroneSteps)
            startGame();
        return;
    }

    const Clock::time_point now = Clock::now();
    if (const std::chrono::milliseconds ran = game->mainThreadTime(); ran > mainThreadTime) {
        mainThreadTime = ran;
        mainThreadRan = now;
    } else if (now - mainThreadRan > HUNG) {
        find(fmt::format("hang: the main thread has not run for {:.0f} s; aborting it for a backtrace",
                         Seconds(now - mainThreadRan).count()));
        game->kill(SIGABRT);
        mainThreadRan = now;
    }
    if (now - pictureChanged > PICTURE_LOOKS) {
        if (const std::uint64_t seen = display.pictureDigest(); seen != picture) {
            picture = seen;
            pictureChanged = now;
            toldOfStillPicture = false;
        } else if (now - pictureChanged > STILL && !toldOfStillPicture) {
            toldOfStillPicture = true;
            // A menu over a paused game may be still for long: the picture tells.
            const std::filesystem::path still = options.dataFolder / fmt::format("still-{}.ppm", report.steps);
            display.savePicture(still.string());
            find(fmt::format("hang: the picture has not changed for {:.0f} s; it is in {}",
                             Seconds(now - pictureChanged).count(), still.string()));
        }
    }
}

// A window that has gone means that the game is ending: it is given the time to end that a player would give it.
void WindowMonkey::awaitTheEnd() {
    if (options.trace)
        fmt::print(stderr, "xmonkey: the game's window has closed; waiting for the game to end\n");
    const Clock::time_point closed = Clock::now();
    while (!game->ending() && Clock::now() - closed < ENDING_WAIT)
        pause(0.2);
    if (game->ending())
        return;
    find(fmt::format("hang: the game has not ended {:.0f} s after its window closed; aborting it for a backtrace",
                     Seconds(Clock::now() - closed).count()));
    game->kill(SIGABRT);
    for (const Clock::time_point aborted = Clock::now(); !game->ending() && Clock::now() - aborted < ENDING_WAIT;)
        pause(0.2);
}

void WindowMonkey::find(const std::string& what, bool quoteLog) {
    ++report.findings;
    fmt::print("seed {} step {} t {:.0f}: {} (last action: {})\n", options.seed, report.steps,
               Seconds(Clock::now() - began).count(), what, lastAction);
    fmt::print("  replay: longwatch-xmonkey --seed {}{} --steps {} --trace\n", options.seed,
               options.mapToDroneSteps ? " --map-to-drone" : "", report.steps);
    if (quoteLog && game)
        for (const std::string& line : game->recentLines())
            fmt::print("  | {}\n", line);
    std::fflush(stdout);
}

void WindowMonkey::note(const std::string& action) {
    lastAction = action;
}

} // namespace lw
