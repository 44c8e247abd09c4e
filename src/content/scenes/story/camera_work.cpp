/*
 * Moves the camera in two ways. CameraWork eases between the two ends of a shot, set by cutTo and
 * applied after each frame; FlightPath carries its object along a curve and banks it in the turns.
 * Both add a wandering shake.
 */
#include "content/scenes/story/camera_work.h"

#include "content/models/noise.h"
#include "engine/graphics/camera.h"
#include "engine/terrain/terrain.h"

namespace lw {
namespace {

// Euler angles of up to a degree each that wander, changing course about once a `period`.
Vec3 wobble(float period) {
    const auto wander = [&](int seed) { return smoothNoise({Time::now(), 0.5f}, period, seed); };
    return {wander(1), wander(2), wander(3)};
}

} // namespace

void CameraWork::cutTo(const Shot& next) {
    shot = next;
    timeOfCut = Time::now();
    // Applied at once, so that the new shot does not wait for the next late frame.
    lateFrame();
}

void CameraWork::lateFrame() {
    constexpr float LOWEST = 1.2f, SETTLING_RATE = 2.5f;
    if (!shot)
        return;
    // Starts fast and settles gently: halfway through the time it is at 0.71. Afterwards it holds
    // at 1.
    const float progress = std::sin(clamp01((Time::now() - timeOfCut) / shot->seconds) * PI / 2);
    // With a subject, the points are offsets that follow its position and heading, but not its
    // pitch or roll.
    const auto placed = [&](Vec3 from, Vec3 to) {
        const Vec3 point = lerp(from, to, progress);
        const Ref<SceneObject> subject = shot->subject;
        return subject ? subject->position() + euler(0, yawOf(subject->forward()), 0) * point : point;
    };
    Vec3 eye = placed(shot->from.eye, shot->to.eye);
    if (Terrain::active())
        eye.y = std::max(eye.y, Terrain::groundHeight(eye) + LOWEST);
    // The shake fades at the same pace at any frame rate, to about 8% after a second, while the
    // tremor stays.
    shaking *= std::exp(-SETTLING_RATE * Time::frameTime());
    object().setPosition(eye).lookAt(placed(shot->from.focus, shot->to.focus));
    object().turnBy(wobble(0.7f) * tremor + wobble(0.07f) * shaking);
    object().get<Camera>()->fieldOfView = shot->fieldOfView;
}

void FlightPath::frame() {
    constexpr float BANK_PER_DEGREE_OF_TURN = 1.6f;
    // Stops at the last point: five points 10 seconds apart end the flight at 40.
    secondsFlown = std::min(secondsFlown + Time::frameTime(), secondsBetweenPoints * float(points.size() - 1));
    const Vec3 before = positionAt(secondsFlown - 2), here = positionAt(secondsFlown),
               ahead = positionAt(secondsFlown + 2);
    // The change of heading over two seconds either side sets the bank.
    const float turn = deltaAngle(yawOf(here - before), yawOf(ahead - here));
    object().setPosition(here).lookAlong(ahead - before);
    object().turnBy(Vec3(0, 0, -turn * BANK_PER_DEGREE_OF_TURN) + wobble(0.9f) * Vec3(0.3f, 0.5f, 1) * buffeting);
}

// A Catmull-Rom curve, which runs straight on beyond its ends.
Vec3 FlightPath::positionAt(float seconds) const {
    const int last = int(points.size()) - 1;
    const auto point = [&](int index) {
        // The path needs at least two points. An index outside them extends the nearest leg: -1
        // gives the first point less the first leg.
        const int leg = std::clamp(index, 0, last - 1);
        return points[leg] + (points[leg + 1] - points[leg]) * float(index - leg);
    };
    const int index = floorToInt(seconds / secondsBetweenPoints);
    const float t = seconds / secondsBetweenPoints - float(index);
    const Vec3 a = point(index - 1), b = point(index), c = point(index + 1), d = point(index + 2);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

} // namespace lw
