#pragma once

#include "engine/scene/behaviour.h"

// Small aids for placing and aiming the props of a scene.
namespace lw {

// Switches its object between two local places. A coordinate of 0 is left as it is.
class MoveLocalTransformToPosition : public Behaviour {
public:
    float offScreenPosY = 0;
    float onScreenPosY = 0;
    float offScreenPosX = 0;
    float onScreenPosX = 0;

    void moveToOffScreenPos() { moveTo(offScreenPosX, offScreenPosY); }
    void moveToOnScreenPos() { moveTo(onScreenPosX, onScreenPosY); }
    void moveToOffscreenPosY() { moveToOffScreenPos(); }
    void moveToOnScreenPosY() { moveToOnScreenPos(); }

private:
    void moveTo(float x, float y);
};

// Keeps a third object two units beyond the second, as seen from the first.
class LerpingTest : public Behaviour {
public:
    Ref<SceneObject> cube1;
    Ref<SceneObject> cube2;
    Ref<SceneObject> cube3;

private:
    void frame() override;
};

// Pitches its object by the angle to a target.
class aaaa : public Behaviour {
public:
    Ref<SceneObject> target;

private:
    void frame() override;
};

// Leans its object towards the slope of whatever lies below it, every frame.
class CubeScript : public Behaviour {
    void frame() override;
};

// The same, after everything else has moved.
class zzz : public Behaviour {
    void lateFrame() override;
};

} // namespace lw
