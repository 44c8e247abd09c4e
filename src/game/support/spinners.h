#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// Turns its object about the first of its own axes that is chosen.
class Spinner : public Behaviour {
public:
    bool dirForward = true;
    bool dirRight = false;
    bool dirUp = false;
    // Degrees a second.
    float rotationSpeed = 0;

protected:
    void spin();
};

// A rotor: every frame its speed moves towards `maxSpeed`.
class rotateObject : public Spinner {
public:
    float maxSpeed = 0;
    // Degrees a second, each second.
    float speedIncrement = 0;

private:
    void frame() override;
};

// A wheel: it turns at whatever speed it is given, every physics step.
class rotateObjectDirectSpeed : public Spinner {
    void physicsStep() override { spin(); }
};

} // namespace lw
