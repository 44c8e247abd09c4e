/*
 * Turns a player's actions into input for the engine and runs the frames that take it in. A label
 * or path is first resolved to one press point; holds, presses, drags and pinches then all end in
 * Driver::touch, which lowers the fingers, moves them in even steps and lifts them. The wheel,
 * typing and escape feed their input and run a single frame. A target that cannot be resolved
 * throws before any input is fed.
 */
#include "drive/driver.h"
#include "engine/device/input.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/input_field.h"

#include <fmt/format.h>

#include <cctype>
#include <sstream>

namespace lw {
namespace {

constexpr float NARROWEST_PINCH = 120;

// In lower case, with one space after each word.
std::string comparable(std::string_view label) {
    std::istringstream words{std::string(label)};
    std::string result;
    for (std::string word; words >> word;)
        result += word + ' ';
    // The letter is taken as unsigned char because tolower is undefined for negative values, which
    // bytes outside ASCII can have.
    std::ranges::transform(result, result.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return result;
}

// A leading slash asks for an exact path; anything else is compared as a label, ignoring case and
// spacing, so "next  WAVE" finds "Next wave".
std::vector<Ui::VisibleControl> controlsCalled(std::string_view labelOrPath) {
    std::vector<Ui::VisibleControl> controls = Ui::visibleControls();
    std::erase_if(controls, [&](const Ui::VisibleControl& seen) {
        return labelOrPath.starts_with('/') ? seen.control->object().path() != labelOrPath
                                            : comparable(seen.control->label()) != comparable(labelOrPath);
    });
    return controls;
}

Vec2 pressPointOf(std::string_view labelOrPath) {
    std::vector<Ui::VisibleControl> controls = controlsCalled(labelOrPath);
    if (controls.empty())
        throw DriveError(fmt::format("no control \"{}\" is showing", labelOrPath));
    // Has to be read before the unreachable controls are erased, as it words the error below. With
    // several matches the last one decides.
    const bool isAvailable = controls.back().control->isInteractable();
    std::erase_if(controls, [](const Ui::VisibleControl& seen) { return !seen.isReachable; });
    if (controls.empty())
        throw DriveError(fmt::format("\"{}\" is {}", labelOrPath, isAvailable ? "covered" : "unavailable"));
    // Only reachable matches count here, so a covered control of the same name does not make a
    // label ambiguous.
    if (controls.size() > 1)
        throw DriveError(fmt::format("\"{}\" is ambiguous: it could be {} or {}", labelOrPath,
                                     controls[0].control->object().path(), controls[1].control->object().path()));
    return controls.front().pressPoint;
}

} // namespace

// True exactly when pressPointOf would find a point: no reachable match and two of them both give
// false.
bool Driver::canTap(std::string_view labelOrPath) const {
    return std::ranges::count(controlsCalled(labelOrPath), true, &Ui::VisibleControl::isReachable) == 1;
}

void Driver::hold(std::string_view labelOrPath, float seconds) {
    press(pressPointOf(labelOrPath), seconds);
}

void Driver::pressWorld(Vec3 point, float seconds) {
    const std::optional<Vec2> onScreen = toScreen(point);
    if (!onScreen)
        throw DriveError(fmt::format("the point at x {}, z {} is not on the screen", point.x, point.z));
    press(*onScreen, seconds);
}

void Driver::pressWorld(float x, float z, float seconds) {
    pressWorld({x, Terrain::groundHeight({x, 0, z}), z}, seconds);
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    touch({{from, to}}, seconds);
}

void Driver::pinch(float pixels, float seconds) {
    const Vec2 middle = Screen::size() * 0.5f;
    // The narrower end of the pinch is 120 pixels wide, whichever way it goes. For 200 the fingers
    // go from 120 to 320 pixels apart, for -200 from 320 to 120.
    const Vec2 before{(NARROWEST_PINCH + std::max(-pixels, 0.0f)) / 2, 0};
    const Vec2 after = before + Vec2(pixels / 2, 0);
    touch({{middle - before, middle - after}, {middle + before, middle + after}}, seconds);
}

void Driver::wheel(float notches) {
    Input::feedWheel(notches);
    runFrame();
}

void Driver::type(std::string_view text) {
    if (!InputField::focused())
        throw DriveError("no input field has the keyboard");
    // Selecting everything and feeding a backspace first makes the new text replace the old
    // instead of adding to it.
    InputField::focused()->selectAll();
    Input::feedText("\b");
    Input::feedText(text);
    runFrame();
}

void Driver::pressEscape() {
    Input::feedKey(KeyCode::Escape);
    runFrame();
}

void Driver::touch(const std::vector<Stroke>& fingers, float seconds) {
    const auto count = static_cast<int>(fingers.size());
    for (int finger = 0; finger < count; ++finger)
        Input::feedFingerDown(finger, fingers[finger].from);
    runFrame();

    // The frame that lowered the fingers counts towards the time: 0.7 s at 60 frames a second is
    // 42 frames, so 41 moves remain. At least one move is kept, so that a very short stroke still
    // reaches its end and progress never divides by zero.
    const int frames = std::max(1, roundToInt(static_cast<float>(seconds / frameSeconds())) - 1);
    for (int frame = 1; frame <= frames; ++frame) {
        const float progress = static_cast<float>(frame) / static_cast<float>(frames);
        // Fingers are numbered by their place in the list, as they were when lowered.
        for (int finger = 0; const auto& [from, to] : fingers)
            Input::feedFingerMove(finger++, from + (to - from) * progress);
        runFrame();
    }

    for (int finger = 0; finger < count; ++finger)
        Input::feedFingerUp(finger);
    // The first frame takes in the lift, the second is the one after it that callers are promised.
    runFrame();
    runFrame();
}

} // namespace lw
