#pragma once

#include "engine/core/math.h"

#include <vector>

namespace lw {

// A place on a path of straight segments, known by the distance travelled. Without a valid path it reads as zero.
class PathInterpolator {
public:
    // Moves to the start.
    void setPath(std::vector<Vec3> waypoints);
    [[nodiscard]] const std::vector<Vec3>& path() const { return points; }
    // The path has at least two points.
    [[nodiscard]] bool valid() const { return points.size() >= 2; }

    [[nodiscard]] float distance() const { return travelled; }
    // Beyond the end counts as the end. A negative distance is kept, and reads as the start until it is made up.
    void setDistance(float distance);
    [[nodiscard]] float remainingDistance() const;
    [[nodiscard]] int segmentIndex() const { return segment; }
    void moveToSegment(int index, float fraction);
    void moveToClosestPoint(Vec3 point);

    [[nodiscard]] Vec3 position() const;
    // From the start of the current segment to its end: not a unit vector.
    [[nodiscard]] Vec3 tangent() const;

private:
    std::vector<Vec3> points;
    // The distance along the path of each point.
    std::vector<float> milestones;
    float travelled = 0;
    int segment = 0;
};

} // namespace lw
