/*
 * Drives the game with weighted random gestures and looks for trouble after each one. run()
 * repeats one cycle: act() draws a gesture and hands it to the driver, the game time it took is
 * added to the report, check() compares errors, credits and controls with what it saw before, and
 * restartIfQuitting() replaces the driver if the game is quitting. lastAction carries the
 * description of the gesture from act() to find(), which prints it with the finding. The draws
 * come from one generator, dice, so a seed gives the same gestures as long as the game answers
 * alike.
 */
#include "monkey/monkey.h"
#include "monkey/typed_texts.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/picture.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/input_field.h"
#include "game/frontend/picture_gallery.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace lw {
namespace {

// A screen whose controls have not changed for this long, while the monkey keeps touching it, has no way out.
constexpr double STUCK_SECONDS = 600;

// act() casts the drawn index straight to this type, so a new gesture needs a weight at the same
// position below. The weights add up to 92, which gives TapControl 40 chances in 92.
enum class Gesture { TapControl, HoldControl, Press, LongPress, Drag, Pinch, Wheel, Type, Pick, Back, Wait };

// Weights, in the order above: mostly the controls, as a player would, and the rest everywhere.
constexpr std::array<double, 11> GESTURE_WEIGHTS{40, 6, 10, 3, 8, 3, 3, 3, 3, 1, 12};

} // namespace

Monkey::Monkey(Options chosen) : options(std::move(chosen)), dice(options.seed) {
    std::filesystem::create_directories(options.dataFolder);
    // Something for the picture picker to offer, and something that only looks like a picture.
    picture = options.dataFolder / "monkey.png";
    replaceFile(picture, Picture(64, 48, {0.8f, 0.5f, 0.2f, 1}).encodePng());
    const std::string notAPicture = "PNG? not really";
    replaceFile(options.dataFolder / "broken.png",
                {reinterpret_cast<const std::uint8_t*>(notAPicture.data()), notAPicture.size()});
    driver = std::make_unique<Driver>(Driver::Options{.dataFolder = options.dataFolder, .seed = options.seed});
    if (options.firstWave)
        driver->startCampaign(*options.firstWave);
    // The log's count is a running total, so this base leaves errors from the start-up above out
    // of the findings.
    errorsSeen = Log::errorCount();
}

Monkey::~Monkey() = default;

Monkey::Report Monkey::run() {
    while (report.seconds < options.seconds && (options.steps == 0 || report.steps < options.steps)) {
        ++report.steps;
        // Read before the gesture, so that the time goes to the scene it began in, even if it
        // loads another.
        const int scene = Scene::currentIndex();
        const double before = Time::unscaledNow();
        try {
            act();
        } catch (const DriveError& refused) {
            // A control that went away between the look and the touch: a player's finger would have missed too.
            lastAction += fmt::format(" (refused: {})", refused.what());
        }
        if (options.trace)
            fmt::print(stderr, "monkey: step {} t {:.1f} scene {}: {}\n", report.steps, Time::unscaledNow(), scene,
                       lastAction);
        const double spent = std::max(Time::unscaledNow() - before, 0.0);
        report.seconds += spent;
        report.secondsInScene[scene] += spent;
        // Has to come before the restart, which takes a new error count as its base and would
        // swallow the errors of this step.
        check();
        restartIfQuitting();
    }
    return report;
}

void Monkey::act() {
    std::discrete_distribution<int> gestures(GESTURE_WEIGHTS.begin(), GESTURE_WEIGHTS.end());
    std::uniform_real_distribution<float> unit(0, 1);
    switch (static_cast<Gesture>(gestures(dice))) {
    case Gesture::TapControl:
        return tapSomeControl(Driver::TAP_SECONDS);
    case Gesture::HoldControl:
        return tapSomeControl(Driver::HOLD_SECONDS + unit(dice));
    case Gesture::Press: {
        const Vec2 point = somePoint();
        lastAction = fmt::format("press {:.0f} {:.0f}", point.x, point.y);
        return driver->press(point, Driver::TAP_SECONDS);
    }
    case Gesture::LongPress: {
        const Vec2 point = somePoint();
        const float seconds = 0.3f + 2 * unit(dice);
        lastAction = fmt::format("press {:.0f} {:.0f} {:.2f}", point.x, point.y, seconds);
        return driver->press(point, seconds);
    }
    case Gesture::Drag: {
        const Vec2 from = somePoint(), to = somePoint();
        const float seconds = 0.1f + 1.5f * unit(dice);
        lastAction = fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", from.x, from.y, to.x, to.y, seconds);
        return driver->drag(from, to, seconds);
    }
    case Gesture::Pinch: {
        const float pixels = 600 * unit(dice) - 300, seconds = 0.2f + unit(dice);
        lastAction = fmt::format("pinch {:.0f} {:.2f}", pixels, seconds);
        return driver->pinch(pixels, seconds);
    }
    case Gesture::Wheel: {
        // Whole notches from -4 to 4: a draw of 0.9 gives 3.2, rounded to 3.
        const float notches = std::round(8 * unit(dice) - 4);
        lastAction = fmt::format("wheel {:.0f}", notches);
        return driver->wheel(notches);
    }
    case Gesture::Type: {
        // With no focused field there is nowhere to type, so the turn goes to a tap, which may
        // focus one.
        if (!InputField::focused())
            return tapSomeControl(Driver::TAP_SECONDS);
        const std::string text =
            TYPED_TEXTS[std::uniform_int_distribution<std::size_t>(0, TYPED_TEXTS.size() - 1)(dice)];
        lastAction = fmt::format("type \"{}\"", text);
        return driver->type(text);
    }
    case Gesture::Pick: {
        if (!PictureGallery::isOpen())
            return tapSomeControl(Driver::TAP_SECONDS);
        // 0 cancels, 1 picks the real picture and 2 the file that merely has a picture's name.
        const int choice = std::uniform_int_distribution(0, 2)(dice);
        const std::optional<std::filesystem::path> file =
            choice == 0 ? std::nullopt : std::optional(choice == 1 ? picture : options.dataFolder / "broken.png");
        lastAction = fmt::format("pick {}", file ? file->filename().string() : "cancel");
        return driver->pick(file);
    }
    case Gesture::Back:
        lastAction = "back";
        return driver->pressEscape();
    case Gesture::Wait: {
        // Mostly short, now and then long enough for a wave to move on.
        const float seconds = unit(dice) < 0.8f ? 0.2f + 3 * unit(dice) : 10 + 50 * unit(dice);
        lastAction = fmt::format("wait {:.1f}", seconds);
        return driver->wait(seconds);
    }
    }
}

void Monkey::tapSomeControl(float seconds) {
    const std::vector<Driver::SeenControl> controls = driver->controls();
    if (controls.empty()) {
        lastAction = "wait 0.5 (no controls)";
        return driver->wait(0.5f);
    }
    const Driver::SeenControl& control =
        controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(dice)];
    // Set before the touch, because run() appends the driver's refusal to it.
    lastAction =
        fmt::format("{} {} \"{}\"", seconds > Driver::TAP_SECONDS ? "hold" : "tap", control.path, control.label);
    driver->hold(control.path, seconds);
}

Vec2 Monkey::somePoint() {
    std::uniform_real_distribution<float> across(0, static_cast<float>(Screen::width()));
    std::uniform_real_distribution<float> up(0, static_cast<float>(Screen::height()));
    // Braces fix the order of the two draws, x first; as function arguments they could swap
    // between compilers and break replay by seed.
    return {across(dice), up(dice)};
}

void Monkey::check() {
    if (const int errors = Log::errorCount(); errors > errorsSeen) {
        // One finding a step, however many errors it logged: a count going from 2 to 5 gives one
        // finding of 3 errors.
        find(fmt::format("{} error(s) logged", errors - errorsSeen));
        errorsSeen = errors;
    }
    if (const std::optional<std::string> wrong = credits.look())
        find(*wrong);
    checkForAWayOut();
}

void Monkey::checkForAWayOut() {
    std::vector<std::string> paths;
    for (const Driver::SeenControl& control : driver->controls())
        paths.push_back(control.path);
    // Sorted so that the same controls in another order still make the same screen.
    std::ranges::sort(paths);
    std::string screen = fmt::format("{}:{}", Scene::currentIndex(), fmt::join(paths, ","));
    const double now = report.seconds;
    if (screen != lastScreen) {
        lastScreen = std::move(screen);
        screenSince = now;
        toldOfStuckScreen = false;
    } else if (now - screenSince > STUCK_SECONDS && !toldOfStuckScreen) {
        // Told once for each stretch without change. A screen first seen at 100 s is reported at
        // the first check past 700 s.
        toldOfStuckScreen = true;
        find(fmt::format("no way out: scene {} has shown the same {} control(s) for {:.0f} s", Scene::currentIndex(),
                         paths.size(), now - screenSince));
    }
}

// A tap on the settings' Quit ends the program; the monkey starts it again on the same data, as a player would.
void Monkey::restartIfQuitting() {
    if (!Device::isQuitting())
        return;
    ++report.restarts;
    // The old driver is gone before the new one is built; the assignment alone would have both
    // alive for a moment.
    driver.reset();
    driver = std::make_unique<Driver>(Driver::Options{.dataFolder = options.dataFolder, .seed = options.seed});
    errorsSeen = Log::errorCount();
    // A screen's string has at least a colon in it and so never equals an empty one, which makes
    // the next check start the clock again.
    lastScreen.clear();
}

void Monkey::find(const std::string& what) {
    ++report.findings;
    fmt::print("seed {} step {} t {:.1f} scene {}: {} (last action: {})\n", options.seed, report.steps, report.seconds,
               Scene::currentIndex(), what, lastAction);
    // Sent out at once, so that the finding is not lost in the buffer if a later step crashes.
    std::fflush(stdout);
}

} // namespace lw
