#pragma once

#include "engine/paths/path_interpolator.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace lw {

// The base of a unit that follows planned paths. It moves nothing itself: the owner sets `targetPosition`, asks for a
// search, and in each physics step puts itself where CalculateNextPosition says. From its start it also searches
// again every `repathRate` seconds; an owner that overrides start() without calling this one searches only on demand.
class PathFollower : public Behaviour {
public:
    Vec3 targetPosition{};
    // Bit 0 is the first path graph.
    int graphMask = 1;
    bool canSearch = true;
    float repathRate = 0.5f;

    // Units a second.
    float speed = 3;
    // For the owner: whether and how quickly it turns to the direction of the path.
    bool enableRotation = true;
    bool rotationIn2D = false;
    float rotationSpeed = 20;

    // Eases from the old path to a new one, at this rate a second.
    bool interpolatePathSwitches = true;
    float switchPathInterpolationSpeed = 5;

    // The end of the current path has been reached. A new path clears it.
    bool targetReached = false;

    // What the repeated search calls.
    virtual void SearchPath() { ForceSearchPath(); }
    // The new path is current when this returns. A search that fails keeps the old one.
    void ForceSearchPath();
    // Advances by one step. Without a path it gives the unit's own position and no direction.
    Vec3 CalculateNextPosition(Vec3& direction);

protected:
    void start() override;
    void onEnable() override;
    // Once for each path.
    virtual void OnTargetReached() {}

    // One step of turning to the direction that CalculateNextPosition gave.
    void turnAlongPath(Vec3 direction);

    PathInterpolator interpolator;

private:
    void Init();
    Routine RepeatTrySearchPath();
    // Returns the seconds to wait before the next try.
    float TrySearchPath();
    void OnPathComplete(std::vector<Vec3> waypoints);
    void ConfigurePathSwitchInterpolation();
    void ConfigureNewPath(std::vector<Vec3> waypoints);

    static constexpr float LONG_AGO = -9999;

    bool startHasRun = false;
    float lastRepath = LONG_AGO;

    // How the unit was moving when the current path arrived.
    Vec3 previousMovementOrigin{};
    Vec3 previousMovementDirection{};
    float previousMovementStartTime = LONG_AGO;
};

} // namespace lw
