#pragma once

#include "engine/scene/behaviour.h"

// The moving scenery of the intro's space scenes. Speeds are units, or degrees, a second.
namespace lw {

class SceneSelectorScript;

// Flies its object straight to a point.
class moveTowardsPlanet : public Behaviour {
public:
    float speed = 0;
    Vec3 targetPosition{314, 715, 902};
    // Optional: active only once the point is reached.
    Ref<SceneObject> objectToEnableWhenCompletedMovement;

private:
    void frame() override;
};

// Spins its object about its own up axis.
class rotatePlanet : public Behaviour {
public:
    float rotationSpeed = 2;

private:
    void frame() override { object().turnBy({0, rotationSpeed * Time::frameTime(), 0}); }
};

// Lowers its object to a height, and keeps the title's canvas and a ship hidden until it is there.
class movePlanetScript : public Behaviour {
public:
    float endY = 492;
    float smooth = 200;
    // Set in the scene.
    Ref<SceneObject> canvas;
    Ref<SceneObject> spaceShip;

private:
    void start() override;
    void frame() override;
};

// Zooms the main camera in, and then goes to the title. It shares its object with the scene selector.
class shiftFieldOfView : public Behaviour {
public:
    float endFOV = 60;
    float smooth = 5;

private:
    void start() override;
    void frame() override;

    Ref<SceneSelectorScript> sceneSelectionScript;
};

} // namespace lw
