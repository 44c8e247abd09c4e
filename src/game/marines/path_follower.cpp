#include "game/marines/path_follower.h"

#include "engine/paths/path_finder.h"

namespace lw {
namespace {

constexpr float END_OF_PATH = 0.0001f;
// The weight at which easing onto a new path ends.
constexpr float SWITCH_COMPLETE = 0.3f;
// A unit further than this from its place on the old path had left it, and has nothing to ease from.
constexpr float OFF_THE_PATH = 1;

} // namespace

void PathFollower::start() {
    startHasRun = true;
    Init();
}

void PathFollower::onEnable() {
    Init();
}

void PathFollower::Init() {
    if (!startHasRun)
        return;
    lastRepath = LONG_AGO;
    startRoutine(RepeatTrySearchPath());
}

Routine PathFollower::RepeatTrySearchPath() {
    while (isLive())
        co_await waitSeconds(TrySearchPath());
}

float PathFollower::TrySearchPath() {
    const float elapsed = Time::now() - lastRepath;
    if (elapsed < repathRate || !canSearch)
        return std::max(0.0f, repathRate - elapsed);
    SearchPath();
    return repathRate;
}

// Paths are smoothed into long segments, so a search starts where the unit stands and not where its segment ends.
void PathFollower::ForceSearchPath() {
    lastRepath = Time::now();
    if (const Ref<PathFinder> finder = PathFinder::active())
        OnPathComplete(finder->findPath(position(), targetPosition, graphMask));
}

void PathFollower::OnPathComplete(std::vector<Vec3> waypoints) {
    if (waypoints.empty())
        return;
    if (interpolatePathSwitches)
        ConfigurePathSwitchInterpolation();
    targetReached = false;
    if (waypoints.size() == 1)
        waypoints.insert(waypoints.begin(), position());
    ConfigureNewPath(std::move(waypoints));
}

void PathFollower::ConfigurePathSwitchInterpolation() {
    const bool isUnderWay = interpolator.valid() && interpolator.remainingDistance() >= END_OF_PATH &&
                            flatDistance(interpolator.position(), position()) < OFF_THE_PATH;
    previousMovementOrigin = interpolator.position();
    previousMovementDirection = normalized(interpolator.tangent()) * interpolator.remainingDistance();
    previousMovementStartTime = isUnderWay ? Time::now() : LONG_AGO;
}

// A path that doubles back is joined a little behind the unit, which gives it time to slow down and turn.
void PathFollower::ConfigureNewPath(std::vector<Vec3> waypoints) {
    const bool hadPath = interpolator.valid();
    const Vec3 oldDirection = normalized(interpolator.tangent());
    interpolator.setPath(std::move(waypoints));
    interpolator.moveToClosestPoint(position());

    if (hadPath && interpolatePathSwitches && switchPathInterpolationSpeed > 0.01f) {
        const float reversal = std::max(0.0f, -dot(oldDirection, normalized(interpolator.tangent())));
        interpolator.setDistance(interpolator.distance() - speed * reversal / switchPathInterpolationSpeed);
    }
}

Vec3 PathFollower::CalculateNextPosition(Vec3& direction) {
    if (!interpolator.valid()) {
        direction = {};
        return position();
    }

    interpolator.setDistance(interpolator.distance() + Time::frameTime() * speed);
    if (interpolator.remainingDistance() < END_OF_PATH && !targetReached) {
        targetReached = true;
        OnTargetReached();
    }
    direction = interpolator.tangent();

    // A path that arrived in this very step has had one step too: the unit never stalls on a switch.
    const float sinceSwitch = std::max(Time::now() - previousMovementStartTime, Time::frameTime());
    const float weight = switchPathInterpolationSpeed * sinceSwitch;
    if (!interpolatePathSwitches || weight >= SWITCH_COMPLETE)
        return interpolator.position();
    const Vec3 onOldPath = previousMovementOrigin + clampLength(previousMovementDirection, speed * sinceSwitch);
    return lerp(onOldPath, interpolator.position(), weight);
}

void PathFollower::turnAlongPath(Vec3 direction) {
    if (!enableRotation || direction == Vec3{})
        return;
    const float weight = Time::frameTime() * rotationSpeed;
    if (rotationIn2D) {
        Vec3 angles = object().eulerAngles();
        angles.z = lerpAngle(angles.z, degrees(std::atan2(direction.x, -direction.y)) + 180, weight);
        object().setEulerAngles(angles);
    } else {
        object().setRotation(slerp(object().rotation(), lookRotation(direction), weight));
    }
}

} // namespace lw
