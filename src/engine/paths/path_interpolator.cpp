/*
 * Follows a line of waypoints by the distance travelled along it. Each move sets that distance and
 * the segment holding it together, and the position and tangent are read from the pair.
 */
#include "engine/paths/path_interpolator.h"

#include <limits>

namespace lw {

void PathInterpolator::setPath(std::vector<Vec3> waypoints) {
    points = std::move(waypoints);
    milestones.assign(points.size(), 0);
    // Legs of 3 and 4 give the milestones 0, 3 and 7.
    for (std::size_t i = 1; i < points.size(); ++i)
        milestones[i] = milestones[i - 1] + glm::distance(points[i - 1], points[i]);
    travelled = 0;
    segment = 0;
}

void PathInterpolator::setDistance(float distance) {
    if (!valid())
        return;
    travelled = std::min(distance, milestones.back());
    while (segment > 0 && milestones[segment] > travelled)
        --segment;
    // Ends at the last segment at the latest, because the distance was capped at the last
    // milestone.
    while (milestones[segment + 1] < travelled)
        ++segment;
}

float PathInterpolator::remainingDistance() const {
    return valid() ? milestones.back() - travelled : 0;
}

void PathInterpolator::moveToSegment(int index, float fraction) {
    if (!valid())
        return;
    segment = std::clamp(index, 0, int(points.size()) - 2);
    travelled = lerp(milestones[segment], milestones[segment + 1], fraction);
}

void PathInterpolator::moveToClosestPoint(Vec3 point) {
    float leastSquared = std::numeric_limits<float>::max();
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        const Vec3 along = points[i + 1] - points[i];
        // A segment of no length would divide by zero, so its start is taken.
        const float fraction = along == ORIGIN ? 0 : clamp01(dot(point - points[i], along) / dot(along, along));
        const Vec3 gap = points[i] + along * fraction - point;
        if (dot(gap, gap) < leastSquared) {
            leastSquared = dot(gap, gap);
            moveToSegment(i, fraction);
        }
    }
}

Vec3 PathInterpolator::position() const {
    if (!valid())
        return ORIGIN;
    if (travelled >= milestones[segment + 1])
        return points[segment + 1];
    if (travelled <= milestones[segment])
        return points[segment];
    // The two tests above leave the distance strictly between the milestones, so the divisor is
    // above zero. At 5 between 3 and 7 the fraction is 0.5.
    return points[segment] +
           tangent() * ((travelled - milestones[segment]) / (milestones[segment + 1] - milestones[segment]));
}

Vec3 PathInterpolator::tangent() const {
    // Spans the whole segment and is not of unit length; position() relies on that.
    return valid() ? points[segment + 1] - points[segment] : ORIGIN;
}

} // namespace lw
