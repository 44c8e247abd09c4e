/*
 * Turns the events that the host feeds at any moment into one steady picture of the input per
 * frame. The feed functions only queue; beginFrame() clears what belonged to the last frame and
 * applies events from the front until one has to wait. A waiting event also holds back everything
 * behind it, which keeps the order intact. The queries read the shared state and change nothing.
 */
#include "engine/device/input.h"

#include "engine/core/class_wide.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace lw::Input {
namespace {

// The game ignores the first frame of a press.
constexpr std::uint64_t SHORTEST_PRESS_FRAMES = 2;

// One queued event. Only the fields that its kind uses are filled in, and the rest keep their
// defaults.
struct Event {
    enum Kind { MouseMove, MouseDown, MouseUp, Wheel, FingerDown, FingerMove, FingerUp, KeyPress, Typing };

    Kind kind;
    int finger = 0;
    Vec2 position{};
    float notches = 0;
    KeyCode key = KeyCode::Escape;
    std::string text;
};

struct State {
    std::deque<Event> queue;
    std::uint64_t frame = 0;

    // Outside the screen until the first mouse move or leading finger gives a position.
    Vec2 mouse{-1};
    bool isHeld = false;
    bool wentDown = false;
    bool wentUp = false;
    std::uint64_t pressFrame = 0;
    float wheel = 0;

    std::vector<Touch> touches;
    // The frame in which each finger landed, kept until it lifts, so that mustWait() can tell how
    // long the touch has lasted.
    std::map<int, std::uint64_t> landingFrames;
    // The finger that stands in for the mouse.
    std::optional<int> leadingFinger;
    bool usingTouch = false;

    std::vector<KeyCode> keys;
    std::string typed;
} state;
LW_CLASS_WIDE(state);

Touch* findTouch(int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

// Repeats of the current state are ignored, so the went-down and went-up flags mark real changes
// only.
void setButton(bool down) {
    if (down == state.isHeld)
        return;
    state.isHeld = down;
    (down ? state.wentDown : state.wentUp) = true;
    if (down)
        state.pressFrame = state.frame;
}

// The frame in which a press begins or ends has to show where it did so.
bool mustWait(const Event& event) {
    const Touch* touch = findTouch(event.finger);
    switch (event.kind) {
    case Event::MouseMove:
        return state.wentDown || state.wentUp;
    case Event::MouseDown:
        return state.wentUp;
    case Event::MouseUp:
        // A press applied in frame 10 cannot be released before frame 12, so frames 10 and 11 both
        // see the button held.
        return state.isHeld && state.frame < state.pressFrame + SHORTEST_PRESS_FRAMES;
    case Event::FingerDown:
        // A finger that lifted stays listed for the rest of the frame, so the same finger must
        // land again in a later one.
        return state.wentUp || (touch && touch->phase == TouchPhase::Ended);
    case Event::FingerMove:
        return touch && touch->phase == TouchPhase::Began;
    case Event::FingerUp:
        return touch && state.frame < state.landingFrames[event.finger] + SHORTEST_PRESS_FRAMES;
    default:
        return false;
    }
}

void landFinger(int finger, Vec2 position) {
    if (findTouch(finger))
        return;
    // Only a finger that lands alone, with the button up, takes over the mouse. When it lifts, no
    // finger still down inherits the role.
    if (state.touches.empty() && !state.isHeld) {
        state.leadingFinger = finger;
        state.usingTouch = true;
        state.mouse = position;
        setButton(true);
    }
    state.touches.push_back({finger, position});
    state.landingFrames[finger] = state.frame;
}

void moveFinger(int finger, Vec2 position) {
    Touch* touch = findTouch(finger);
    if (!touch || touch->phase == TouchPhase::Ended || position == touch->position)
        return;
    // Several moves may be applied in one frame, so the delta adds up while the position keeps the
    // latest.
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Moved;
    if (state.leadingFinger == finger)
        state.mouse = position;
}

void liftFinger(int finger) {
    if (Touch* touch = findTouch(finger))
        touch->phase = TouchPhase::Ended;
    state.landingFrames.erase(finger);
    if (state.leadingFinger == finger) {
        state.leadingFinger.reset();
        setButton(false);
    }
}

void applyMouse(const Event& event) {
    // Mouse events are dropped, not delayed, while a finger leads. No release of a real mouse
    // press is lost by this, because a finger cannot take the lead while the button is held.
    if (state.leadingFinger)
        return;
    state.usingTouch = false;
    if (event.kind == Event::MouseMove)
        state.mouse = event.position;
    else
        setButton(event.kind == Event::MouseDown);
}

void apply(const Event& event) {
    switch (event.kind) {
    case Event::MouseMove:
    case Event::MouseDown:
    case Event::MouseUp:
        return applyMouse(event);
    case Event::Wheel:
        state.wheel += event.notches * WHEEL_PER_NOTCH;
        return;
    case Event::FingerDown:
        return landFinger(event.finger, event.position);
    case Event::FingerMove:
        return moveFinger(event.finger, event.position);
    case Event::FingerUp:
        return liftFinger(event.finger);
    case Event::KeyPress:
        return state.keys.push_back(event.key);
    case Event::Typing:
        state.typed += event.text;
        return;
    }
}

void forgetLastFrame() {
    state.wentDown = state.wentUp = false;
    state.wheel = 0;
    state.keys.clear();
    state.typed.clear();
    // Ended touches have to go before the loop below, which would otherwise turn them into
    // stationary ones.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

} // namespace

Vec2 mousePosition() {
    return state.mouse;
}

bool mouseWentDown() {
    return state.wentDown;
}

bool isMouseHeld() {
    return state.isHeld;
}

bool mouseWentUp() {
    return state.wentUp;
}

float wheel() {
    return state.wheel;
}

std::span<const Touch> touches() {
    // The span looks into the live list, so it must not be kept past the next beginFrame() or
    // reset().
    return state.touches;
}

bool isUsingTouch() {
    return state.usingTouch;
}

bool wasPressed(KeyCode key) {
    return std::ranges::count(state.keys, key) > 0;
}

const std::string& typedText() {
    return state.typed;
}

void feedMouseMove(Vec2 position) {
    state.queue.push_back({.kind = Event::MouseMove, .position = position});
}

void feedMouseButton(bool down) {
    state.queue.push_back({.kind = down ? Event::MouseDown : Event::MouseUp});
}

void feedWheel(float notches) {
    state.queue.push_back({.kind = Event::Wheel, .notches = notches});
}

void feedFingerDown(int finger, Vec2 position) {
    state.queue.push_back({Event::FingerDown, finger, position});
}

void feedFingerMove(int finger, Vec2 position) {
    state.queue.push_back({Event::FingerMove, finger, position});
}

void feedFingerUp(int finger) {
    state.queue.push_back({Event::FingerUp, finger});
}

void feedKey(KeyCode key) {
    state.queue.push_back({.kind = Event::KeyPress, .key = key});
}

void feedText(std::string_view text) {
    state.queue.push_back({.kind = Event::Typing, .text = std::string(text)});
}

void beginFrame() {
    // The count goes up and the old flags go down before any event is applied: presses are stamped
    // with the new frame, and the last frame's flags no longer hold events back.
    ++state.frame;
    forgetLastFrame();
    while (!state.queue.empty() && !mustWait(state.queue.front())) {
        apply(state.queue.front());
        state.queue.pop_front();
    }
}

void reset() {
    // Events still in the queue are dropped as well, and the frame count starts again from zero.
    state = {};
}

} // namespace lw::Input
