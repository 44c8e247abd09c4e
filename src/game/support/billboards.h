#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// Keeps its object's forward axis pointing at a given camera.
class LookAtCamera : public Behaviour {
public:
    Ref<Camera> cam;
    float frequency = 0.03f;

private:
    void start() override;
    void lookAtCamera();
};

// Points its object's forward axis at the drone's camera, or gives it a fixed rotation while the map is shown.
class MainCameraBillboard : public Behaviour {
public:
    float mapRotX = 270;
    float mapRotY = 180;
    float mapRotZ = 0;

protected:
    void faceViewer();
};

class LookAtMainCamera : public MainCameraBillboard {
public:
    float frequency = 0.03f;
    // For an object that never moves.
    bool onlyIfCameraHasMoved = false;

private:
    void start() override;
    void lookAtCamera();

    float timeLastLookedAtCamera = 0;
};

class LookAtMainCameraEachPhysicsStep : public MainCameraBillboard {
    void physicsStep() override { faceViewer(); }
};

class LookAtMainCameraEachFrame : public MainCameraBillboard {
    void frame() override { faceViewer(); }
};

// Keeps its object beside another: at the fallback offset in drone mode, and along one compass axis on the map.
class positionRelativeToObject : public Behaviour {
public:
    Ref<SceneObject> relativeToObject;
    float fallbackAdjustX = 0;
    float fallbackAdjustY = 0;
    float fallbackAdjustZ = 0;
    bool northSouth = false;
    bool eastWest = false;
    float northSouthOffset = 0;
    float eastWestOffSet = 0;

private:
    void frame() override;
};

// Keeps its object at the height of another.
class FixHeightToMatchObject : public Behaviour {
public:
    Ref<SceneObject> transformToMatch;

private:
    void frame() override;
};

// Holds the chosen world Euler angles of its object.
class fixAxisRotation : public Behaviour {
public:
    bool fixX = false;
    bool fixY = false;
    bool fixZ = false;
    float rotX = 0;
    float rotY = 0;
    float rotZ = 0;

private:
    void frame() override;
};

// Points the main camera at the sky for as long as its own object is active.
class FaceMainCamDirectlyUpwards : public Behaviour {
    void physicsStep() override;
};

} // namespace lw
