/*
 * Maps a value to a place on a track and back again. Drawing and dragging both build the same
 * Track from the rectangle's size, so the handle is drawn where a press would put it. A drag sets
 * the value from the pointer's position, not from its movement.
 */
#include "engine/ui/slider.h"

#include "engine/ui/handler.h"
#include "engine/ui/painter.h"

namespace lw {
namespace {

constexpr float HANDLE_LENGTH = 16;
constexpr float HANDLE_BREADTH = 32;
constexpr float TRACK_BREADTH = 4;

// The line along which the handle's centre travels.
struct Track {
    // Half a handle is left free at both ends. A size of 200 by 32 gives a line from (8, 16) to
    // (192, 16); 32 by 200 runs from (16, 192) up to (16, 8).
    explicit Track(Vec2 size) : isUpright(size.y > size.x) {
        from = isUpright ? Vec2(size.x / 2, size.y - HANDLE_LENGTH / 2) : Vec2(HANDLE_LENGTH / 2, size.y / 2);
        to = size - from;
    }

    // Round the part of the track between two fractions of it.
    [[nodiscard]] Box2 box(float start, float end, float extraLength, float breadth) const {
        const Vec2 a = glm::mix(from, to, start);
        const Vec2 b = glm::mix(from, to, end);
        const Vec2 half = (isUpright ? Vec2(breadth, extraLength) : Vec2(extraLength, breadth)) * 0.5f;
        return {glm::min(a, b) - half, glm::max(a, b) + half};
    }
    [[nodiscard]] float fractionAt(Vec2 point) const {
        // The lower limit of 1 avoids a division by zero when the track has no length.
        return clamp01(dot(point - from, to - from) / std::max(dot(to - from, to - from), 1.0f));
    }

    bool isUpright;
    Vec2 from{};
    Vec2 to{};
};

} // namespace

float Slider::constrained(float value) const {
    // std::clamp needs its bounds in order, so a maxValue below minValue counts as minValue.
    return std::clamp(wholeNumbers ? std::nearbyint(value) : value, minValue, std::max(minValue, maxValue));
}

void Slider::draw(Painter& painter, Vec2 size) const {
    const Track track(size);
    const float fraction = maxValue > minValue ? (value() - minValue) / (maxValue - minValue) : 0;
    painter.rectangle(track.box(0, 1, HANDLE_LENGTH, TRACK_BREADTH), style.edge);
    painter.rectangle(track.box(0, fraction, HANDLE_LENGTH, TRACK_BREADTH), lerp(style.edge, style.accent, 0.5f));
    painter.rectangle(track.box(fraction, fraction, HANDLE_LENGTH, HANDLE_BREADTH),
                      isPressed() ? style.text : style.accent);
}

void Slider::dragged(const PointerEvent& event) {
    const float before = value();
    setValue(lerp(minValue, maxValue, Track(event.size).fractionAt(event.local)));
    if (current != before)
        callHandler(onChange, current);
}

} // namespace lw
