#pragma once

#include "engine/scene/behaviour.h"

// Aliens that cut-scenes place by hand. They belong to no wave, and nothing can hurt them.
namespace lw {

// Stands and idles.
class DummyAlienScript : public Behaviour {
public:
    // The first at or below the object when empty.
    Ref<Animator> animator;

protected:
    void start() override;
};

// Runs at one object for ever, and on the spot once it is there.
class DummyAlienRunningScript : public DummyAlienScript {
public:
    // Set by the scene.
    Ref<SceneObject> victimTarget;
    // Units, and radians, a second.
    float speed = 5;
    float rotationSpeed = 5;

private:
    void start() override;
    void physicsStep() override;

    float runningAnimationSpeed = 1;
};

} // namespace lw
