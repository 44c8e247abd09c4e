#pragma once

#include "engine/scene/behaviour.h"

#include <optional>
#include <vector>

namespace lw {

// One move of a cut-scene's camera, which slows to a stop at its end.
struct Shot {
    struct View {
        Vec3 eye;
        Vec3 focus;
    };

    View from;
    View to;
    float seconds = 10;
    float fieldOfView = 40;
    // When set, the views are measured from this object and turn with its heading.
    Ref<SceneObject> subject;
};

// Moves the camera on its object through the shot that it was given last, and never below the ground.
class CameraWork : public Behaviour {
public:
    // Degrees by which the picture trembles all the time.
    float tremor = 0;

    void cutTo(const Shot& next);
    // A shaking of so many degrees that dies away.
    void jolt(float degrees) { shaking = degrees; }

private:
    void lateFrame() override;

    std::optional<Shot> shot;
    float timeOfCut = 0;
    float shaking = 0;
};

// Flies its object along a curve through evenly timed points, banking in the turns, and stops at the last.
class FlightPath : public Behaviour {
public:
    std::vector<Vec3> points;
    float secondsBetweenPoints = 5;
    // Degrees of rolling and yawing.
    float buffeting = 0;

private:
    void frame() override;
    [[nodiscard]] Vec3 positionAt(float seconds) const;

    float secondsFlown = 0;
};

} // namespace lw
