#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class DroneScript;
class MenuOptionsControllerScript;

// Keeps the drone's camera between the ground and its ceiling, zooms it, and follows a marine with it. It shares its
// object with DroneScript.
class MainCameraScript : public Behaviour {
public:
    float groundClearance = 8;
    // The ends of the altitude slider.
    float minCameraHeight = 20;
    float maxCameraHeight = 160;

    // A positive amount lowers the camera.
    void adjustZoom(float zoomAmount);
    void zoomToPercentage(float zoomPercentageAmount);
    void syncHeightToAltitudeSlider();
    void setDockedRotation();

    // One step of following `target`. The camera looks a little ahead of the parent of `lookAtObj`, or else at
    // `lookAtObj` itself. Both must have a parent.
    void moveToPosition(const SceneObject& target, const SceneObject& lookAtObj, bool lookAheadOfObject = true);
    void lookAtObject(const SceneObject& other);

private:
    void start() override;
    void frame() override;
    void applyCeilingAndRoll();
    [[nodiscard]] bool keepsGroundClearance() const;
    void setHeight(float height);
    void lookAt(Vec3 point);
    void followOverGround(Vec3 goal);
    void followInHeight(Vec3 goal, float referenceHeight);

    Ref<DroneScript> droneScript;
    Ref<MenuOptionsControllerScript> menuOptionsControllerScript;

    // Following takes a new goal only when the followed object has moved far enough, and then works towards it.
    bool moveToAdjustedPosition = false;
    Vec3 lastPositionChangedAt{};
    bool moveToPositionAdjustHeight = false;
    Vec3 moveToPositionAdjustingHeightTo{};
    float lastHeightChangedAt = -100;
};

} // namespace lw
